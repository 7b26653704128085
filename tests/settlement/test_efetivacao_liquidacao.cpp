/*
 * Checks the posting of a receivables settlement by running it against the test database and
 * reading the tables back with SQL. The base fixture builds transaction 900 with two titles worth
 * 1,530.00 together; a test then adds the settlement kinds that pay for them and calls Efetiva,
 * which refuses a total that differs. Derived fixtures add titles payable for the offset kind, or
 * an opened cash account for the register. Failures injected at a write or at the commit show that
 * a refused posting leaves nothing behind, while the reports, stored after the commit, can fail
 * and leave the settlement posted.
 */
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/records/settlement/TransacaoLiquidacao.h"
#include "src/settlement/CaixaEfetivacaoLiquidacao.h"
#include "src/settlement/CaixaCancelamento.h"
#include "src/settlement/CancelamentoLiquidacao.h"
#include "src/settlement/EfetivacaoLiquidacao.h"
#include "src/settlement/ImpressoraAutenticacaoTeste.h"
#include "src/settlement/RelatoriosBaixaCancelamento.h"
#include "tests/receivables/TituloReceberFixture.h"
#include "tests/support/FalhaInjetada.h"

#include <QDir>

#include <optional>
#include <stdexcept>

using namespace korva::liquidacao;
using korva::registros::liquidacao::CabecalhoTransacao;

namespace {

// Records when the cash register was reached, and can refuse after the
// titles were settled.
class CaixaGravado : public CaixaDaEfetivacao {
public:
    // The blank at the end separates the steps, so a posting that goes through leaves "antes:900
    // depois:900 " and an empty string means that the register was not reached.
    void AntesDeLiquidar(platform::db::Transaction&, qint64 id) override { passos += QStringLiteral("antes:%1 ").arg(id); }
    void DepoisDeLiquidar(platform::db::Transaction&, qint64 id) override
    {
        // Recorded ahead of the throw, so that passos still tells a refusal after the settlement
        // from a call that did not take place.
        passos += QStringLiteral("depois:%1 ").arg(id);
        if (recusaDepois)
            throw std::runtime_error("Erro na comunicação com a impressora!");
    }
    // Steps in the order of the calls, each with the id it was given. The refusal tests compare it
    // with an empty string, the successful one with both steps.
    QString passos;
    // Set by a test before Efetiva. The throw then comes when the titles are already settled
    // inside the open transaction, so a rollback has receipts, titles and the header to undo.
    bool recusaDepois = false;
};

// Transaction 900 of titles 5001 (1,030.00: 1,000.00 and 30.00 of fine) and
// 5002 (500.00); kinds 1 bank, 2 cheque, 3 offset, amounts set per test.
class EfetivacaoTeste : public teste_titulo_receber::TituloReceberFixture {
protected:
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        // CASCADE also empties the tables that refer to these through foreign keys, so nothing an
        // earlier test posted survives. The kinds go in afterwards because tipo_baixa is itself
        // truncated; the rows that Tipo adds refer to these codes 1 to 3.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.transacao_liquidacao, korva_fin.transacao_titulo_receber, korva_fin.transacao_tipo_baixa,
         korva_fin.transacao_recebimento, korva_fin.tipo_baixa, korva_fin.recebimento_fatura,
         korva_fin.movimento_bancario, korva_fin.cheque_pre, korva_fin.caixa_financeira CASCADE;
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber)
     VALUES (1, 'Banco', 'B', 1), (2, 'Cheque', 'C', 1), (3, 'Compensação', 'CD', 1);
)SQL"));
        // 5001 gets no value here, so its 1,000.00 is GravaTitulo's own default, and the fine of
        // 30 brings it to 1,030.00. With the 500.00 of 5002 the transaction totals 1,530.00, the
        // sum that the kinds of a test have to reach.
        GravaTitulo(5001, QStringLiteral("DATE '2024-05-01'"), QStringLiteral("NULL"), QStringLiteral("multa = 30"));
        GravaTitulo(5002, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("NULL"), QStringLiteral("valor = 500"));
        // The two titles get into transaction 900 through list 2 of clausula_in: none of the
        // arguments given to GeraTransacaoLiquidacao below names them. The list is emptied first,
        // since keys left by another test would join the transaction.
        NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = 2"));
        NaSessao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (2, 5001), (2, 5002)"));
        platform::db::Transaction t(korva::BancoCompartilhado());
        // Generated in a transaction of its own and committed, so that the posting under test
        // finds 900 stored. Without the Commit it would be rolled back as t goes out of scope.
        korva::registros::liquidacao::GeraTransacaoLiquidacao(t, {900, 1, 1, QDate(2024, 5, 10)});
        t.Commit();
    }

    // Adds one kind to transaction 900. The kinds have to add up to the titles' 1,530.00, or
    // Efetiva refuses the posting. valor is pasted into the SQL as it is, so it has to be a plain
    // number such as 1530, without thousands separators or a decimal comma.
    void Tipo(qint64 id, qint64 codigo, const QString& valor)
    {
        Executa(QStringLiteral("INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, "
                               "id_transacao_liquidacao, codigo_tipo_baixa, valor) VALUES (%1, 900, %2, %3)")
                    .arg(id)
                    .arg(codigo)
                    .arg(valor));
    }

    // A request for transaction 900 on account 7, dated 10/05/2024. tipoAtual decides the origin
    // that is stored: 'CD' gives LTR, the default 'B' gives none. Account 7 reaches the table with
    // a successful posting, which is why the refusal tests look for '-' in its place.
    PedidoEfetivacao Pedido(const QString& tipoAtual = QStringLiteral("B"))
    {
        PedidoEfetivacao p;
        p.cabecalho = CabecalhoTransacao{900, 7, QDate(2024, 5, 10), 1, platform::Decimal::Parse(u"1")};
        p.empresa = 1;
        p.tipoAtual = tipoAtual;
        return p;
    }

    // Settled flag, origin, and each title's settlement date and received value.
    QString Estado()
    {
        // concat_ws would skip a NULL and shift the parts, so coalesce puts '-' or 'aberto' there
        // and the positions stay fixed. A posted bank settlement reads 1/-/7
        // 5001/2024-05-10/1030.00 5002/2024-05-10/500.00. The titles are taken from the whole
        // table, so a further title stored by a test would show up as well.
        return Valor(QStringLiteral(
            "SELECT concat_ws(' ', (SELECT concat_ws('/', liquidada, coalesce(origem_lancamento, '-'), "
            "coalesce(sequencial_conta_corrente::text, '-')) FROM korva_fin.transacao_liquidacao "
            "WHERE id_transacao_liquidacao = 900), "
            "(SELECT string_agg(concat_ws('/', sequencial_titulo_receber, coalesce(data_baixa::date::text, 'aberto'), "
            "valor_recebido), ' ' ORDER BY sequencial_titulo_receber) FROM korva_fin.titulo_receber))"));
    }

    // One group for each receipt in the order they were written: title, kind, gross, net and
    // surcharge 1. With no receipt string_agg yields NULL, which reaches the tests as an empty
    // string; that is what the refusal and rollback tests compare with.
    QString Recebimentos()
    {
        return Valor(QStringLiteral("SELECT string_agg(concat_ws('/', sequencial_titulo_receber, codigo_tipo_baixa, "
                                    "valor_bruto, valor_liquido, acrescimo1), ' ' ORDER BY id_recebimento_fatura) "
                                    "FROM korva_fin.recebimento_fatura"));
    }

    // What Estado returns before a posting: flag 0, no origin, no account, both titles open with
    // nothing received. The rollback tests compare with it, so it has to follow any change to
    // Estado's format or to the titles of SetUp.
    static constexpr const char* kAberto = "0/-/- 5001/aberto/0.00 5002/aberto/0.00";
};

namespace {

// Titles payable 9101 (600.00, 01/04), 9102 (100.00, 02/04), 9103 (50.00,
// not picked) and 9104 (settled before) in list 99; transaction 900 posted
// with 880.00 by bank and 650.00 by the offset kind.
class CompensacaoTeste : public EfetivacaoTeste {
protected:
    // Posts 900 with 880.00 by bank and 650.00 by offset, together 1,530.00. The 650.00 then pay
    // titles payable: 600.00 settle 9101, and the 50.00 left go to 9102, which stays open with
    // half of its 100.00 paid.
    void PostaComCompensacao()
    {
        // The titles payable are deleted by key, so that others in the table stay, while the
        // payment tables are emptied completely because the tests count all their rows.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.transacao_pagamento, korva_fin.transacao_titulo_pagar, korva_fin.pagamento_fatura,
         korva_fin.transacao_pagar_efetuada;
DELETE FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 9101 AND 9104;
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_fornecedor, codigo_empresa,
       codigo_indice, valor, data_emissao, data_baixa, valor_pago)
VALUES (9101, 'P1', 300, 1, 1, 600, DATE '2024-04-01', NULL, 0), (9102, 'P2', 300, 1, 1, 100, DATE '2024-04-02', NULL, 0),
       (9103, 'P3', 300, 1, 1, 50, DATE '2024-03-01', NULL, 0),
       (9104, 'P4', 300, 1, 1, 70, DATE '2024-03-01', DATE '2024-04-20', 70);
)SQL"));
        NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = 99"));
        // The order in the list is not the order of payment: 9102 goes in first, yet the older
        // 9101 is paid first. 9104 is picked but already settled and 9103 is open but not picked,
        // which covers both reasons for leaving a title alone.
        NaSessao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (99, 9102), (99, 9101), (99, 9104)"));
        Tipo(1, 1, QStringLiteral("880"));
        Tipo(3, 3, QStringLiteral("650"));
        Efetiva(Pedido(QStringLiteral("CD")), nullptr);
    }

    // The list row that a cancellation starts from. The key and the settlement date are filled;
    // the other members keep the defaults of the struct.
    static korva::liquidacao::cancelamento::LinhaCancelamento Linha900()
    {
        korva::liquidacao::cancelamento::LinhaCancelamento l;
        l.transacao = 900;
        l.dataBaixa = QDate(2024, 5, 10);
        return l;
    }

    // The cash register is off in these cancellations: never asked.
    korva::liquidacao::cancelamento::CaixaCancelamento caixaSemUso_{1};
};

}  // namespace

// A single kind covers both titles in turn: of the 1,530.00, 1,030.00 settle 5001 and the
// remaining 500.00 settle 5002. The fine shows up as surcharge 1, so 5001 has gross 1,000.00 and
// net 1,030.00. A null register means no cash step, and caixa_financeira stays empty.
TEST_F(EfetivacaoTeste, CaixaDesligadoLiquidaOsTitulosSemLinhaDeCaixa)
{
    Tipo(1, 1, QStringLiteral("1530"));
    Efetiva(Pedido(), nullptr);
    EXPECT_EQ(Estado(), QStringLiteral("1/-/7 5001/2024-05-10/1030.00 5002/2024-05-10/500.00"));
    EXPECT_EQ(Recebimentos(), QStringLiteral("5001/1/1000.00/1030.00/30.00 5002/1/500.00/500.00/0.00"));
    // The amount settled is also written back on the transaction's own title rows, net of each
    // title and fine included.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(valor_liquidado::text, ' ' ORDER BY id_transacao_titulo_receber) "
                                   "FROM korva_fin.transacao_titulo_receber")),
              QStringLiteral("1030.00 500.00"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.caixa_financeira")), QStringLiteral("0"));
    // The transaction keeps one row for each receipt it made: one kind over two titles gives two.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_baixas_efetuadas")), QStringLiteral("2"));
}

TEST_F(EfetivacaoTeste, DoisTiposSeRepartemPelosTitulosNaOrdem)
{
    Tipo(1, 1, QStringLiteral("1000"));
    Tipo(2, 2, QStringLiteral("530"));
    // These rows say how each kind was received: the bank one names an account and a document, the
    // cheque one its number, bank, agency, account and due date. The posting makes a bank movement
    // from the first and a row of cheque_pre from the second.
    Executa(QStringLiteral(
        "INSERT INTO korva_fin.transacao_recebimento (id_transacao_recebimento, id_transacao_tipo_baixa, "
        "sequencial_conta_corrente, documento, valor) VALUES (1, 1, 7, 'DOC1', 1000);"
        "INSERT INTO korva_fin.transacao_recebimento (id_transacao_recebimento, id_transacao_tipo_baixa, numero_cheque, "
        "codigo_banco, codigo_agencia, numero_conta, valor, data_vencimento) "
        "VALUES (2, 2, '000123', 341, '0001', '12345', 530, DATE '2024-05-20')"));
    Efetiva(Pedido(), nullptr);
    EXPECT_EQ(Recebimentos(),
              QStringLiteral("5001/1/970.00/1000.00/30.00 5001/2/30.00/30.00/0.00 5002/2/500.00/500.00/0.00"));
    // The last part compares the movement's key with the one stored on the receipt row. It prints
    // t when the posting wrote the link back, which is how the receipt finds its movement again.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('/', m.sequencial_conta_corrente, m.data, m.documento, m.valor, "
                                   "r.sequencial_movimento_bancario = m.sequencial_movimento_bancario) "
                                   "FROM korva_fin.movimento_bancario m, korva_fin.transacao_recebimento r "
                                   "WHERE r.id_transacao_recebimento = 1")),
              QStringLiteral("7/2024-05-10/DOC1/1000.00/t"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('/', numero_cheque, codigo_banco, valor, data_vencimento) "
                                   "FROM korva_fin.cheque_pre")),
              QStringLiteral("000123/341/530.00/2024-05-20"));

    // Cancelling the posted settlement takes its bank receipt's movement along.
    Executa(QStringLiteral("CALL pkg_transacao_liquidacao.cancela_transacao_liquidacao(900, 'LTR')"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.movimento_bancario")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.recebimento_fatura")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber WHERE data_baixa IS NULL "
                                   "AND sequencial_titulo_receber IN (5001, 5002)")),
              QStringLiteral("2"));
}

TEST_F(EfetivacaoTeste, OrigemDoLancamentoPeloTipoAtual)
{
    // 'CD' gives the origin LTR. The other values tried, the empty one included, give a null
    // string, not merely an empty one, and Estado shows that as '-'.
    EXPECT_EQ(OrigemLancamento(QStringLiteral("CD")), QStringLiteral("LTR"));
    for (const char* tipo : {"B", "C", "D", "N", ""})
        EXPECT_TRUE(OrigemLancamento(QString::fromLatin1(tipo)).isNull()) << tipo;

    // The whole 1,530.00 by the offset kind, while this test puts no title payable in list 99. The
    // row that links the receivable side to the payable side is written all the same.
    Tipo(3, 3, QStringLiteral("1530"));
    Efetiva(Pedido(QStringLiteral("CD")), nullptr);
    EXPECT_TRUE(Estado().startsWith(QStringLiteral("1/LTR/7 "))) << Estado().toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_receber_pagar "
                                   "WHERE id_transacao_liquidacao = 900")),
              QStringLiteral("1"));
}

// The offset kind pays the titles payable picked in list 99, oldest first,
// up to its amount, through one payment transaction that the link keeps;
// titles not picked or already settled are left alone.
TEST_F(CompensacaoTeste, CompensacaoPagaOsTitulosAPagarDaLista99AteOValorDoTipo)
{
    PostaComCompensacao();
    EXPECT_TRUE(Estado().startsWith(QStringLiteral("1/LTR/7 5001/2024-05-10/1030.00 5002/2024-05-10/500.00")))
        << Estado().toStdString();
    // 9101 is settled with 600.00. 9102 got the remaining 50.00 of its 100.00: it carries kind 3
    // but no settlement date. 9103 and 9104 show '-' as kind because the posting wrote nothing on
    // them.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(concat_ws('/', sequencial_titulo_pagar, valor_pago, "
                                   "coalesce(data_baixa::text, 'aberto'), coalesce(codigo_tipo_baixa::text, '-')), ' ' "
                                   "ORDER BY sequencial_titulo_pagar) FROM korva_fin.titulo_pagar "
                                   "WHERE sequencial_titulo_pagar BETWEEN 9101 AND 9104")),
              QStringLiteral("9101/600.00/2024-05-10/3 9102/50.00/aberto/3 9103/0.00/aberto/- 9104/70.00/2024-04-20/-"));
    // Both rows have to belong to the payment transaction that the link of 900 names, so each
    // comparison prints t. One payment transaction for each title would give an f here.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(concat_ws('/', x.sequencial_titulo_pagar, x.valor_liquido, "
                                   "x.id_transacao_pagamento = l.id_transacao_pagamento), ' ' ORDER BY x.id_transacao_titulo_pagar) "
                                   "FROM korva_fin.transacao_titulo_pagar x, korva_fin.transacao_receber_pagar l "
                                   "WHERE l.id_transacao_liquidacao = 900")),
              QStringLiteral("9101/600.00/t 9102/50.00/t"));
    // Each amount paid also leaves a row in pagamento_fatura, dated with the settlement,
    // 10/05/2024, and not with the issue date of the title.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(concat_ws('/', sequencial_titulo_pagar, valor_pago, data), ' ' "
                                   "ORDER BY id_pagamento_fatura) FROM korva_fin.pagamento_fatura")),
              QStringLiteral("9101/600.00/2024-05-10 9102/50.00/2024-05-10"));
    // The list outlives the posting, so the test empties it; otherwise these keys would still be
    // there for a later offset posting in the same session.
    NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = 99"));
}

// Cancelling the offset settlement undoes its payment of the titles payable
// too: the payment transaction, its rows and offsets go, the titles open
// again less what it paid; the title settled before stays as it was.
TEST_F(CompensacaoTeste, CancelarACompensacaoDesfazOPagamentoDosTitulosAPagar)
{
    PostaComCompensacao();
    // Emptied before the cancellation, so that what was paid has to be found through the stored
    // payment rows and not through the titles once picked.
    NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = 99"));
    // 9103 gets an amount paid and a kind that have nothing to do with this payment. It has to
    // come out of the cancellation as 9103/80.00/aberto/1, which shows that the undoing goes by
    // the payment's own titles.
    Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET valor_pago = 80, codigo_tipo_baixa = 1 "
                           "WHERE sequencial_titulo_pagar = 9103"));
    const auto pagar = [&] {
        return Valor(QStringLiteral(
            "SELECT string_agg(concat_ws('/', sequencial_titulo_pagar, coalesce(valor_pago, 0), "
            "coalesce(data_baixa::text, 'aberto'), coalesce(codigo_tipo_baixa::text, '-')), ' ' "
            "ORDER BY sequencial_titulo_pagar) FROM korva_fin.titulo_pagar "
            "WHERE sequencial_titulo_pagar BETWEEN 9101 AND 9104"));
    };
    // Five counts in fixed order: payment transactions, their titles, payment offsets, payments
    // effected and links to a settlement. The posting paid two titles through one payment
    // transaction, hence 1 2 2 2 1; a complete cancellation leaves 0 in each place.
    const auto pagamento = [&] {
        return Valor(QStringLiteral(
            "SELECT concat_ws(' ', (SELECT count(*) FROM korva_fin.transacao_pagamento), "
            "(SELECT count(*) FROM korva_fin.transacao_titulo_pagar), (SELECT count(*) FROM korva_fin.pagamento_fatura), "
            "(SELECT count(*) FROM korva_fin.transacao_pagar_efetuada), "
            "(SELECT count(*) FROM korva_fin.transacao_receber_pagar))"));
    };
    ASSERT_EQ(pagamento(), QStringLiteral("1 2 2 2 1"));

    // Refused later in the same unit of work: the payment stays.
    {
        // NoCommit holds the failure back until the commit, when the cancellation has run its
        // statements. The unchanged counts then show that the payment is undone in the same
        // transaction as the settlement. The block ends the injection before the second attempt
        // below, which has to succeed.
        korva::test::FalhaInjetada recusa(Data_Base(), QStringLiteral("korva_fin.transacao_liquidacao"),
                                          QStringLiteral("true"), korva::test::FalhaInjetada::Momento::NoCommit);
        EXPECT_ANY_THROW(korva::liquidacao::cancelamento::CancelaIntegral(
            Linha900(), false, {}, caixaSemUso_));
    }
    EXPECT_EQ(pagamento(), QStringLiteral("1 2 2 2 1"));

    korva::liquidacao::cancelamento::CancelaIntegral(Linha900(), false, {}, caixaSemUso_);
    // 9101 loses the 600.00 and 9102 the 50.00 that this settlement paid; both are open again and
    // without a kind. 9103 and 9104 keep the values they had before.
    EXPECT_EQ(pagar(), QStringLiteral("9101/0/aberto/- 9102/0/aberto/- 9103/80.00/aberto/1 9104/70.00/2024-04-20/-"));
    EXPECT_EQ(pagamento(), QStringLiteral("0 0 0 0 0"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_liquidacao")), QStringLiteral("0"));
}

// Each case breaks one condition of the posting: kinds of 1,500.00 against titles of 1,530.00, a
// title settled in the meantime, the same for a title without a number, and a transaction that has
// lost its titles.
TEST_F(EfetivacaoTeste, RecusaDaValidacaoNaoLiquidaNadaNemGravaOCabecalho)
{
    // preparo is SQL run on a freshly built fixture; mensagem is the part that the text of the
    // exception has to contain.
    struct Caso {
        const char* preparo;
        const char* mensagem;
    } casos[] = {
        {"INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, id_transacao_liquidacao, "
         "codigo_tipo_baixa, valor) VALUES (1, 900, 1, 1500)",
         "Total recebido (1500.00) difere do total dos títulos (1530.00)."},
        {"INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, id_transacao_liquidacao, "
         "codigo_tipo_baixa, valor) VALUES (1, 900, 1, 1530); "
         "UPDATE korva_fin.titulo_receber SET data_baixa = DATE '2024-05-09' WHERE sequencial_titulo_receber = 5002",
         "Título T5002 já liquidado."},
        // A title without a number is named by its key, never "<NULL>".
        {"INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, id_transacao_liquidacao, "
         "codigo_tipo_baixa, valor) VALUES (1, 900, 1, 1530); "
         "UPDATE korva_fin.titulo_receber SET data_baixa = DATE '2024-05-09', numero_titulo = NULL "
         "WHERE sequencial_titulo_receber = 5002",
         "Título 5002 já liquidado."},
        {"DELETE FROM korva_fin.transacao_titulo_receber", "Transação de liquidação 900 sem títulos."},
    };
    bool primeiro = true;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensagem);
        // The first case uses the fixture that the test started with. For the others it is rebuilt
        // by hand, since the case before left its kind row with key 1, and perhaps a settled
        // title, which would collide or change the outcome.
        if (!primeiro) {
            TearDown();
            SetUp();
        }
        primeiro = false;
        Executa(QString::fromUtf8(caso.preparo));
        CaixaGravado caixa;
        // A refusal has to arrive as an exception. If Efetiva returns instead, ADD_FAILURE records
        // it and the checks below still show what was written.
        try {
            Efetiva(Pedido(), &caixa);
            ADD_FAILURE() << "a posting went through";
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(caso.mensagem))) << e.what();
        }
        // Still empty: the validation comes before the register is called, so a refused request
        // opens or prints nothing there.
        EXPECT_EQ(caixa.passos, QString());
        // 0/- says that neither the flag nor account 7 from the request was stored, so the header
        // does not survive a refused posting either.
        EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('/', liquidada, coalesce(sequencial_conta_corrente::text, '-')) "
                                       "FROM korva_fin.transacao_liquidacao")),
                  QStringLiteral("0/-"));
        EXPECT_EQ(Recebimentos(), QString());
    }
}

// The register is called once on each side of the settlement, both times with the transaction's
// id. Passing the pointer is what switches the cash step on; the tests with nullptr skip it.
TEST_F(EfetivacaoTeste, CaixaLigadoEChamadoAntesEDepoisDaLiquidacao)
{
    Tipo(1, 1, QStringLiteral("1530"));
    CaixaGravado caixa;
    Efetiva(Pedido(), &caixa);
    EXPECT_EQ(caixa.passos, QStringLiteral("antes:900 depois:900 "));
}

TEST_F(EfetivacaoTeste, FalhaDepoisDaLiquidacaoOuNoCommitDesfazTudo)
{
    Tipo(1, 1, QStringLiteral("1530"));
    {
        CaixaGravado caixa;
        // The refusal comes from DepoisDeLiquidar, when titles and receipts have been written. The
        // exception reaches the caller with its type, and Estado is back at kAberto.
        caixa.recusaDepois = true;
        EXPECT_THROW(Efetiva(Pedido(), &caixa), std::runtime_error);
        EXPECT_EQ(Estado(), QString::fromLatin1(kAberto));
        EXPECT_EQ(Recebimentos(), QString());
    }
    {
        // Here the statements succeed and the commit itself is refused, with no register involved.
        // Nothing may be left from work that looked finished a moment before.
        korva::test::FalhaInjetada recusa(Data_Base(), QStringLiteral("korva_fin.transacao_liquidacao"),
                                          QStringLiteral("true"), korva::test::FalhaInjetada::Momento::NoCommit);
        EXPECT_ANY_THROW(Efetiva(Pedido(), nullptr));
    }
    EXPECT_EQ(Estado(), QString::fromLatin1(kAberto));
    EXPECT_EQ(Recebimentos(), QString());
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.movimento_bancario")), QStringLiteral("0"));
}

// Cash account 7 opened, its last authentication number 41; a third title
// 5003 of 200.00 for client 101 joins the transaction.
class CaixaEfetivacaoTeste : public EfetivacaoTeste {
protected:
    void SetUp() override
    {
        EfetivacaoTeste::SetUp();
        // 5003 adds 200.00 to the 1,530.00 of the base fixture, hence the kind of 1,730.00 at the
        // end of this method. Its client 101 differs from the other titles' and can be recognised
        // in the printed line.
        GravaTitulo(5003, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("NULL"),
                    QStringLiteral("valor = 200, codigo_cliente = 101"));
        // The title is tied to 900 by hand, because the transaction was generated by the base
        // SetUp before 5003 existed. The two cash rows are an opening 'A' and an entry numbered
        // 41; the next authentication number is therefore 42.
        Executa(QStringLiteral(
            "INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao, "
            "sequencial_titulo_receber, valor_bruto, valor_liquido) VALUES (nextval('korva_fin.sq_transacao_titulo_receber'), 900, 5003, 200, 200);"
            "UPDATE korva_fin.transacao_liquidacao SET usuario = 'CAIXA01' WHERE id_transacao_liquidacao = 900;"
            "INSERT INTO korva_fin.caixa_financeira (id_caixa_financeira, sequencial_conta_corrente, valor, tipo, "
            "linha_impressa, sequencial) VALUES (nextval('korva_fin.sq_caixa_financeira'), 7, 100, 'A', 'abertura', 0), "
            "(nextval('korva_fin.sq_caixa_financeira'), 7, 10, '+', 'anterior', 41)"));
        Tipo(1, 1, QStringLiteral("1730"));
    }

    // Leaves out the two rows of SetUp by their texts, so an empty result means that the posting
    // wrote nothing on account 7. Each group gives type, amount and authentication number.
    QString LinhasNovas()
    {
        return Valor(QStringLiteral("SELECT string_agg(concat_ws('/', tipo, valor, sequencial), ' ' ORDER BY id_caixa_financeira) "
                                    "FROM korva_fin.caixa_financeira WHERE sequencial_conta_corrente = 7 "
                                    "AND linha_impressa NOT IN ('abertura', 'anterior')"));
    }
};

TEST_F(CaixaEfetivacaoTeste, SemAutenticacaoGravaCabecalhoEUmaLinhaPorTituloNumeradaAPartirDaUltima)
{
    korva::liquidacao::UsaImpressoraGravadora impressora;
    // The second argument switches authentication. Off, as here, the register writes the rows
    // itself and prints nothing; on, it prints a header and leaves the titles to AutenticaTitulos.
    CaixaEfetivacaoLiquidacao caixa(7, false, 1, 1);
    Efetiva(Pedido(), &caixa);
    // The header row 'C' has amount 0 and number 0 and uses up no number. The titles follow in
    // order with 42, 43 and 44, counting on from the 41 of SetUp.
    EXPECT_EQ(LinhasNovas(), QStringLiteral("C/0.00/0 +/1030.00/42 +/500.00/43 +/200.00/44"));
    EXPECT_TRUE(impressora.impressos->isEmpty()) << "nothing printed";
    const QString linha = Valor(QStringLiteral("SELECT linha_impressa FROM korva_fin.caixa_financeira "
                                               "WHERE sequencial_conta_corrente = 7 AND sequencial = 44"));
    // The line of the last title, split by field: transaction 900 in seven digits, number 044, the
    // date 10052024, the user filled to ten, client 101 in six digits, title 5003 in seven, then
    // amount and sign. The literal has to be split after the second escape: a hexadecimal escape
    // takes every hex digit that follows, so the 0 and 1 would be read as part of it.
    EXPECT_EQ(linha, QStringLiteral("\x1b\x0f" "01" "0000900" "044|" "10052024" "CAIXA01   " "000101|" "0005003"
                                    "       $200,00" "+" "\x1bP")
                         .replace(QStringLiteral("\x1b"), QString(QChar(27)))
                         .replace(QStringLiteral("\x0f"), QString(QChar(15))));
    EXPECT_TRUE(Valor(QStringLiteral("SELECT linha_impressa FROM korva_fin.caixa_financeira "
                                     "WHERE sequencial_conta_corrente = 7 AND tipo = 'C'"))
                    .startsWith(QString(QChar(27)) + QStringLiteral("PCAIXA: ")));
}

TEST_F(CaixaEfetivacaoTeste, ComAutenticacaoImprimeOCabecalhoEDeixaOsTitulosParaAJanela)
{
    korva::liquidacao::UsaImpressoraGravadora impressora;
    CaixaEfetivacaoLiquidacao caixa(7, true, 1, 1);
    qint64 autenticada = 0;
    // Takes the place of the window that authenticates the titles. It notes the id and writes
    // nothing, which is why LinhasNovas shows the header row alone.
    caixa.AutenticaTitulos = [&](qint64 id) { autenticada = id; };
    Efetiva(Pedido(), &caixa);
    EXPECT_EQ(LinhasNovas(), QStringLiteral("C/0.00/0"));
    EXPECT_EQ(autenticada, 900);
    // ASSERT, since the two checks below index the list and would run past its end if less had
    // been printed. The first print is a control sequence, the second the header text.
    ASSERT_EQ(impressora.impressos->size(), 2);
    EXPECT_EQ(impressora.impressos->at(0), QString(QChar(27)) + QChar(64) + QChar(27) + QStringLiteral("y0"));
    EXPECT_TRUE(impressora.impressos->at(1).contains(QStringLiteral("CAIXA: "))) << impressora.impressos->at(1).toStdString();
}

// An account number stored with blanks: the 'C' row and the printed header
// both show it trimmed and filled to 17.
TEST_F(CaixaEfetivacaoTeste, ContaComBrancosSaiIgualNaLinhaGravadaENoCabecalhoImpresso)
{
    Executa(QStringLiteral("INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, "
                           "codigo_empresa, numero_conta, nome, ativa) VALUES (7, 1, 1, '  4455  ', 'Caixa', 'S')"));
    korva::liquidacao::UsaImpressoraGravadora impressora;
    CaixaEfetivacaoLiquidacao caixa(7, true, 1, 1);
    caixa.AutenticaTitulos = [](qint64) {};
    Efetiva(Pedido(), &caixa);
    // The number is trimmed to 4455 and filled to a width of 17: four digits and 13 blanks. With
    // the stored blanks kept, the text after the label would begin with a space and the comparison
    // would fail.
    const QString conta = QStringLiteral("CAIXA: 4455") + QString(13, u' ');
    const QString gravada = Valor(QStringLiteral("SELECT linha_impressa FROM korva_fin.caixa_financeira "
                                                 "WHERE sequencial_conta_corrente = 7 AND tipo = 'C'"));
    EXPECT_TRUE(gravada.startsWith(QString(QChar(27)) + QStringLiteral("P") + conta)) << gravada.toStdString();
    ASSERT_EQ(impressora.impressos->size(), 2);
    const QString impresso = impressora.impressos->at(1);
    // The print ends in a line feed, so splitting it there leaves an empty last field, and field
    // -2 is the last line printed. The line feed is put back because it counts in the length
    // compared below.
    const QString ultimaLinha = impresso.section(u'\n', -2, -2) + u'\n';
    EXPECT_TRUE(ultimaLinha.startsWith(conta)) << impresso.toStdString();
    // The stored row begins with an escape character and a P that the printed line does not have.
    // Taking off these two, both have the same length, so the rest of the columns line up too.
    EXPECT_EQ(ultimaLinha.size(), gravada.size() - 2);
}

TEST_F(CaixaEfetivacaoTeste, ImpressoraFechadaOuFalhaNoCommitNaoDeixaLinhaDeCaixaNemLiquidacao)
{
    {
        // With authentication on, the posting needs the printer. This one fails, so Efetiva ends
        // with the register's own message instead of a settled transaction.
        korva::liquidacao::UsaImpressoraComFalha impressora;
        CaixaEfetivacaoLiquidacao caixa(7, true, 1, 1);
        try {
            Efetiva(Pedido(), &caixa);
            ADD_FAILURE() << "posted without a printer";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Erro na comunicação com a impressora!"));
        }
    }
    {
        // The second way to fail: no authentication, so the printer plays no part, and the cash
        // rows are refused at the commit after they were written.
        korva::test::FalhaInjetada recusa(Data_Base(), QStringLiteral("korva_fin.caixa_financeira"),
                                          QStringLiteral("true"), korva::test::FalhaInjetada::Momento::NoCommit);
        CaixaEfetivacaoLiquidacao caixa(7, false, 1, 1);
        EXPECT_ANY_THROW(Efetiva(Pedido(), &caixa));
    }
    // Checked once after both attempts, because a trace left by either of them would show here.
    EXPECT_EQ(LinhasNovas(), QString());
    EXPECT_EQ(Recebimentos(), QString());
    EXPECT_EQ(Valor(QStringLiteral("SELECT liquidada FROM korva_fin.transacao_liquidacao WHERE id_transacao_liquidacao = 900")),
              QStringLiteral("0"));
}

// Cancellation write-offs awaiting approval: with the company's approval on,
// each workflow row of the settled titles whose kind is a cancellation ('N')
// gets the settlement's report; rows of other kinds or other titles none.
TEST_F(EfetivacaoTeste, RelatoriosDasBaixasPorCancelamentoGravadosDepoisDaLiquidacao)
{
    // Rows 11 and 13 have kind 4, a cancellation, and belong to titles of the transaction, so they
    // are the two to get a report. Row 12 has the bank kind, and row 14 names title 9999, which
    // 900 does not hold.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (4, 'Cancelamento', 'N', 1);
DELETE FROM korva_ger.recebimento_fatura_wf;
INSERT INTO korva_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber, situacao,
       codigo_tipo_baixa, valor_bruto, valor_liquido, usuario, observacao)
VALUES (11, 5001, 'A', 4, 30, 30, 'APROVADOR', 'MULTA INDEVIDA'), (12, 5002, 'A', 1, 10, 10, 'X', NULL),
       (13, 5002, 'A', 4, 20, 20, 'APROVADOR', NULL), (14, 9999, 'A', 4, 5, 5, 'X', NULL);
)SQL"));
    // Reads the first five bytes of the stored report as text: %PDF- shows that a PDF is there,
    // '-' that the column is NULL. With the reports stored the result is 11/%PDF- 12/- 13/%PDF-
    // 14/-.
    auto relatorios = [&] {
        return Valor(QStringLiteral("SELECT string_agg(id_recebimento_fatura_wf || '/' || "
                                    "coalesce(substr(convert_from(substr(relatorio_liquidacao, 1, 5), 'LATIN1'), 1, 5), '-'), "
                                    "' ' ORDER BY id_recebimento_fatura_wf) FROM korva_ger.recebimento_fatura_wf"));
    };
    // Counts the report files in the temporary directory. The number is compared with the one
    // taken before the postings, so files that were there already do not matter.
    auto temporarios = [] {
        return QDir::temp().entryList({QStringLiteral("RELATORIO_LIQUIDACAO_*")}, QDir::Files).size();
    };
    const auto antes = temporarios();
    Tipo(1, 1, QStringLiteral("1530"));

    // The order of the cases counts. The reset in the loop leaves the workflow rows alone, so a
    // report once stored stays; the two cases that expect none therefore run before the one that
    // stores them.
    struct Caso {
        const char* nome;
        int aprovacao;
        bool falhaNaGravacao;
        const char* estado;
        const char* esperado;
    } casos[] = {
        // The reports come after the commit: a refused one leaves the
        // settlement posted and is told.
        {"refused store: settled, no report", 1, true, "1/-/7 5001/2024-05-10/1030.00 5002/2024-05-10/500.00",
         "11/- 12/- 13/- 14/-"},
        {"approval off: no report", 0, false, "1/-/7 5001/2024-05-10/1030.00 5002/2024-05-10/500.00",
         "11/- 12/- 13/- 14/-"},
        {"approval on", 1, false, "1/-/7 5001/2024-05-10/1030.00 5002/2024-05-10/500.00",
         "11/%PDF- 12/- 13/%PDF- 14/-"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Takes the posting back by hand, so that the same transaction can be posted again: flag,
        // titles, receipts and amounts settled. The kind row of 1,530.00 stays in place. The
        // approval flag is inserted or updated, whether or not company 1 already has a parameter
        // row.
        Executa(QStringLiteral("UPDATE korva_fin.transacao_liquidacao SET liquidada = 0 WHERE id_transacao_liquidacao = 900;"
                               "UPDATE korva_fin.titulo_receber SET data_baixa = NULL, valor_recebido = 0, "
                               "codigo_tipo_baixa = NULL WHERE sequencial_titulo_receber IN (5001, 5002);"
                               "TRUNCATE korva_fin.recebimento_fatura, korva_fin.transacao_baixas_efetuadas, "
                               "korva_fin.movimento_bancario CASCADE;"
                               "UPDATE korva_fin.transacao_titulo_receber SET valor_liquidado = NULL;"
                               "INSERT INTO korva_fin.parametros (codigo_empresa, aprovacao_liq_cancel_receber) "
                               "VALUES (1, %1) ON CONFLICT (codigo_empresa) "
                               "DO UPDATE SET aprovacao_liq_cancel_receber = EXCLUDED.aprovacao_liq_cancel_receber")
                    .arg(c.aprovacao));
        // Optional, because one case needs the injection and the others do not; reset ends it
        // right after the posting and before the results are read.
        std::optional<korva::test::FalhaInjetada> recusa;
        if (c.falhaNaGravacao)
            recusa.emplace(korva::BancoCompartilhado(), QStringLiteral("korva_ger.recebimento_fatura_wf"));
        // Once the settlement is committed, Efetiva reports a failed report through its result and
        // not by throwing. An empty result means that the reports were stored or that none was
        // due.
        const std::optional<QString> aviso = Efetiva(Pedido(), nullptr);
        recusa.reset();
        if (c.falhaNaGravacao) {
            // ASSERT, because the next checks reach into the optional, and doing that on an empty
            // one is undefined behaviour.
            ASSERT_TRUE(aviso);
            EXPECT_TRUE(aviso->startsWith(MensagemFalhaRelatorios(QString()))) << aviso->toStdString();
            EXPECT_TRUE(aviso->contains(QStringLiteral("gravação recusada em recebimento_fatura_wf")))
                << aviso->toStdString();
        } else {
            EXPECT_EQ(aviso, std::nullopt);
        }
        EXPECT_EQ(Estado(), QString::fromLatin1(c.estado));
        EXPECT_EQ(relatorios(), QString::fromLatin1(c.esperado));
        EXPECT_EQ(temporarios(), antes) << "no report file stays behind";
    }
}

// The report's rows: the cancellation write-off with its title, sums of its
// surcharges and discounts, and the settlement's account.
TEST_F(EfetivacaoTeste, LinhaDoRelatorioDaBaixaPorCancelamento)
{
    // Surcharges 1 and 2 have to come out as one sum of 3.00 and discounts 3 and 5 as 8.00.
    // Account 7 is set on the transaction by hand, since no posting runs in this test and the
    // report takes the account from there.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (4, 'Cancelamento', 'N', 1);
DELETE FROM korva_ger.recebimento_fatura_wf;
INSERT INTO korva_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber, situacao,
       codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, usuario)
VALUES (11, 5001, 'A', 4, 30, 25, 1, 2, 3, 5, 'APROVADOR');
UPDATE korva_fin.transacao_liquidacao SET sequencial_conta_corrente = 7 WHERE id_transacao_liquidacao = 900;
)SQL"));
    // The query's text becomes a subselect with its parameter replaced by 900, so the columns can
    // be picked by name and compared in one string, whatever their order in the report.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('/', sequencial_recebimento_fat_wf, sequencial_titulo_receber, "
                                   "acrescimos, descontos, valor_liquido, usuario, descricao_tipo_baixa, "
                                   "sequencial_conta_corrente) FROM (%1) x")
                        .arg(TextoTitulosWF().replace(QStringLiteral(":ID_TRANSACAO_LIQUIDACAO"), QStringLiteral("900")))),
              QStringLiteral("11/5001/3.00/8.00/25.00/APROVADOR/Cancelamento/7"));
}

TEST_F(EfetivacaoTeste, MensagemDaFalhaPorModo)
{
    // The flag chooses between the words for a settlement and those for its cancellation. The
    // detail follows after a blank and a carriage return, which belongs to the text compared.
    EXPECT_EQ(MensagemFalhaEfetivacao(false, QStringLiteral("X")),
              QStringLiteral("Problemas ao Executar a Liquidação dos Títulos! \rX"));
    EXPECT_EQ(MensagemFalhaEfetivacao(true, QStringLiteral("X")),
              QStringLiteral("Problemas ao Executar o Cancelamento da Liquidação dos Títulos! \rX"));
}

}  // namespace
