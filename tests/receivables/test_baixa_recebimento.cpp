// The settlement run and the settled receipts on a database of their own:
// work rows and their defaults, the kind ban, the roads handed to their
// dialogs, the direct receipt in one transaction, cancelling and taking a
// title out of a bank movement.
#include "TituloReceberFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/receivables/BaixaRecebimento.h"
#include "src/receivables/BaixasLiquidadas.h"
#include "src/receivables/SQLRecebimentoTitulo.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/SessaoConcorrente.h"

#include <functional>

namespace {

using namespace teste_titulo_receber;
using namespace korva::recebimento;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;

// Amounts are parsed from text into Decimal, so comparisons in the tests are exact and a literal
// such as 50.00 never passes through binary floating point.
Decimal D(const char* t) { return Decimal::Parse(QString::fromLatin1(t)); }

// Types 1 D "Dinheiro", 2 B "Banco", 3 C, 4 V, 5 of kind "A" (not a road) and
// 6 D barred for collection kind 1; ledger accounts 3.1 (fine) and 4.1
// (discount) of company 1; fine into surcharge 1, early discount into
// deduction 1.
const char* const kDadosBaixa = R"SQL(
TRUNCATE korva_fin.tipo_baixa, korva_fin.tipo_baixa_especie_cobranca, korva_fin.recebimento_titulo,
         korva_fin.movimento_bancario, korva_fis.conta_contabil, korva_fis.filial CASCADE;
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES
    (1, 'Dinheiro', 'D', 1), (2, 'Banco', 'B', 1), (3, 'Cheque', 'C', 1), (4, 'Conversão', 'V', 1),
    (5, 'Adiantamento', 'A', 1), (6, 'Dinheiro restrito', 'D', 1);
INSERT INTO korva_fin.tipo_baixa_especie_cobranca (codigo_tipo_baixa, id_especie_cobranca) VALUES (6, 1), (2, 1);
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta) VALUES (31, 1, '3.1'), (41, 1, '4.1');
UPDATE korva_fin.parametros SET rec_acrescimo1 = 31, rec_desconto1 = 41, rec_acrescimo1_multa = 1,
       rec_desconto1_desconto_ate = 1 WHERE codigo_empresa = 1;
DELETE FROM korva_fin.parametros WHERE codigo_empresa = 2;
)SQL";

// The dialogs as doubles: what each was opened with; the line dialog
// confirms with the values a test sets.
struct DialogosDuplos : DialogosRecebimento {
    // Stands in for the user. It may change the line it gets by reference, and the run goes on
    // with those values; returning false is the same as closing the dialog unconfirmed. The
    // default confirms the line untouched.
    std::function<bool(LinhaRecebimento&)> linha = [](LinhaRecebimento&) { return true; };
    // This list and the ones below record each opening in order and are never emptied here, so a
    // test that runs twice on one double finds the second opening at index 1.
    std::vector<LinhaRecebimento> linhas;
    std::vector<AberturaBanco> bancos;
    std::vector<AberturaCheque> cheques;
    std::vector<AberturaConversao> conversoes;
    bool EditaLinha(LinhaRecebimento& l, const EdicaoLinha&) override
    {
        // The copy is taken before the callback runs, so linhas holds the defaults the dialog was
        // offered and not what the test made of them. With the two lines swapped, the checks on
        // defaults would read the edited values.
        linhas.push_back(l);
        return linha(l);
    }
    // These three return nothing, so in the doubles the bank, cheque and conversion roads end at
    // the opening of their dialog. What a test can check after that is the recorded opening and
    // the work rows.
    void Banco(const AberturaBanco& a) override { bancos.push_back(a); }
    void Cheque(const AberturaCheque& a) override { cheques.push_back(a); }
    void Conversao(const AberturaConversao& a) override { conversoes.push_back(a); }
};

class BaixaRecebimentoTeste : public TituloReceberFixture {
protected:
    void SetUp() override
    {
        // The order matters. The base fixture comes first because the script updates and deletes
        // rows of korva_fin.parametros that must already exist. The titles come last because
        // TRUNCATE with CASCADE also empties any table that refers to the truncated ones.
        TituloReceberFixture::SetUp();
        Executa(kDadosBaixa);
        // 900: 500.00 open (510 less a rebate of 10), due 20/05, with a 10 % discount up to 10/05
        // (a percentage: it leaves the open value alone); 901: late since
        // 01/05 with a fine of 25.00; 902: of another customer; 903 of
        // collection kind 1.
        GravaTitulo(900, "DATE '2024-05-20'", "NULL",
                    "valor = 510, abatimento = 10, desconto = 10, data_desconto = DATE '2024-05-10'");
        // At the tests' base date of 10/05 this title is nine days late, so its updated value is
        // 200 + 25 + 9 x 1 = 234.00.
        GravaTitulo(901, "DATE '2024-05-01'", "NULL", "valor = 200, multa = 25, mora_diaria = 1");
        // No value is given, so the title keeps the fixture's 1000.00. The customer 102 differs
        // from the 100 of titles 900 and 901, which is what the conversion refusal needs.
        GravaTitulo(902, "DATE '2024-05-20'", "NULL", "codigo_cliente = 102");
        // The explicit numbers of 903 and 904 are the ones the refusal messages for barred
        // collection kinds list. Kind 1 is barred for types 2 and 6 by the script above.
        GravaTitulo(903, "DATE '2024-05-20'", "NULL", "id_especie_cobranca = 1, numero_titulo = '100/01'");
        GravaTitulo(904, "DATE '2024-05-20'", "NULL", "id_especie_cobranca = 1, numero_titulo = '100/02'");
    }

    // Builds a request of company 1. The type's code and its letter are passed separately, so the
    // caller must keep them in line with the rows of tipo_baixa. With marcados left empty, the run
    // works on atual alone.
    PedidoBaixa Pedido(qint64 tipo, const char* letra, qint64 atual, std::vector<qint64> marcados = {})
    {
        PedidoBaixa p;
        p.codigoTipoBaixa = tipo;
        p.tipo = QString::fromLatin1(letra);
        // The base date is fixed because amounts hang on it: it is the last day of title 900's 10
        // % discount and the ninth day of delay of title 901. Moving it changes most expected
        // values below.
        p.dataBase = QDate(2024, 5, 10);
        p.atual = atual;
        p.marcados = std::move(marcados);
        p.codigoEmpresaAtual = 1;
        p.codigoEmpresaLocal = 1;
        return p;
    }

    // Reads through korva::sql::Valor and not the fixture's own Valor. The tests use it for the
    // work rows and to see a receipt while the caller's transaction is still open.
    QString NaConexao(const QString& sql) { return korva::sql::Valor(sql).toString(); }
    int LinhasTrabalho() { return korva::sql::Valor(QStringLiteral("SELECT count(*) FROM korva_fin.work_recebimento")).toInt(); }
    // Counts direct receipts only; those by bank and by cheque are kept in recebimento_titulo and
    // recebimento_titulo_cheque.
    int Recebimentos() { return Valor(QStringLiteral("SELECT count(*) FROM korva_fin.recebimento_fatura")).toInt(); }

    // Answers the message boxes and keeps the texts shown. A test gives the answer before the call
    // that asks for it.
    ScriptedDialogs dialogos_;
    DialogosDuplos duplos_;
};

TEST_F(BaixaRecebimentoTeste, DiretaConfirmadaGravaRecebimentoEBaixaTitulo)
{
    // The callback drops the offered discount of 50.00 and sets the net to the full 500.00, but
    // leaves the discount's account at 4.1. The receipt is nevertheless expected without one, so
    // an account is not stored for an amount of zero.
    duplos_.linha = [](LinhaRecebimento& l) {
        l.desconto1 = D("0");
        l.valorLiquido = D("500.00");
        l.observacao = QStringLiteral("pago no caixa");
        return true;
    };
    ASSERT_TRUE(BaixaRecebimento(duplos_).Executa(Pedido(1, "D", 900)));
    ASSERT_EQ(duplos_.linhas.size(), 1u);
    // The defaults the dialog got: 10 % of 500.00 up to the base date, into deduction 1.
    EXPECT_EQ(duplos_.linhas[0].desconto1, D("50.00"));
    // A line carries the account as its written number, while the tables hold its key: 4.1 here is
    // 41 in conta_desconto1.
    EXPECT_EQ(duplos_.linhas[0].contaDesconto1, QStringLiteral("4.1"));
    // The whole row is compared as one string. The coalesce is needed because joining a NULL with
    // || makes the entire result NULL. The gross of 500.00 is the value of 510 less the rebate of
    // 10.
    EXPECT_EQ(Valor("SELECT valor_bruto || '|' || valor_liquido || '|' || desconto1 || '|' || "
                    "coalesce(conta_desconto1::text, '-') || '|' || codigo_tipo_baixa || '|' || data || '|' || observacao "
                    "FROM korva_fin.recebimento_fatura WHERE sequencial_titulo_receber = 900"),
              QStringLiteral("500.00|500.00|0.00|-|1|2024-05-10|pago no caixa"));
    // The receipt of 500.00 covers all that was open, so the title is also written off; the
    // boolean is joined to the text as true or false.
    EXPECT_EQ(Valor("SELECT valor_recebido || '|' || (data_baixa IS NOT NULL) FROM korva_fin.titulo_receber "
                    "WHERE sequencial_titulo_receber = 900"),
              QStringLiteral("500.00|true"));
    // The confirmed values reached the work row too.
    EXPECT_EQ(NaConexao(QStringLiteral("SELECT observacao FROM korva_fin.work_recebimento")), QStringLiteral("pago no caixa"));
}

TEST_F(BaixaRecebimentoTeste, AtrasadoLevaMultaSoEmAcrescimo1)
{
    // The dialog is closed unconfirmed, which Executa reports as false. It has been opened all the
    // same, so the defaults can be checked.
    duplos_.linha = [](LinhaRecebimento&) { return false; };
    EXPECT_FALSE(BaixaRecebimento(duplos_).Executa(Pedido(1, "D", 901)));
    ASSERT_EQ(duplos_.linhas.size(), 1u);
    // The parameter rec_acrescimo1_multa sends the fine to surcharge 1. The daily interest, 9.00
    // after nine days, appears in neither surcharge.
    EXPECT_EQ(duplos_.linhas[0].acrescimo1, D("25.00"));
    EXPECT_EQ(duplos_.linhas[0].acrescimo2, D("0"));
    // Unconfirmed: no receipt, the work row stays with the fine's account key.
    EXPECT_EQ(Recebimentos(), 0);
    // The work row is written before the dialog opens and outlives the refusal; it stays until a
    // later run empties the table.
    EXPECT_EQ(NaConexao(QStringLiteral("SELECT acrescimo1 || '|' || conta_acrescimo1 FROM korva_fin.work_recebimento")),
              QStringLiteral("25.00|31"));
}

TEST_F(BaixaRecebimentoTeste, DevolucaoIntegralGravaRecebimentoZero)
{
    PedidoBaixa p = Pedido(1, "D", 900);
    // The double confirms the line as it comes, so the zeros expected in the receipt come from the
    // run itself and not from the dialog.
    p.devolucao = p.devolucaoIntegral = true;
    p.codigoEmpresaLocal = 0;  // the wizard's local lookup: the title's local company rules
    ASSERT_TRUE(BaixaRecebimento(duplos_).Executa(p));
    EXPECT_EQ(Valor("SELECT valor_bruto || '|' || valor_liquido || '|' || desconto1 FROM korva_fin.recebimento_fatura"),
              QStringLiteral("0.00|0.00|0.00"));
}

// A title of 1,000.00 with a 5 % discount up to 15/05 of which 400.00 were
// already received, by cash, bank or cheque: 600.00 stay open (the discount
// is a percentage of what a receipt takes, not an amount off the title), and
// the cash road offers those 600.00 with 5 % of them, 30.00, as deduction 1.
TEST_F(BaixaRecebimentoTeste, AbertoDeduzORecebidoEODescontoEPercentualDaBaixa)
{
    // Each case stores the same gross of 400 in a different receipt table. The bank and cheque
    // nets are 401 and 390 on purpose: a balance reckoned from the net would give 599.00 or 610.00
    // in place of 600.00.
    const struct {
        const char* nome;
        const char* recebimento;
    } casos[] = {
        {"à vista", "INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, data, "
                    "codigo_tipo_baixa, valor_bruto, valor_liquido) VALUES (1, 950, DATE '2024-05-02', 1, 400, 400)"},
        {"banco", "INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, "
                  "data, codigo_tipo_baixa, valor_bruto, valor_liquido) VALUES (1, 950, DATE '2024-05-02', 2, 400, 401)"},
        {"cheque", "INSERT INTO korva_fin.recebimento_titulo_cheque (sequencial_recebimento_cheque, "
                   "sequencial_titulo_receber, data, codigo_tipo_baixa, valor_bruto, valor_liquido) "
                   "VALUES (1, 950, DATE '2024-05-02', 3, 400, 390)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts again from a title with one receipt. The receipts are removed before
        // the title they point to, and the title is then written anew.
        Executa("TRUNCATE korva_fin.recebimento_fatura, korva_fin.recebimento_titulo, "
                "korva_fin.recebimento_titulo_cheque CASCADE");
        Executa("DELETE FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 950");
        // The receipt below is inserted by hand and not through a settlement run, so the 400
        // already received is set on the title here to match it.
        GravaTitulo(950, "DATE '2024-05-20'", "NULL", "desconto = 5, data_desconto = DATE '2024-05-15', valor_recebido = 400");
        Executa(QString::fromUtf8(c.recebimento));
        // The view and the package function reckon the balance separately and must agree. Neither
        // may take the 5 % off, which would show 550.00 if taken on the title or 570.00 if taken
        // on the balance.
        EXPECT_EQ(Valor("SELECT valor_aberto || '|' || pkg_titulo_receber.valor_atualizado(sequencial_titulo_receber) "
                        "FROM korva_fin.v_titulo_receber_aberto WHERE sequencial_titulo_receber = 950"),
                  QStringLiteral("600.00|600.00"));
        // A fresh double for each case keeps the count of opened lines at one; the shared one
        // would add them up over the loop.
        DialogosDuplos duplos;
        duplos.linha = [](LinhaRecebimento&) { return false; };
        EXPECT_FALSE(BaixaRecebimento(duplos).Executa(Pedido(1, "D", 950)));
        ASSERT_EQ(duplos.linhas.size(), 1u);
        EXPECT_EQ(duplos.linhas[0].valorBruto, D("600.00"));
        // The percentage applies to what this receipt takes: 5 % of 600.00 is 30.00, where 5 % of
        // the whole title would be 50.00. The base date of 10/05 lies within the discount's limit
        // of 15/05.
        EXPECT_EQ(duplos.linhas[0].desconto1, D("30.00"));
    }
}

// The cash register's settlement of the same title (the server routines the
// settlement window calls): its transaction takes the 600.00 still open as
// gross and net, and posting them writes the title off, the 400.00 received
// by bank counted and the 5 % discount no amount off the title.
TEST_F(BaixaRecebimentoTeste, LiquidacaoDoCaixaTomaOAbertoEQuitaOTitulo)
{
    // The transaction tables are emptied so that the fixed key 9510 is free and the settlement
    // finds only this test's rows.
    Executa("TRUNCATE korva_fin.transacao_liquidacao, korva_fin.transacao_titulo_receber, korva_fin.transacao_tipo_baixa,"
            " korva_fin.transacao_recebimento, korva_fin.transacao_baixas_efetuadas CASCADE");
    GravaTitulo(951, "DATE '2024-05-20'", "NULL", "desconto = 5, data_desconto = DATE '2024-05-15', valor_recebido = 400");
    Executa("INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, data,"
            " codigo_tipo_baixa, valor_bruto, valor_liquido) VALUES (951, 951, DATE '2024-05-02', 2, 400, 400)");
    // The titles to settle are not an argument of the routine: it takes them from the rows of
    // korva.clausula_in under chave 2. Old rows of that key go first so that 951 is the only
    // title, and the new row must be there before the call.
    NaSessao("DELETE FROM korva.clausula_in WHERE chave = 2");
    NaSessao("INSERT INTO korva.clausula_in (chave, numero) VALUES (2, 951)");
    NaSessao("CALL pkg_transacao_liquidacao.gera_transacao_liquidacao(9510, 1, 1, TIMESTAMP '2024-05-10 00:00')");
    EXPECT_EQ(NaConexao(QStringLiteral("SELECT valor_bruto || '|' || valor_liquido FROM korva_fin.transacao_titulo_receber"
                                       " WHERE id_transacao_liquidacao = 9510")),
              QStringLiteral("600.00|600.00"));
    // The means of payment is entered between the two calls: one row of type 1 for 600, exactly
    // what the generated transaction asks for.
    NaSessao("INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, id_transacao_liquidacao, codigo_tipo_baixa,"
             " valor) VALUES (9510, 9510, 1, 600)");
    // Posting adds the 600.00 to the 400 already received. The sum of 1000.00 reaches the title's
    // value, so data_baixa is filled.
    NaSessao("CALL pkg_transacao_liquidacao.liquidacao_titulos(9510, 1, 1, NULL)");
    EXPECT_EQ(NaConexao(QStringLiteral("SELECT valor_recebido || '|' || (data_baixa IS NOT NULL) FROM korva_fin.titulo_receber"
                                       " WHERE sequencial_titulo_receber = 951")),
              QStringLiteral("1000.00|true"));
}

// Two cashiers receive the same title: the other session's receipt holds the
// title while this one posts; this one waits, then is refused as the title
// is gone (or, when the other took part of it, as more than is left), and
// the title is received once.
TEST_F(BaixaRecebimentoTeste, DoisCaixasNoMesmoTituloRecebemUmaVez)
{
    // In both cases this cashier asks for the full 500.00 that was open at the start. The other
    // one takes 500, leaving nothing, or 300, leaving 200.00, and the refusal must quote the
    // balance after that receipt and not the one first read.
    const struct {
        const char* nome;
        const char* outro;  // what the other cashier's receipt leaves
        QString recusa;
        const char* depois;  // receipts | received | settled
    } casos[] = {
        {"quitado pelo outro", "500", QStringLiteral("Título T900 já liquidado."), "1|500.00|true"},
        {"parte pelo outro", "300",
         QStringLiteral("O valor a liquidar do Título T900 (R$ 500,00) ultrapassa o valor em aberto (R$ 200,00). "
                        "Pesquise o título novamente."),
         "1|300.00|false"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The previous case leaves its receipt and a received title behind, so both are put back
        // before the next one.
        Executa("TRUNCATE korva_fin.recebimento_fatura CASCADE");
        Executa("UPDATE korva_fin.titulo_receber SET valor_recebido = 0, data_baixa = NULL "
                "WHERE sequencial_titulo_receber = 900");
        korva::test::SessaoConcorrente outro;
        outro.Executa("BEGIN");
        // This row lock holds until the other session commits. It stops another session from
        // updating the title or taking the same lock, but lets through the weaker key lock that
        // PostgreSQL takes for foreign key checks.
        outro.Executa("SELECT 1 FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 900 FOR NO KEY UPDATE");
        // Every %1 in the text gets the same amount. The CASE has no ELSE, so with 300 data_baixa
        // becomes NULL and the title stays open, while 500 writes it off.
        outro.Executa(QStringLiteral("INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, "
                                     "sequencial_titulo_receber, data, codigo_tipo_baixa, valor_bruto, valor_liquido) "
                                     "VALUES (nextval('korva_fin.sq_recebimento_fatura'), 900, DATE '2024-05-10', 1, %1, %1); "
                                     "UPDATE korva_fin.titulo_receber SET valor_recebido = %1, data_baixa = CASE WHEN %1 >= 500 "
                                     "THEN DATE '2024-05-10' END WHERE sequencial_titulo_receber = 900")
                          .arg(QLatin1String(c.outro))
                          .toStdString());
        // Must be set up before Executa, which will stop this thread on the title's lock. Once
        // this connection is seen waiting, the other session commits and lets it go on; with no
        // such commit the wait would not end.
        outro.AoBloquear(korva::test::PidDe(Data_Base()), "COMMIT");
        DialogosDuplos duplos;
        QString recusa;
        // The exception is caught here and not left to the test framework, so its text can be
        // compared and the other session is still waited for.
        try {
            BaixaRecebimento(duplos).Executa(Pedido(1, "D", 900));
        } catch (const std::exception& e) {
            recusa = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(outro.Aguarda(), "");
        // Shows that the two receipts really overlapped. Without this check, a run that came only
        // after the other's commit would also be refused, and the test would pass with no lock
        // involved.
        EXPECT_TRUE(outro.ViuBloqueio());
        EXPECT_EQ(recusa, c.recusa);
        // The one receipt counted is the other cashier's, and the amount received is that
        // cashier's too; the refused run added nothing to either.
        EXPECT_EQ(Valor("SELECT (SELECT count(*) FROM korva_fin.recebimento_fatura) || '|' || valor_recebido || '|' || "
                        "(data_baixa IS NOT NULL) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 900"),
                  QString::fromUtf8(c.depois));
    }
}

TEST_F(BaixaRecebimentoTeste, FalhaNoRecebimentoNaoGravaNada)
{
    // Makes writes to the direct receipts' table fail for as long as the object lives. Reading
    // still works, so the checks below can run with it in place.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.recebimento_fatura"));
    EXPECT_THROW(BaixaRecebimento(duplos_).Executa(Pedido(1, "D", 900)), std::exception);
    EXPECT_EQ(Recebimentos(), 0);
    // The title is checked along with the receipt because the two are written in one transaction:
    // a receipt that fails must not leave the title marked as received.
    EXPECT_EQ(Valor("SELECT coalesce(valor_recebido, 0) || '|' || (data_baixa IS NULL) FROM korva_fin.titulo_receber "
                    "WHERE sequencial_titulo_receber = 900"),
              QStringLiteral("0.00|true"));
}

TEST_F(BaixaRecebimentoTeste, ModoDevolucaoJuntaAoTransacaoDoChamador)
{
    PedidoBaixa p = Pedido(1, "D", 900);
    p.devolucao = true;
    p.codigoEmpresaLocal = 0;
    {
        // The caller's transaction is opened on the same database object the run uses. In return
        // mode the run must join it and leave the commit to the caller.
        platform::db::Transaction doChamador(Data_Base());
        ASSERT_TRUE(BaixaRecebimento(duplos_).Executa(p));
        // Read before the rollback, to show that the receipt was in fact written. Otherwise the
        // zero after the block would prove nothing.
        EXPECT_EQ(NaConexao(QStringLiteral("SELECT count(*) FROM korva_fin.recebimento_fatura")), QStringLiteral("1"));
        doChamador.Rollback();
    }
    // Had the run committed on its own, the receipt would have survived the caller's rollback.
    EXPECT_EQ(Recebimentos(), 0);
}

TEST_F(BaixaRecebimentoTeste, RecusasDoInicio)
{
    struct Caso {
        const char* nome;
        PedidoBaixa pedido;
        QString mensagem;
    };
    // Company 2 has no row in korva_fin.parametros, since the script deletes it; taking it as the
    // local company brings up the refusal for missing parameters.
    PedidoBaixa semParametros = Pedido(1, "D", 900);
    semParametros.codigoEmpresaLocal = 2;
    // The cases with no marked titles are judged by the current one, 903. In the case with three
    // marked, 900 is not of collection kind 1, so the message names only 100/01 and 100/02. The
    // last case marks titles of customers 100 and 102.
    const Caso casos[] = {
        {"tipo 0", Pedido(0, "", 900), QStringLiteral("Tipo de baixa inválida !")},
        {"letra fora das seis", Pedido(5, "A", 900), MensagemTipoInvalido()},
        {"atual sem marca proibido", Pedido(2, "B", 903),
         QStringLiteral("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): 100/01!")},
        {"marcados proibidos", Pedido(6, "D", 903),
         QStringLiteral("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): 100/01!")},
        {"dois proibidos", Pedido(2, "B", 900, {903, 904, 900}),
         QStringLiteral("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): "
                        "100/01, 100/02!")},
        {"sem parâmetros", semParametros,
         QStringLiteral("Atenção! É preciso configurar a tabela de parâmetros financeiros!")},
        {"dois clientes", Pedido(4, "V", 900, {900, 902}), QStringLiteral("ATENÇÃO: Os titulos devem ser do mesmo cliente !")},
    };
    for (const auto& c : casos) {
        // The shown texts pile up over the whole test, while each case expects a list of exactly
        // one message, so the list is emptied first.
        dialogos_->ClearShown();
        DialogosDuplos duplos;
        EXPECT_FALSE(BaixaRecebimento(duplos).Executa(c.pedido)) << c.nome;
        EXPECT_EQ(dialogos_->Texts(), QStringList{c.mensagem}) << c.nome;
        // The refusal must come before the dialog of the chosen road opens.
        EXPECT_TRUE(duplos.linhas.empty() && duplos.bancos.empty() && duplos.conversoes.empty()) << c.nome;
    }
    EXPECT_EQ(Recebimentos(), 0);
}

TEST_F(BaixaRecebimentoTeste, BancoRecebeDocumentoETotal)
{
    // With nothing marked, the movement covers title 901 alone and its document is that title's
    // own number.
    ASSERT_TRUE(BaixaRecebimento(duplos_).Executa(Pedido(2, "B", 901)));
    ASSERT_EQ(duplos_.bancos.size(), 1u);
    EXPECT_EQ(duplos_.bancos[0].documento, QStringLiteral("T901"));
    EXPECT_EQ(LinhasTrabalho(), 1);

    // Several titles share one movement, so no single number fits and the document becomes
    // DIVERSOS. The total reaches the dialog as text in Brazilian notation, with a point for
    // thousands and a comma for decimals.
    ASSERT_TRUE(BaixaRecebimento(duplos_).Executa(Pedido(2, "B", 900, {900, 901, 902})));
    ASSERT_EQ(duplos_.bancos.size(), 2u);
    EXPECT_EQ(duplos_.bancos[1].documento, QStringLiteral("DIVERSOS"));
    // The nets are the updated values at the base date: 500.00 + 234.00 (200 + fine 25 + 9 days) + 1000.00.
    EXPECT_EQ(duplos_.bancos[1].total, QStringLiteral("1.734,00"));
    EXPECT_EQ(LinhasTrabalho(), 3);  // the run emptied the earlier rows first
    // Every work row carries the same movement key, the same cheque key and the type's code, which
    // is what ties the three titles to one settlement.
    EXPECT_EQ(NaConexao(QStringLiteral("SELECT count(*) FROM korva_fin.work_recebimento WHERE sequencial_movimento_bancario = 1 "
                                       "AND sequencial_cheque_pre = 1 AND codigo_tipo_baixa = 2")),
              QStringLiteral("3"));
}

TEST_F(BaixaRecebimentoTeste, ChequeEConversaoAbremSeusDialogos)
{
    ASSERT_TRUE(BaixaRecebimento(duplos_).Executa(Pedido(3, "C", 900, {900, 901})));
    ASSERT_EQ(duplos_.cheques.size(), 1u);
    EXPECT_EQ(duplos_.cheques[0].data, QDate(2024, 5, 10));
    EXPECT_GT(duplos_.cheques[0].ultimaSequencia, 0);
    // Titles 900 and 901 both belong to customer 100, so the conversion is allowed and its dialog
    // gets that customer's code.
    ASSERT_TRUE(BaixaRecebimento(duplos_).Executa(Pedido(4, "V", 900, {900, 901})));
    ASSERT_EQ(duplos_.conversoes.size(), 1u);
    EXPECT_EQ(duplos_.conversoes[0].codigoCliente, 100);
}

TEST_F(BaixaRecebimentoTeste, DevolucaoIntegralPeloBancoGuardaOsValoresCalculados)
{
    // The same two return flags as in the direct test that stores zeros. Here the road is the
    // bank's, and the work row must keep the 500.00 and its 10 % discount of 50.00.
    PedidoBaixa p = Pedido(2, "B", 900);
    p.devolucao = p.devolucaoIntegral = true;
    ASSERT_TRUE(BaixaRecebimento(duplos_).Executa(p));
    // Only the direct road zeroes a full return.
    EXPECT_EQ(NaConexao(QStringLiteral("SELECT valor_bruto || '|' || desconto1 || '|' || conta_desconto1"
                                       " FROM korva_fin.work_recebimento")),
              QStringLiteral("500.00|50.00|41"));
    ASSERT_EQ(duplos_.bancos.size(), 1u);
}

TEST_F(BaixaRecebimentoTeste, ConversaoDeDoisClientesDeixaAsLinhasDeTrabalho)
{
    // The work rows are written before the customers are compared, so the refusal leaves both of
    // them in the table. They do no harm to a later run, which empties the table first.
    EXPECT_FALSE(BaixaRecebimento(duplos_).Executa(Pedido(4, "V", 900, {900, 902})));
    EXPECT_TRUE(duplos_.conversoes.empty());
    EXPECT_EQ(LinhasTrabalho(), 2);
}

// Needs no fixture or database: the choice of titles and of company depends on the request alone.
TEST(TitulosDaBaixa, CriterioPorTituloIncluiOAtual)
{
    PedidoBaixa p;
    p.tipo = QStringLiteral("B");
    p.atual = 5;
    EXPECT_EQ(BaixaRecebimento::TitulosDaBaixa(p), std::vector<qint64>{5});
    p.marcados = {1, 2};
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the braces; the list of one title above does not need them.
    EXPECT_EQ(BaixaRecebimento::TitulosDaBaixa(p), (std::vector<qint64>{1, 2}));
    // The current title now joins the marked ones and comes after them, giving 1, 2, 5 where the
    // marks alone gave 1, 2.
    p.criterioPorTitulo = true;
    EXPECT_EQ(BaixaRecebimento::TitulosDaBaixa(p), (std::vector<qint64>{1, 2, 5}));
    // The direct road receives one title at a time, so the marks are ignored even with
    // criterioPorTitulo set.
    p.tipo = QStringLiteral("D");
    EXPECT_EQ(BaixaRecebimento::TitulosDaBaixa(p), std::vector<qint64>{5});
    // In return mode the company is the current one, 3 here.
    p.devolucao = true;
    p.codigoEmpresaAtual = 3;
    EXPECT_EQ(BaixaRecebimento::EmpresaDaBaixa(p), 3);
}

// A bank movement 70 of three lines (101.50, 200.00, 50.00) over titles 900-902.
class BaixasLiquidadasTeste : public BaixaRecebimentoTeste {
protected:
    void SetUp() override
    {
        // The base set-up must run first, since the receipt lines below refer to the titles 900 to
        // 902 that it writes.
        BaixaRecebimentoTeste::SetUp();
        // The lines add up to the movement's value: 101.50 + 200.00 + 50.00 = 351.50. The titles,
        // though, are marked as received in full whatever their line says. Only for 901 do the two
        // agree, at 200, so checks of the amount received after taking a line out belong on that
        // title.
        Executa(R"SQL(
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, documento, valor, codigo_empresa)
     VALUES (70, 10, DATE '2024-05-10', 'DIVERSOS', 351.50, 1);
INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, sequencial_movimento_bancario,
                                          data, codigo_tipo_baixa, valor_bruto, valor_liquido) VALUES
    (1, 900, 70, DATE '2024-05-10', 2, 101.50, 101.50), (2, 901, 70, DATE '2024-05-10', 2, 200, 200),
    (3, 902, 70, DATE '2024-05-10', 2, 50, 50);
UPDATE korva_fin.titulo_receber SET valor_recebido = valor, data_baixa = DATE '2024-05-10', codigo_tipo_baixa = 2
 WHERE sequencial_titulo_receber IN (900, 901, 902);
)SQL");
    }
};

TEST_F(BaixasLiquidadasTeste, RetirarTitulosAteOUltimoApagaOMovimento)
{
    BaixasLiquidadas liquidadas;
    // The result tells whether the movement itself went. Two lines are left, so it is false, and
    // the value falls by the line of 200.00 from 351.50 to 151.50.
    EXPECT_FALSE(liquidadas.RetiraTitulo(70, 901));
    EXPECT_EQ(Valor("SELECT valor FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 70"),
              QStringLiteral("151.50"));
    // The title is open again: 200.00 less 200.00 leaves 0.00 received, and both the date and the
    // type of settlement are cleared.
    EXPECT_EQ(Valor("SELECT valor_recebido || '|' || coalesce(codigo_tipo_baixa::text, '-') || '|' || (data_baixa IS NULL) "
                    "FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 901"),
              QStringLiteral("0.00|-|true"));
    // Taken out already (a list read before): refused, the movement as it is.
    try {
        liquidadas.RetiraTitulo(70, 901);
        // Reached only if the second call does not throw. It marks the test as failed but lets the
        // remaining checks run.
        ADD_FAILURE() << "a title taken out twice";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("A baixa deste título já foi cancelada por outro usuário."));
    }
    EXPECT_EQ(Valor("SELECT valor FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 70"),
              QStringLiteral("151.50"));
    // Taking out 101.50 leaves the movement with its last line of 50.00. Removing that one returns
    // true, and the movement goes with it rather than staying behind with nothing in it.
    EXPECT_FALSE(liquidadas.RetiraTitulo(70, 900));
    EXPECT_TRUE(liquidadas.RetiraTitulo(70, 902));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.movimento_bancario"), QStringLiteral("0"));
}

TEST_F(BaixasLiquidadasTeste, RetiradaRecusadaNaoMudaNada)
{
    // The failure sits on the movement's table, while the checks look at the receipt lines and the
    // title. These can only be unchanged if all three are written in one transaction.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.movimento_bancario"));
    EXPECT_THROW(BaixasLiquidadas().RetiraTitulo(70, 901), std::exception);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.recebimento_titulo"), QStringLiteral("3"));
    EXPECT_EQ(Valor("SELECT valor_recebido FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 901"),
              QStringLiteral("200.00"));
}

TEST_F(BaixasLiquidadasTeste, CancelarMovimentoReabreTitulos)
{
    BaixaLiquidada movimento;
    // The key that is filled in says what is cancelled: here a bank movement, in other tests a
    // cheque or a direct receipt.
    movimento.movimentoBancario = 70;
    BaixasLiquidadas liquidadas;
    // Without the right, or answered No, nothing happens.
    EXPECT_FALSE(liquidadas.Cancela(movimento, false));
    dialogos_->Answer(platform::ui::mrNo);
    // This time the right is given, so the question is asked, and the answer No alone must stop
    // the cancellation.
    EXPECT_FALSE(liquidadas.Cancela(movimento, true));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.recebimento_titulo"), QStringLiteral("3"));

    dialogos_->Answer(platform::ui::mrYes);
    EXPECT_TRUE(liquidadas.Cancela(movimento, true));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.recebimento_titulo"), QStringLiteral("0"));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.movimento_bancario"), QStringLiteral("0"));
    // One cancellation reopens every title of the movement, and not just one of them.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber IN (900, 901, 902) "
                    "AND data_baixa IS NULL"),
              QStringLiteral("3"));
}

TEST_F(BaixasLiquidadasTeste, ModificaDeUmaLinhaDoMovimentoGravaSoSuasContas)
{
    DialogosDuplos modifica;
    modifica.linha = [](LinhaRecebimento& l) {
        EXPECT_EQ(l.valorLiquido, D("200.00"));
        l.contaAcrescimo1 = QStringLiteral("3.1");
        l.valorLiquido = D("1.00");  // not written
        return true;
    };
    // The 2 is the key of the receipt line, not of movement 70; the other two lines of the
    // movement must stay as they are.
    EXPECT_TRUE(BaixasLiquidadas().ModificaContas(modifica, EspecieBaixa::Banco, 2, 1, false));
    // All three lines are joined in key order so that a change to a neighbour would show too.
    // Account 3.1 is stored as key 31, and the net set to 1.00 is still 200.00.
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_recebimento_titulo || ':' || coalesce(conta_acrescimo1::text, '-') || ':' ||"
                    " valor_liquido, ',' ORDER BY sequencial_recebimento_titulo) FROM korva_fin.recebimento_titulo"),
              QStringLiteral("1:-:101.50,2:31:200.00,3:-:50.00"));
}

TEST_F(BaixasLiquidadasTeste, MovimentoDeDoisTiposApareceUmaVezPorTipo)
{
    Executa("INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (7, 'Banco 2', 'B', 1);"
            "UPDATE korva_fin.recebimento_titulo SET codigo_tipo_baixa = 7 WHERE sequencial_recebimento_titulo = 3");
    // The last argument filters by type: 0 lets every type through and gives two entries, while
    // the 7 used further down leaves one.
    const auto baixas = sql_recebimento::Baixas(QDate(2024, 5, 1), QDate(2024, 5, 31), 0, 1, 0);
    ASSERT_EQ(baixas.size(), 2u);
    EXPECT_EQ(baixas[0].movimentoBancario, 70);
    EXPECT_EQ(baixas[1].movimentoBancario, 70);
    // Only the difference is checked, so the test does not depend on which type is listed first.
    EXPECT_NE(baixas[0].codigoTipoBaixa, baixas[1].codigoTipoBaixa);
    EXPECT_EQ(sql_recebimento::Baixas(QDate(2024, 5, 1), QDate(2024, 5, 31), 0, 1, 7).size(), 1u);
}

TEST_F(BaixasLiquidadasTeste, NoModoDevolucaoATransacaoDoChamadorFicaAberta)
{
    {
        platform::db::Transaction doChamador(Data_Base());
        EXPECT_FALSE(BaixasLiquidadas().RetiraTitulo(70, 901));
        BaixaLiquidada movimento;
        movimento.movimentoBancario = 70;
        dialogos_->Answer(platform::ui::mrYes);
        EXPECT_TRUE(BaixasLiquidadas().Cancela(movimento, true));
        // Neither of the two calls may commit or roll back a transaction it did not open; after
        // both, the caller's must still be running.
        EXPECT_TRUE(Data_Base().InTransaction());
        doChamador.Rollback();
    }
    // The caller's rollback undid both.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.recebimento_titulo"), QStringLiteral("3"));
}

TEST_F(BaixaRecebimentoTeste, CancelarRecebimentoDiretoReabreOTitulo)
{
    ASSERT_TRUE(BaixaRecebimento(duplos_).Executa(Pedido(1, "D", 902)));
    BaixaLiquidada direta;
    direta.titulo = 902;
    // The receipt's key is given out during the run, so it is read back. The query has no
    // condition and relies on this being the only receipt in the table.
    direta.sequencialRecebimentoFatura = Valor("SELECT id_recebimento_fatura FROM korva_fin.recebimento_fatura").toLongLong();
    dialogos_->Answer(platform::ui::mrYes);
    EXPECT_TRUE(BaixasLiquidadas().Cancela(direta, true));
    EXPECT_EQ(Recebimentos(), 0);
    // The 0 without decimals comes from the coalesce, so cancelling left valor_recebido NULL. A
    // stored zero would read 0.00, as it does in the test of a failed receipt.
    EXPECT_EQ(Valor("SELECT coalesce(valor_recebido, 0) || '|' || (data_baixa IS NULL) FROM korva_fin.titulo_receber "
                    "WHERE sequencial_titulo_receber = 902"),
              QStringLiteral("0|true"));
}

// Two clerks cancel the same direct receipt: the other's cancellation holds
// it while this one cancels; this one waits, then is refused as already
// cancelled, and the title is reopened once (what the other's cancellation
// left stays).
TEST_F(BaixaRecebimentoTeste, CancelamentoDuploDoMesmoRecebimentoERecusado)
{
    ASSERT_TRUE(BaixaRecebimento(duplos_).Executa(Pedido(1, "D", 902)));
    BaixaLiquidada direta;
    direta.titulo = 902;
    direta.sequencialRecebimentoFatura = Valor("SELECT id_recebimento_fatura FROM korva_fin.recebimento_fatura").toLongLong();
    korva::test::SessaoConcorrente outro;
    outro.Executa("BEGIN");
    // The other clerk's cancellation is played out by hand: the receipt is deleted and the title
    // reopened, but nothing is committed yet, so this session has to wait on it.
    outro.Executa(QStringLiteral("DELETE FROM korva_fin.recebimento_fatura WHERE id_recebimento_fatura = %1;"
                                 "UPDATE korva_fin.titulo_receber SET valor_recebido = NULL, data_baixa = NULL"
                                 " WHERE sequencial_titulo_receber = 902")
                      .arg(direta.sequencialRecebimentoFatura)
                      .toStdString());
    outro.AoBloquear(korva::test::PidDe(Data_Base()), "COMMIT");
    // The answer must be ready beforehand, because the question is asked within Cancela and only
    // after a Yes does it go on to the database.
    dialogos_->Answer(platform::ui::mrYes);
    QString recusa;
    try {
        BaixasLiquidadas().Cancela(direta, true);
    } catch (const std::exception& e) {
        recusa = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(outro.Aguarda(), "");
    // The refusal counts only if this session really waited for the other; the check rules out a
    // run that simply found the receipt gone from the start.
    EXPECT_TRUE(outro.ViuBloqueio());
    EXPECT_EQ(recusa, QStringLiteral("A baixa deste título já foi cancelada por outro usuário."));
    EXPECT_EQ(Recebimentos(), 0);
    EXPECT_EQ(Valor("SELECT coalesce(valor_recebido, 0) || '|' || (data_baixa IS NULL) FROM korva_fin.titulo_receber "
                    "WHERE sequencial_titulo_receber = 902"),
              QStringLiteral("0|true"));
}

}  // namespace

namespace {

// The receipt line dialog changes only the accounts of a stored receipt; the
// amounts stay as they were stored.
TEST_F(BaixaRecebimentoTeste, ModificaGravaSoAsContas)
{
    // Stores a receipt with a surcharge of 5.00, so there is an account to edit afterwards. The
    // callback sets no account; the 3.1 expected later was filled in by the run.
    duplos_.linha = [](LinhaRecebimento& l) {
        l.acrescimo1 = D("5.00");
        l.valorLiquido = D("1.00");
        return true;
    };
    ASSERT_TRUE(BaixaRecebimento(duplos_).Executa(Pedido(1, "D", 902)));
    const qint64 chave = Valor("SELECT id_recebimento_fatura FROM korva_fin.recebimento_fatura").toLongLong();
    DialogosDuplos modifica;
    modifica.linha = [](LinhaRecebimento& l) {
        EXPECT_EQ(l.acrescimo1, D("5.00"));
        EXPECT_EQ(l.contaAcrescimo1, QStringLiteral("3.1"));
        // An emptied account must be stored as NULL, and the 4.1 set on the next line as its key
        // 41, so both ways of changing an account are covered.
        l.contaAcrescimo1.clear();
        l.contaDesconto1 = QStringLiteral("4.1");
        l.valorBruto = D("999");  // not written
        return true;
    };
    EXPECT_TRUE(BaixasLiquidadas().ModificaContas(modifica, EspecieBaixa::Direta, chave, 1, false));
    EXPECT_EQ(Valor("SELECT coalesce(conta_acrescimo1::text, '-') || '|' || conta_desconto1 || '|' || valor_bruto "
                    "FROM korva_fin.recebimento_fatura"),
              QStringLiteral("-|41|1000.00"));
    // The callback changes the line and then declines it; the change must be lost and the stored
    // key 41 kept.
    modifica.linha = [](LinhaRecebimento& l) {
        l.contaDesconto1.clear();
        return false;
    };
    EXPECT_FALSE(BaixasLiquidadas().ModificaContas(modifica, EspecieBaixa::Direta, chave, 1, false));
    EXPECT_EQ(Valor("SELECT conta_desconto1 FROM korva_fin.recebimento_fatura"), QStringLiteral("41"));
}

}  // namespace

namespace {

TEST_F(BaixaRecebimentoTeste, PadraoDeUmNovoCheque)
{
    // The parameter points to the kind with key 9, whose code CH is what the new cheque is
    // expected to offer.
    Executa("INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (9, 'CH', 'Cheque');"
            "UPDATE korva_fin.parametros SET sequencial_especie_cheque = 9 WHERE codigo_empresa = 1");
    namespace sr = korva::recebimento::sql_recebimento;
    // The account number is passed with spaces around it and must still be found.
    const auto cheque = sr::PadraoNovoCheque(1, QDate(2024, 5, 10), 200, QStringLiteral(" 555 "));
    ASSERT_TRUE(cheque.has_value());
    EXPECT_EQ(cheque->tipoPessoa, QStringLiteral("F"));
    EXPECT_EQ(cheque->codigoEmpresaLocal, 1);
    EXPECT_EQ(cheque->sequencialContaCorrente, 11);
    EXPECT_EQ(cheque->codigoEspecie, QStringLiteral("CH"));
    EXPECT_EQ(cheque->codigoRepresentante, 200);
    EXPECT_GT(cheque->sequencialChequePre, 0);
    // An unknown account yields an empty optional together with a message, and no half-filled
    // cheque.
    EXPECT_FALSE(sr::PadraoNovoCheque(1, QDate(2024, 5, 10), 0, QStringLiteral("000")).has_value());
    // The whole list is compared, so this also shows that the successful call before it displayed
    // nothing.
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Número de Conta Corrente Inválido !")});
    // Turns the codes a user types into the keys that are stored: 0002 becomes agency key 2 and CH
    // becomes kind key 9.
    const auto chaves = sr::ChavesAntesDePostar(1, QStringLiteral("0002"), QStringLiteral("CH"));
    EXPECT_EQ(chaves.sequencialAgencia, 2);
    EXPECT_EQ(chaves.sequencialEspecieTitulo, 9);
    // The same agency code with 341 finds nothing, so the code is looked up together with the
    // first argument. The result is an empty optional and not an exception.
    EXPECT_FALSE(sr::ChavesAntesDePostar(341, QStringLiteral("0002"), QStringLiteral("ZZ")).sequencialAgencia.has_value());
}

}  // namespace

namespace {

// Cheque 80 paid titles 900 (alone) and 901 (with cheque 81); cancelling 80
// removes it, its links and the receipt it alone paid; a moved cheque is
// refused by the server and nothing goes.
TEST_F(BaixaRecebimentoTeste, CancelarChequeRemoveSoOQueEleSozinhoPagou)
{
    // Receipt 1 hangs on cheque 80 alone, while receipt 2 hangs on both 80 and 81, which gives
    // three links. The movement row for 81 is what makes that cheque impossible to cancel.
    Executa(R"SQL(
TRUNCATE korva_fin.cheque_pre, korva_fin.recebimento_titulo_cheque, korva_fin.link_recebimento_cheque,
         korva_fin.movimento_cheque_pre;
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (13, 'Cheque pré', 'C', 1);
INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, valor, codigo_empresa) VALUES
    (80, '100', 500, 1), (81, '101', 200, 1);
INSERT INTO korva_fin.recebimento_titulo_cheque (sequencial_recebimento_cheque, sequencial_titulo_receber, data,
                                                 codigo_tipo_baixa, valor_bruto, valor_liquido) VALUES
    (1, 900, DATE '2024-05-10', 13, 500, 500), (2, 901, DATE '2024-05-10', 13, 200, 200);
INSERT INTO korva_fin.link_recebimento_cheque (sequencial_recebimento_cheque, sequencial_cheque_pre) VALUES
    (1, 80), (2, 80), (2, 81);
UPDATE korva_fin.titulo_receber SET valor_recebido = 500, data_baixa = DATE '2024-05-10' WHERE sequencial_titulo_receber = 900;
UPDATE korva_fin.titulo_receber SET valor_recebido = 200, data_baixa = DATE '2024-05-10' WHERE sequencial_titulo_receber = 901;
INSERT INTO korva_fin.movimento_cheque_pre (sequencial_movimento_bancario, sequencial_cheque_pre, valor_bruto, valor_liquido)
     VALUES (1, 81, 200, 200);
)SQL");
    BaixaLiquidada cheque;
    // The refused case comes first, while all the rows are in place, so the count of three links
    // shows that nothing was removed.
    cheque.chequePre = 81;
    dialogos_->Answer(platform::ui::mrYes);
    EXPECT_THROW(BaixasLiquidadas().Cancela(cheque, true), std::exception);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.link_recebimento_cheque"), QStringLiteral("3"));

    cheque.chequePre = 80;
    // The earlier Yes was given for the first cancellation, so this one gets its own.
    dialogos_->Answer(platform::ui::mrYes);
    EXPECT_TRUE(BaixasLiquidadas().Cancela(cheque, true));
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_cheque_pre::text, ',') FROM korva_fin.cheque_pre"), QStringLiteral("81"));
    // Receipt 2 stays because cheque 81 is still linked to it; receipt 1 has no cheque left and
    // goes.
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_recebimento_cheque::text, ',') FROM korva_fin.recebimento_titulo_cheque"),
              QStringLiteral("2"));
    // Title 900 lost its only receipt, so the amount received goes back to NULL, shown as a dash,
    // and the title is open again.
    EXPECT_EQ(Valor("SELECT coalesce(valor_recebido::text, '-') || '|' || (data_baixa IS NULL) FROM korva_fin.titulo_receber "
                    "WHERE sequencial_titulo_receber = 900"),
              QStringLiteral("-|true"));
    EXPECT_EQ(Valor("SELECT valor_recebido FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 901"),
              QStringLiteral("200.00"));
}

}  // namespace
