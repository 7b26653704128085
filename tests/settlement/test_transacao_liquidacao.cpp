/*
 * Checks how a settlement transaction is generated from the titles chosen in list 2, how its
 * settlement kinds are stored, and how it is cancelled. The lower tests wrap these calls in
 * database transactions that commit on success, so a failure must leave no trace. The last tests
 * go through the object behind the detail window, which generates a transaction on opening and
 * cancels it on closing. List 2 belongs to the database session, so it has to be filled on the
 * session the tested code uses.
 */
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/records/settlement/TransacaoLiquidacao.h"
#include "src/settlement/OrigemLiquidacao.h"
#include "src/settlement/TransacaoLiquidacaoAberta.h"
#include "tests/receivables/TituloReceberFixture.h"

#include <functional>

using namespace korva::registros::liquidacao;
using platform::Decimal;

namespace {

// The selection window as the detail window reads it.
class OrigemTeste : public korva::liquidacao::OrigemLiquidacao {
public:
    // The local company is 1 and the company 0, two different values, so the header a window test
    // reads back as "0/1" would reveal a swap of the two.
    qint64 EmpresaLocal() const override { return 1; }
    qint64 Empresa() const override { return 0; }
    QDate DataBase() const override { return QDate(2024, 5, 10); }
    Decimal TcValor() const override { return Decimal::Parse(u"1"); }
    QString ImpressoraPadrao() const override { return {}; }
};

// Title 5001: 1,000.00 due 01/05 with a fine of 30.00 (updated 1,030.00 on
// the base date 10/05); 5002: 500.00 not yet due; 5003: settled. Kinds 1
// (bank) and 2 (cheque).
class TransacaoLiquidacaoTeste : public teste_titulo_receber::TituloReceberFixture {
protected:
    void SetUp() override
    {
        // The base class prepares its tables first; the truncation then removes what these tests
        // count, since several of them expect exact totals over a whole table.
        TituloReceberFixture::SetUp();
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.transacao_liquidacao, korva_fin.transacao_titulo_receber, korva_fin.transacao_tipo_baixa,
         korva_fin.transacao_recebimento, korva_fin.tipo_baixa CASCADE;
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (1, 'Banco', 'B', 1), (2, 'Cheque', 'C', 1);
)SQL"));
        GravaTitulo(5001, QStringLiteral("DATE '2024-05-01'"), QStringLiteral("NULL"), QStringLiteral("multa = 30"));
        GravaTitulo(5002, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("NULL"), QStringLiteral("valor = 500"));
        GravaTitulo(5003, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("DATE '2024-05-02'"));
        // The shared session can outlive a single test, so picks left in list 2 by an earlier one
        // would otherwise enter the next transaction.
        NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = 2"));
    }

    // Adds to the list without clearing it, so two calls accumulate. The text is put inside an
    // array literal: "5001,5002,5002" gives three rows, the repeated one included.
    void Lista2(const QString& chaves)
    {
        NaSessao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) SELECT 2, unnest('{%1}'::numeric[])")
                     .arg(chaves));
    }

    // If the generation throws, Commit is not reached and the transaction is undone as the object
    // goes out of scope. The tests of failing generation rest on this.
    void Gera(qint64 id)
    {
        platform::db::Transaction t(korva::BancoCompartilhado());
        GeraTransacaoLiquidacao(t, {id, 1, 1, QDate(2024, 5, 10)});
        t.Commit();
    }

    void TipoBaixa(const ValorTipoBaixa& v)
    {
        platform::db::Transaction t(korva::BancoCompartilhado());
        GeraTransacaoTipoBaixa(t, v);
        t.Commit();
    }

    void Cancela(qint64 id)
    {
        platform::db::Transaction t(korva::BancoCompartilhado());
        CancelaTransacaoLiquidacao(t, id);
        t.Commit();
    }

    // Gives one group per title in key order: key, gross, net, addition and discount. A title of
    // 1,000.00 with a fine of 30.00 reads "5001/1000.00/1030.00/30.00/0.00".
    QString Titulos(qint64 id)
    {
        return Valor(QStringLiteral("SELECT string_agg(concat_ws('/', sequencial_titulo_receber, valor_bruto, "
                                    "valor_liquido, acrescimo1, desconto1), ' ' ORDER BY sequencial_titulo_receber) "
                                    "FROM korva_fin.transacao_titulo_receber WHERE id_transacao_liquidacao = %1")
                         .arg(id));
    }

    QString Conta(const QString& tabela) { return Valor(QStringLiteral("SELECT count(*) FROM korva_fin.%1").arg(tabela)); }
};

}  // namespace

TEST_F(TransacaoLiquidacaoTeste, GeraCabecalhoEUmaLinhaPorTituloDaLista2)
{
    // Title 5002 is listed twice on purpose: it must give one row, or the net sum would be 2030.00
    // instead of 1030.00 + 500.00 = 1530.00.
    Lista2(QStringLiteral("5001,5002,5002"));
    const qint64 id = ProximaTransacaoLiquidacao();
    Gera(id);
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('/', codigo_empresa, codigo_empresa_local, data_baixa::date, "
                                   "codigo_indice, tc_valor::numeric(5,2), liquidada, usuario) "
                                   "FROM korva_fin.transacao_liquidacao WHERE id_transacao_liquidacao = %1")
                      .arg(id)),
              QStringLiteral("1/1/2024-05-10/1/1.00/0/POSTGRES"));
    EXPECT_EQ(Titulos(id), QStringLiteral("5001/1000.00/1030.00/30.00/0.00 5002/500.00/500.00/0.00/0.00"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT sum(valor_liquido) FROM korva_fin.transacao_titulo_receber "
                                   "WHERE id_transacao_liquidacao = %1").arg(id)),
              QStringLiteral("1530.00"));
}

TEST_F(TransacaoLiquidacaoTeste, ValorAtualizadoMenorQueOAbertoViraDesconto1)
{
    // A negative daily charge pushes the updated value below the open one: nine days from 01/05 to
    // 10/05 at -2 make -18, so 1000.00 becomes 982.00. The difference goes to the discount as a
    // positive 18.00, not to the addition as a negative.
    Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET multa = 0, mora_diaria = -2 WHERE sequencial_titulo_receber = 5001"));
    Lista2(QStringLiteral("5001"));
    Gera(77);
    EXPECT_EQ(Titulos(77), QStringLiteral("5001/1000.00/982.00/0.00/18.00"));
}

TEST_F(TransacaoLiquidacaoTeste, ListaVaziaCriaSoOCabecalhoEListaDeOutraSessaoNaoEntra)
{
    Executa(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (2, 5001)"));  // another connection
    Gera(78);
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("1"));
    EXPECT_EQ(Titulos(78), QString());
}

TEST_F(TransacaoLiquidacaoTeste, FalhaNaGeracaoNaoDeixaCabecalhoNemTitulo)
{
    Lista2(QStringLiteral("5001"));
    Gera(79);
    // The same key again: the header's insert fails; the second one's rows must not stay behind.
    Lista2(QStringLiteral("5002"));
    EXPECT_ANY_THROW(Gera(79));
    EXPECT_EQ(Titulos(79), QStringLiteral("5001/1000.00/1030.00/30.00/0.00"));

    // A title row that cannot be written takes its header with it.
    Executa(QStringLiteral("ALTER TABLE korva_fin.transacao_titulo_receber ADD CONSTRAINT teste_recusa CHECK (valor_bruto < 900) NOT VALID"));
    EXPECT_ANY_THROW(Gera(80));
    Executa(QStringLiteral("ALTER TABLE korva_fin.transacao_titulo_receber DROP CONSTRAINT teste_recusa"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_liquidacao WHERE id_transacao_liquidacao = 80")),
              QStringLiteral("0"));
    EXPECT_EQ(Titulos(80), QString());
}

TEST_F(TransacaoLiquidacaoTeste, TipoBaixaCriaAtualizaEExcluiNoZero)
{
    // List 2 is empty here, so this creates a bare header, which is all the kinds below need to
    // hang on.
    Gera(81);
    const qint64 chave = ProximoTipoBaixa();
    // Reads the row by its key. concat_ws leaves NULLs out, so a row without receipt number, date
    // and invoice shows four parts and a full one seven.
    auto linha = [&] {
        return Valor(QStringLiteral("SELECT concat_ws('/', id_transacao_liquidacao, codigo_tipo_baixa, valor, "
                                    "valor_troco_cheque, numero_comprovante_retencao, data_pagamento::date, numero_fatura) "
                                    "FROM korva_fin.transacao_tipo_baixa WHERE id_transacao_tipo_baixa = %1")
                         .arg(chave));
    };

    TipoBaixa({chave, 81, 2, Decimal::Parse(u"100.00"), Decimal::Parse(u"0"), {}, std::nullopt, {}});
    EXPECT_EQ(linha(), QStringLiteral("81/2/100.00/0.00"));

    // The same key is passed again, which turns the call into an update; the count of 1 shows that
    // no second row was made.
    TipoBaixa({chave, 81, 2, Decimal::Parse(u"150.50"), Decimal::Parse(u"5.00"), QStringLiteral("R-9"),
               QDate(2024, 5, 9), QStringLiteral("F-1")});
    EXPECT_EQ(linha(), QStringLiteral("81/2/150.50/5.00/R-9/2024-05-09/F-1"));
    EXPECT_EQ(Conta(QStringLiteral("transacao_tipo_baixa")), QStringLiteral("1"));

    // A receipt is attached first so that the zero amount has to remove the dependent row as well
    // as the kind.
    Executa(QStringLiteral("INSERT INTO korva_fin.transacao_recebimento (id_transacao_recebimento, id_transacao_tipo_baixa, "
                           "valor) VALUES (1, %1, 150.50)").arg(chave));
    TipoBaixa({chave, 81, 2, Decimal::Parse(u"0"), Decimal::Parse(u"0"), {}, std::nullopt, {}});
    EXPECT_EQ(linha(), QString());
    EXPECT_EQ(Conta(QStringLiteral("transacao_recebimento")), QStringLiteral("0"));

    // No row and no amount: nothing.
    TipoBaixa({0, 81, 1, Decimal::Parse(u"0"), Decimal::Parse(u"0"), {}, std::nullopt, {}});
    EXPECT_EQ(Conta(QStringLiteral("transacao_tipo_baixa")), QStringLiteral("0"));
}

TEST_F(TransacaoLiquidacaoTeste, TransacaoLiquidadaRecusaTipoBaixaECancelamento)
{
    Gera(82);
    Executa(QStringLiteral("UPDATE korva_fin.transacao_liquidacao SET liquidada = 1 WHERE id_transacao_liquidacao = 82"));
    // Turns a refusal into its text so it can be compared whole. A call that goes through returns
    // a text of its own, so the comparison fails with a readable reason.
    const auto erro = [](const std::function<void()>& chamada) -> QString {
        try {
            chamada();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QStringLiteral("(nada recusado)");
    };
    const QString recusa = QStringLiteral("Transação de liquidação 82 já liquidada.");
    EXPECT_EQ(erro([&] { TipoBaixa({900, 82, 1, Decimal::Parse(u"10"), Decimal::Parse(u"0"), {}, std::nullopt, {}}); }),
              recusa);
    EXPECT_EQ(erro([&] { Cancela(82); }), recusa);
    // Neither refused call may have had an effect: the header is still there and no kind was
    // added.
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("1"));
    EXPECT_EQ(Conta(QStringLiteral("transacao_tipo_baixa")), QStringLiteral("0"));
}

TEST_F(TransacaoLiquidacaoTeste, CancelaTiraTudoDaTransacaoAbertaEZeroNaoFazNada)
{
    Lista2(QStringLiteral("5001,5002"));
    // Generation leaves list 2 in place, so both transactions take the same two titles. Cancelling
    // one must therefore select by transaction and not by title, or 84 would lose its rows too.
    Gera(83);
    Gera(84);
    TipoBaixa({901, 83, 1, Decimal::Parse(u"10"), Decimal::Parse(u"0"), {}, std::nullopt, {}});
    TipoBaixa({902, 84, 1, Decimal::Parse(u"20"), Decimal::Parse(u"0"), {}, std::nullopt, {}});
    Executa(QStringLiteral("INSERT INTO korva_fin.transacao_recebimento (id_transacao_recebimento, id_transacao_tipo_baixa) "
                           "VALUES (1, 901), (2, 902)"));

    // Key 0 stands for no transaction, so cancelling it is accepted and both headers stay.
    Cancela(0);
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("2"));

    Cancela(83);
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(id_transacao_liquidacao::text, ',') FROM korva_fin.transacao_liquidacao")),
              QStringLiteral("84"));
    EXPECT_EQ(Titulos(83), QString());
    EXPECT_EQ(Titulos(84), QStringLiteral("5001/1000.00/1030.00/30.00/0.00 5002/500.00/500.00/0.00/0.00"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(id_transacao_tipo_baixa::text, ',') FROM korva_fin.transacao_tipo_baixa")),
              QStringLiteral("902"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(id_transacao_recebimento::text, ',') FROM korva_fin.transacao_recebimento")),
              QStringLiteral("2"));
    Cancela(83);  // already gone: nothing
}

TEST_F(TransacaoLiquidacaoTeste, JanelaAbreTransacaoNovaEAoFecharCancelaEEsvaziaLista99)
{
    Lista2(QStringLiteral("5001"));
    NaSessao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (99, 7)"));
    korva::liquidacao::TransacaoLiquidacaoAberta aberta;
    aberta.AbreNova(OrigemTeste());
    ASSERT_NE(aberta.Id(), 0);
    EXPECT_FALSE(aberta.Cancelamento());
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('/', codigo_empresa, codigo_empresa_local) FROM "
                                   "korva_fin.transacao_liquidacao WHERE id_transacao_liquidacao = %1").arg(aberta.Id())),
              QStringLiteral("0/1"));
    EXPECT_EQ(Titulos(aberta.Id()), QStringLiteral("5001/1000.00/1030.00/30.00/0.00"));

    // Closing without settling cancels the transaction that opening has already committed, so
    // header and title rows both go, the key returns to 0 and list 99 is emptied.
    aberta.Fecha();
    EXPECT_EQ(aberta.Id(), 0);
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("0"));
    EXPECT_EQ(Conta(QStringLiteral("transacao_titulo_receber")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva.clausula_in_dados WHERE chave = 99")), QStringLiteral("0"));
}

TEST_F(TransacaoLiquidacaoTeste, JanelaComGeracaoQueFalhaFicaSemIdESemLinhas)
{
    Lista2(QStringLiteral("5001"));
    Executa(QStringLiteral("ALTER TABLE korva_fin.transacao_titulo_receber ADD CONSTRAINT teste_recusa CHECK (valor_bruto < 900) NOT VALID"));
    korva::liquidacao::TransacaoLiquidacaoAberta aberta;
    // The title is refused after a key has been taken, so the object must drop that key. If it
    // kept it, it would claim a transaction that does not exist, and Fecha would try to cancel it.
    EXPECT_ANY_THROW(aberta.AbreNova(OrigemTeste()));
    Executa(QStringLiteral("ALTER TABLE korva_fin.transacao_titulo_receber DROP CONSTRAINT teste_recusa"));
    EXPECT_EQ(aberta.Id(), 0);
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("0"));
    EXPECT_EQ(Conta(QStringLiteral("transacao_titulo_receber")), QStringLiteral("0"));
    aberta.Fecha();  // nothing to undo
}

TEST_F(TransacaoLiquidacaoTeste, ModoCancelamentoUsaOEspelhoEFecharOCancela)
{
    Gera(85);
    korva::liquidacao::TransacaoLiquidacaoAberta aberta;
    // Adopts a transaction generated beforehand instead of creating one, and that is what sets the
    // cancellation mode. Closing then cancels 85 just as it would one opened by the window itself.
    aberta.UsaTransacao(85);
    EXPECT_TRUE(aberta.Cancelamento());
    EXPECT_EQ(aberta.Id(), 85);
    aberta.Fecha();
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("0"));
}
