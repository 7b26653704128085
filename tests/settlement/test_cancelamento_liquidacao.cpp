/*
 * Tests the cancellation of settled titles at three depths: the cancellation functions called
 * directly, the real windows with scripted answers, and a settlement posted by Efetiva and then
 * undone. CancelamentoTeste seeds its rows with SQL, JanelaCancelamentoTeste opens the windows on
 * those same rows, and CicloCancelamentoTeste posts its own transaction 900. An integral
 * cancellation deletes the settlement at once, while a partial one first copies it into an
 * unsettled mirror and leaves the model alone until the mirror is posted. Results are read from
 * the tables, so the tests show what is left as well as what is gone. Dialog answers must be
 * queued before the click that asks for them.
 */
#include "platform/core/Exceptions.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "platform/ui/data/DateEdit.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/settlement/CaixaCancelamento.h"
#include "src/settlement/CancelamentoLiquidacao.h"
#include "src/settlement/EfetivacaoLiquidacao.h"
#include "src/settlement/U_Cancelamento_Liquidacao_Titulo.h"
#include "src/settlement/U_Cancelamento_DetalhesLiquidacao.h"
#include "tests/receivables/TituloReceberFixture.h"

#include <functional>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace korva::liquidacao::cancelamento;

namespace {

// Records what the cash register was asked, and whether the transaction
// still stood then; writes a '-' row so that a rollback shows.
class CaixaGravada : public CaixaDoCancelamento {
public:
    // Must be set by a test that expects EscreveEstornos. An empty std::function throws when
    // called, and Falha does not catch that exception, so an unexpected call fails the test.
    std::function<QString()> transacaoExiste;
    QStringList chamadas;
    void Autentica(qint64 id) override { chamadas << QStringLiteral("autentica %1").arg(id); }
    void EscreveEstornos(qint64 id) override
    {
        // The count is taken at the moment of the call, which records the order: "antes:1" means
        // the transaction was still there when the reversal lines were written.
        chamadas << QStringLiteral("estornos %1 antes:%2").arg(id).arg(transacaoExiste());
        korva::BancoCompartilhado().Execute(
            QStringLiteral("INSERT INTO korva_fin.caixa_financeira (id_caixa_financeira, sequencial_conta_corrente, "
                           "valor, tipo, sequencial) VALUES (nextval('korva_fin.sq_caixa_financeira'), 10, 1, '-', 0)"));
    }
};

// Settled transaction 900 of titles 5001 and 5002 on account 10 (receipts
// 1030.00 and 500.00, bank movement 70 of the first), kinds 1 (bank) and 2
// (cheque, three receipts). Bank movement 80 from a bank return carries
// three receipts of titles 5003, 5004 and 5005.
class CancelamentoTeste : public teste_titulo_receber::TituloReceberFixture {
protected:
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.transacao_liquidacao, korva_fin.transacao_titulo_receber, korva_fin.transacao_tipo_baixa,
         korva_fin.transacao_recebimento, korva_fin.tipo_baixa, korva_fin.transacao_baixas_efetuadas,
         korva_fin.movimento_bancario, korva_fin.recebimento_titulo, korva_fin.caixa_financeira,
         korva_fin.extrato_bancario, korva_fin.extrato_bancario_item, korva_fin.credito_identificado,
         korva_fin.relac_abatimento_cobranca, korva_fin.instrucao_titulo, korva_fin.titulo_pagar_aprovacao CASCADE;
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES
    (1, 'Banco', 'B', 1), (2, 'Cheque', 'C', 1), (3, 'Encontro', 'CD', 1);
)SQL"));
        // The five titles start out as already received, with amount, date, type and user filled
        // in, so that a cancellation has something to clear.
        for (int t = 5001; t <= 5005; ++t)
            GravaTitulo(t, QStringLiteral("DATE '2024-05-01'"), QStringLiteral("DATE '2024-05-03'"),
                        QStringLiteral("valor_recebido = 1000, codigo_tipo_baixa = 1, usuario_baixa = 'POSTGRES'"));
        // The rows of transacao_baixas_efetuadas tie a settled title to its receipt and movement:
        // 941 leads from 901 to receipt 931 and movement 70, while 942 has no movement. Movement
        // 80 is worth 600, the sum of its receipts of 100, 200 and 300. The sequences are set to
        // 1000, so the first key a test draws is 1001, clear of the seeded ones.
        Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, usuario, data, codigo_empresa, codigo_empresa_local,
        sequencial_conta_corrente, data_baixa, codigo_indice, tc_valor, liquidada)
     VALUES (900, 'CAIXA01', TIMESTAMP '2024-05-03 09:00', 1, 1, 10, DATE '2024-05-03', 2, 5.5, 1);
INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao,
        sequencial_titulo_receber, valor_bruto, valor_liquido, acrescimo1, conta_acrescimo1, valor_liquidado,
        acrescimo1_dado)
     VALUES (901, 900, 5001, 1000, 1030, 30, 44, 1030, 30), (902, 900, 5002, 500, 500, 0, NULL, 500, 0);
INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, id_transacao_liquidacao, codigo_tipo_baixa, valor,
        valor_troco_cheque, observacao)
     VALUES (911, 900, 1, 1030, 0, 'banco'), (912, 900, 2, 500, 0, 'cheques');
INSERT INTO korva_fin.transacao_recebimento (id_transacao_recebimento, id_transacao_tipo_baixa, numero_cheque, valor,
        codigo_banco)
     VALUES (921, 912, '100', 200, 341), (922, 912, '101', 200, 341), (923, 912, '102', 100, 341);
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, documento,
        valor, codigo_historico, origem)
     VALUES (70, 10, DATE '2024-05-03', 'LIQ900', 1030, 5, 'L'), (80, 10, DATE '2024-05-04', 'RET1', 600, 6, 'R');
INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, valor_liquido, data)
     VALUES (931, 5001, 1000, DATE '2024-05-03'), (932, 5002, 1000, DATE '2024-05-03');
INSERT INTO korva_fin.transacao_baixas_efetuadas (id_transacao_baixas_efetuadas, id_transacao_titulo_receber,
        id_recebimento_fatura, sequencial_movimento_bancario)
     VALUES (941, 901, 931, 70), (942, 902, 932, NULL);
INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber,
        sequencial_movimento_bancario, data, valor_liquido)
     VALUES (951, 5003, 80, DATE '2024-05-04', 100), (952, 5004, 80, DATE '2024-05-04', 200),
            (953, 5005, 80, DATE '2024-05-04', 300);
SELECT setval('korva_fin.sq_transacao_liquidacao', 1000), setval('korva_fin.sq_transacao_tipo_baixa', 1000),
       setval('korva_fin.sq_transacao_titulo_receber', 1000), setval('korva_fin.sq_transacao_recebimento', 1000);
)SQL"));
    }

    // Returns the count as text. Joining several calls with + therefore puts digits side by side:
    // "000" means three empty tables.
    QString Conta(const QString& tabela, const QString& onde = QStringLiteral("true"))
    {
        return Valor(QStringLiteral("SELECT count(*) FROM korva_fin.%1 WHERE %2").arg(tabela, onde));
    }

    LinhaCancelamento Transacao900() const
    {
        LinhaCancelamento l;
        l.transacao = 900;
        l.dataBaixa = QDate(2024, 5, 3);
        return l;
    }

    // The rows share movement 80 and differ in the title, so successive cancellations take parts
    // out of one movement.
    static LinhaCancelamento Retorno(qint64 titulo)
    {
        LinhaCancelamento l;
        l.tipo = QLatin1Char('R');
        l.movimentoBancario = 80;
        l.tituloReceber = titulo;
        return l;
    }

    // The box the window shows for a failed cancellation.
    static QString Falha(const std::function<void()>& acao)
    {
        // A deliberate stop carries its text in a field, other platform errors in Message(). Other
        // exception types pass through and fail the test. The marker returned at the end tells
        // success from an error whose message is empty.
        try {
            acao();
        } catch (const CancelamentoInterrompido& parada) {
            return parada.texto;
        } catch (const platform::Exception& e) {
            return e.Message();
        }
        return QStringLiteral("<sem erro>");
    }

    CaixaGravada caixa_;
};

}  // namespace

TEST(CancelamentoBotoes, RegrasPorModoDireitoFechamentoECompensacao)
{
    LinhaCancelamento aberta;
    LinhaCancelamento fechada;
    fechada.caixaFechado = true;
    // The partial button needs the most: the right, a settlement row, an open register and no
    // offset. The integral one also accepts an offset, and a bank return even when the register is
    // closed. The detail button shows for an offset alone. A null row stands for an empty list and
    // turns the three off.
    struct Caso {
        const char* nome;
        bool direito, retorno, listadoSemRetorno;
        const LinhaCancelamento* linha;
        bool compensacao;
        bool parcial, integral, detalhe;
    } casos[] = {
        {"sem direito", false, false, true, &aberta, false, false, false, false},
        {"sem direito retorno", false, true, false, &aberta, false, false, false, false},
        {"aberta", true, false, true, &aberta, false, true, true, false},
        {"caixa fechado", true, false, true, &fechada, false, false, false, false},
        {"compensacao", true, false, true, &aberta, true, false, true, true},
        {"retorno", true, true, false, &aberta, false, false, true, false},
        {"retorno com caixa fechado", true, true, false, &fechada, false, false, true, false},
        {"lista vazia", true, false, true, nullptr, false, false, false, false},
        {"lista vazia retorno", true, true, false, nullptr, false, false, false, false},
    };
    for (const Caso& c : casos) {
        const Botoes b = EstadoBotoes(c.direito, c.retorno, c.listadoSemRetorno, c.linha, c.compensacao);
        EXPECT_EQ(b.parcial, c.parcial) << c.nome;
        EXPECT_EQ(b.integral, c.integral) << c.nome;
        EXPECT_EQ(b.detalhe, c.detalhe) << c.nome;
    }
}

TEST_F(CancelamentoTeste, EspelhoCopiaTitulosTiposERecebimentosComCabecalhoDoModelo)
{
    // The national currency is 1 while the model uses index 2 at 5.50; the mirror is expected to
    // keep the model's index and rate.
    Executa(QStringLiteral("UPDATE korva.config_korva SET moeda_nacional = 1"));
    // The pair gives the mirror its company and local company. The model has company 1, so the 0
    // expected first in the header shows that the value comes from this argument and not from the
    // copy.
    const qint64 espelho = CriaEspelho(900, {0, 1});
    // A wrong key would make the queries below compare nothing useful, so the test ends here if
    // the key did not come from the sequence.
    ASSERT_GT(espelho, 1000);
    // concat_ws leaves out nulls, so the 0 for the settled flag is a stored 0. The last field,
    // 900, is the link back to the model.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('/', codigo_empresa, codigo_empresa_local, sequencial_conta_corrente, "
                                   "data_baixa::date, codigo_indice, tc_valor::numeric(6,2), liquidada, "
                                   "id_transacao_liquidacao_modelo) FROM korva_fin.transacao_liquidacao "
                                   "WHERE id_transacao_liquidacao = %1").arg(espelho)),
              QStringLiteral("0/1/10/2024-05-03/2/5.50/0/900"));
    // What was asked is copied, what was settled is not: 5001 keeps its addition of 30.00 on
    // account 44, while the settled amount 1030 and the given addition 30 start again at 0.00.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(concat_ws('/', sequencial_titulo_receber, valor_bruto, valor_liquido, "
                                   "acrescimo1, coalesce(conta_acrescimo1, 0), valor_liquidado, acrescimo1_dado), ' ' "
                                   "ORDER BY sequencial_titulo_receber) FROM korva_fin.transacao_titulo_receber "
                                   "WHERE id_transacao_liquidacao = %1").arg(espelho)),
              QStringLiteral("5001/1000.00/1030.00/30.00/44/0.00/0.00 5002/500.00/500.00/0.00/0/0.00/0.00"));
    // The cheques are looked up through the mirror's own type rows, so they must have been
    // attached to the new keys. Type 1 has no receipts; its inner query gives null and concat_ws
    // drops it.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(concat_ws('/', b.codigo_tipo_baixa, b.valor, b.observacao, "
                                   "(SELECT string_agg(r.numero_cheque || ':' || r.valor, ',' ORDER BY r.numero_cheque) "
                                   "FROM korva_fin.transacao_recebimento r WHERE r.id_transacao_tipo_baixa = "
                                   "b.id_transacao_tipo_baixa)), ' ' ORDER BY b.codigo_tipo_baixa) "
                                   "FROM korva_fin.transacao_tipo_baixa b WHERE b.id_transacao_liquidacao = %1")
                          .arg(espelho)),
              QStringLiteral("1/1030.00/banco 2/500.00/cheques/100:200.00,101:200.00,102:100.00"));
    // The model is untouched.
    EXPECT_EQ(Conta(QStringLiteral("transacao_recebimento"), QStringLiteral("id_transacao_tipo_baixa = 912")),
              QStringLiteral("3"));
}

TEST_F(CancelamentoTeste, FalhaNaCopiaDeUmRecebimentoNaoDeixaEspelho)
{
    // NOT VALID leaves existing rows unchecked, so the model may keep cheque 102 while its copy is
    // refused. One of the three receipts fails, and what the copy had written until then has to go
    // with it.
    Executa(QStringLiteral("ALTER TABLE korva_fin.transacao_recebimento ADD CONSTRAINT teste_recusa "
                           "CHECK (numero_cheque <> '102') NOT VALID"));
    EXPECT_ANY_THROW(CriaEspelho(900, {1, 1}));
    // SetUp empties tables but does not take constraints off them, so this one has to be dropped
    // here or later tests would meet it.
    Executa(QStringLiteral("ALTER TABLE korva_fin.transacao_recebimento DROP CONSTRAINT teste_recusa"));
    // The counts 1, 2, 2 and 3 are those of the seeded model, so no row of a mirror remains.
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("1"));
    EXPECT_EQ(Conta(QStringLiteral("transacao_titulo_receber")), QStringLiteral("2"));
    EXPECT_EQ(Conta(QStringLiteral("transacao_tipo_baixa")), QStringLiteral("2"));
    EXPECT_EQ(Conta(QStringLiteral("transacao_recebimento")), QStringLiteral("3"));
}

TEST_F(CancelamentoTeste, Lista2RecebeOsTitulosDaTransacao)
{
    PreparaLista2(900);
    // The titles of a transaction are handed over through korva.clausula_in under key 2. The list
    // is read with korva::sql::Valor and not with the fixture's own Valor.
    const QVariant lista = korva::sql::Valor(QStringLiteral(
        "SELECT string_agg(numero::text, ',' ORDER BY numero) FROM korva.clausula_in WHERE chave = 2"));
    EXPECT_EQ(lista.toString(), QStringLiteral("5001,5002"));
}

TEST_F(CancelamentoTeste, RetornoMantemOMovimentoComOsOutrosEOUltimoApagaO)
{
    // Receipt 951 of title 5003 is tied by row 62 to instruction 61, and approval 63 of a payable
    // title hangs on the same instruction. Cancelling the receipt has to remove the three.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, sequencial_retorno)
     VALUES (61, 5003, 7);
INSERT INTO korva_fin.relac_abatimento_cobranca (id_relac_abatimento_cobranca, id_recebimento_titulo,
        sequencial_instrucao_receber) VALUES (62, 951, 61);
INSERT INTO korva_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, sequencial_instrucao_receber)
     VALUES (63, 'A', 61);
)SQL"));
    const Configuracao config;
    // Takes receipt 951 of 100 out of the movement: 600 - 100 = 500, and the movement stays
    // because two receipts still use it.
    CancelaIntegral(Retorno(5003), true, config, caixa_);
    EXPECT_EQ(Valor(QStringLiteral("SELECT valor FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 80")),
              QStringLiteral("500.00"));
    // concat_ws skips nulls, so a bare "0.00" proves that type, date and user were cleared and
    // that the amount became zero and not null.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('/', valor_recebido, codigo_tipo_baixa, data_baixa, usuario_baixa) "
                                   "FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 5003")),
              QStringLiteral("0.00"));
    EXPECT_EQ(Conta(QStringLiteral("relac_abatimento_cobranca")) + Conta(QStringLiteral("instrucao_titulo")) +
                  Conta(QStringLiteral("titulo_pagar_aprovacao")),
              QStringLiteral("000"));

    // These two take out 200 and 300. No receipt is left after the second, and then the movement
    // itself is deleted instead of staying at zero.
    CancelaIntegral(Retorno(5004), true, config, caixa_);
    CancelaIntegral(Retorno(5005), true, config, caixa_);
    EXPECT_EQ(Conta(QStringLiteral("movimento_bancario"), QStringLiteral("sequencial_movimento_bancario = 80")),
              QStringLiteral("0"));
    EXPECT_EQ(Conta(QStringLiteral("recebimento_titulo")), QStringLiteral("0"));
    EXPECT_TRUE(caixa_.chamadas.isEmpty());
}

TEST_F(CancelamentoTeste, RetornoDeIdentificacaoDeCreditoOuTesteQueFalhaNaoCancelaNada)
{
    // Marks receipt 952, the one of title 5004, as made by a credit identification. Such a receipt
    // has to be cancelled where it was made.
    Executa(QStringLiteral("INSERT INTO korva_fin.credito_identificado (id_credito_identificado, "
                           "sequencial_credito_indefinido, id_recebimento_titulo) VALUES (1, 1, 952)"));
    EXPECT_EQ(Falha([&] { CancelaIntegral(Retorno(5004), true, {}, caixa_); }),
              QStringLiteral("Problemas ao cancelar a liquidação.\rEsse Titulo foi Liquidado pela Tela de Identificação "
                             "de Crédito!\rPor favor efetuar o cancelamento da liquidação na tela que originou a "
                             "Baixa(Identificação de Crédito)."));
    // A title the boleto web service settled skips the test.
    Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET tipo_remessa = 'PA' WHERE sequencial_titulo_receber = 5004"));
    EXPECT_EQ(RetornaTipoRemessa(5004), QStringLiteral("PA"));
    Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET tipo_remessa = NULL WHERE sequencial_titulo_receber = 5004"));

    // The test cannot be answered: the cancellation stops.
    Executa(QStringLiteral("DELETE FROM korva_fin.credito_identificado; "
                           "ALTER TABLE korva_fin.credito_identificado RENAME TO credito_identificado_fora"));
    // With the table renamed the test's query fails. The failure has to stop the cancellation;
    // read as "no identification found", it would let the receipt be deleted.
    EXPECT_NE(Falha([&] { CancelaIntegral(Retorno(5003), true, {}, caixa_); }), QStringLiteral("<sem erro>"));
    Executa(QStringLiteral("ALTER TABLE korva_fin.credito_identificado_fora RENAME TO credito_identificado"));
    // Three receipts and a movement still at 600.00 show that neither of the two refused attempts
    // left anything behind.
    EXPECT_EQ(Conta(QStringLiteral("recebimento_titulo")), QStringLiteral("3"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT valor FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 80")),
              QStringLiteral("600.00"));
}

TEST_F(CancelamentoTeste, PlugBoletoDispensaOTesteDeIdentificacao)
{
    Executa(QStringLiteral("INSERT INTO korva_fin.credito_identificado (id_credito_identificado, "
                           "sequencial_credito_indefinido, id_recebimento_titulo) VALUES (1, 1, 952); "
                           "UPDATE korva_fin.titulo_receber SET tipo_remessa = 'PA' WHERE sequencial_titulo_receber = 5004"));
    // Receipt 952 is identified, which stops the cancellation in the test before this one. With
    // the remittance type 'PA' on the title it goes through.
    CancelaIntegral(Retorno(5004), true, {}, caixa_);
    EXPECT_EQ(Conta(QStringLiteral("recebimento_titulo"), QStringLiteral("sequencial_titulo_receber = 5004")),
              QStringLiteral("0"));
}

TEST_F(CancelamentoTeste, TransacaoComCaixaEscreveEstornosAntesDaReversaoEDesfazTudo)
{
    // Counts transaction 900 when the register is called. The reversal lines have to be written
    // before the transaction is undone, while its rows can still be read.
    caixa_.transacaoExiste = [&] { return Conta(QStringLiteral("transacao_liquidacao"), QStringLiteral("id_transacao_liquidacao = 900")); };
    Configuracao config;
    config.utilizaCaixaFinanceira = true;
    config.empresaLocal = 1;
    CancelaIntegral(Transacao900(), false, config, caixa_);
    EXPECT_EQ(caixa_.chamadas, QStringList{QStringLiteral("estornos 900 antes:1")});
    // The register row outlives the cancellation: it is the record of the reversal, while the
    // settlement it refers to is deleted below.
    EXPECT_EQ(Conta(QStringLiteral("caixa_financeira"), QStringLiteral("tipo = '-'")), QStringLiteral("1"));
    // These tables held rows of transaction 900 alone, so they must now be empty.
    for (const char* tabela : {"transacao_liquidacao", "transacao_titulo_receber", "transacao_tipo_baixa",
                               "transacao_recebimento", "transacao_baixas_efetuadas", "recebimento_fatura"})
        EXPECT_EQ(Conta(QString::fromLatin1(tabela)), QStringLiteral("0")) << tabela;
    // Movement 70 belonged to this settlement and goes with it; the filter leaves bank-return
    // movement 80 out of the question.
    EXPECT_EQ(Conta(QStringLiteral("movimento_bancario"), QStringLiteral("sequencial_movimento_bancario = 70")),
              QStringLiteral("0"));
    // Back to nothing received: 0.00, not an empty amount.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(concat_ws('/', sequencial_titulo_receber, "
                                   "coalesce(valor_recebido::text, 'nulo'), coalesce(data_baixa::text, '-'), "
                                   "coalesce(codigo_tipo_baixa, 0)), ' ' "
                                   "ORDER BY sequencial_titulo_receber) FROM korva_fin.titulo_receber "
                                   "WHERE sequencial_titulo_receber IN (5001, 5002)")),
              QStringLiteral("5001/0.00/-/0 5002/0.00/-/0"));
}

TEST_F(CancelamentoTeste, CaixaDesligadoNaoEscreveNemAutentica)
{
    // The default configuration has register and authentication off. The settlement is undone all
    // the same, without a call to the register.
    CancelaIntegral(Transacao900(), false, {}, caixa_);
    EXPECT_TRUE(caixa_.chamadas.isEmpty());
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("0"));
}

TEST_F(CancelamentoTeste, ExtratoConciliadoParaAntesDeEscrever)
{
    // Both statements hold an item that matches movement 70 in history, amount and document. They
    // differ in the state: 'A' for statement 1 and 'C', reconciled, for statement 2.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.extrato_bancario (id_extrato_bancario, sequencial_conta_corrente, data_movimento, situacao)
     VALUES (1, 10, DATE '2024-05-03', 'A'), (2, 10, DATE '2024-05-03', 'C');
INSERT INTO korva_fin.extrato_bancario_item (id_extrato_bancario_item, id_extrato_bancario, codigo_historico, valor, documento)
     VALUES (1, 1, 5, 1030, 'LIQ900'), (2, 2, 5, 1030, 'LIQ900');
)SQL"));
    Configuracao config;
    config.utilizaCaixaFinanceira = true;
    // The message gives the account by its number 12345 and not by its key 10, and the date as
    // day, month and year.
    EXPECT_EQ(Falha([&] { CancelaIntegral(Transacao900(), false, config, caixa_); }),
              QStringLiteral("Existem Documento(s) lançado(s) em Extrato Bancário conciliado(s) na data 03/05/2024 "
                             "para a conta 12345.\rDesfaça a Conciliação do Extrato Bancário para continuar."));
    // The register is on, yet it was not asked for anything: the statement is checked first, so no
    // reversal line has to be taken back.
    EXPECT_TRUE(caixa_.chamadas.isEmpty());
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("1"));

    // Only a reconciled statement stops it.
    Executa(QStringLiteral("UPDATE korva_fin.extrato_bancario SET situacao = 'A' WHERE id_extrato_bancario = 2"));
    EXPECT_FALSE(VerificaExtratoConciliado(900).has_value());
}

TEST_F(CancelamentoTeste, FalhaNaReversaoDesfazAsLinhasDoCaixa)
{
    // Just the number of calls matters here, so the answer is a placeholder; the function must
    // still be set for the call to work.
    caixa_.transacaoExiste = [] { return QStringLiteral("?"); };
    // A title that no longer may be opened makes the server refuse.
    Executa(QStringLiteral("ALTER TABLE korva_fin.titulo_receber ADD CONSTRAINT teste_recusa "
                           "CHECK (data_baixa IS NOT NULL) NOT VALID"));
    // The constraint above refuses an empty settlement date, which is what reopening a title
    // writes. The failure thus comes after the register has done its part.
    Configuracao config;
    config.utilizaCaixaFinanceira = true;
    EXPECT_NE(Falha([&] { CancelaIntegral(Transacao900(), false, config, caixa_); }), QStringLiteral("<sem erro>"));
    Executa(QStringLiteral("ALTER TABLE korva_fin.titulo_receber DROP CONSTRAINT teste_recusa"));
    // The register was called and wrote its '-' row, so the empty table checked next shows a
    // rollback and not a row that was never written.
    EXPECT_EQ(caixa_.chamadas.size(), 1);
    EXPECT_EQ(Conta(QStringLiteral("caixa_financeira")), QStringLiteral("0"));
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("1"));
}

TEST_F(CancelamentoTeste, CompensacaoEMensagem)
{
    EXPECT_FALSE(VerificaCompensacao(900));
    // Type 3 is of kind 'CD'. Changing one of the two types of the transaction is enough to make
    // it an offset.
    Executa(QStringLiteral("UPDATE korva_fin.transacao_tipo_baixa SET codigo_tipo_baixa = 3 WHERE id_transacao_tipo_baixa = 911"));
    EXPECT_TRUE(VerificaCompensacao(900));
    EXPECT_EQ(MensagemFalha(QStringLiteral("x")), QStringLiteral("Problemas ao cancelar a liquidação.\rx"));
}

namespace {

// The real window on the same rows, its questions answered by a script.
class JanelaCancelamentoTeste : public CancelamentoTeste {
protected:
    void SetUp() override
    {
        CancelamentoTeste::SetUp();
        // Gives the right to cancel and turns register and authentication off, so that a window
        // opens with known settings. A test that needs others changes them itself.
        Executa(QStringLiteral("UPDATE korva_rh.funcionario SET cancelar_liquidacao = 1; "
                               "UPDATE korva.config_korva SET utiliza_caixa_financeira = 0, "
                               "autentica_documento_liquidacao = 0"));
        // The hook takes the place of the detail window and notes the two keys together with
        // TransacaoCancelada(), so a test can see that the window already knew which transaction
        // was being cancelled.
        TF_Cancelamento_Liquidacao_Titulo::RegistraDetalhe(
            [this](TF_Cancelamento_Liquidacao_Titulo& janela, qint64 espelho, qint64 cancelada) {
                aberto_ << QStringLiteral("%1<-%2 em cancelamento:%3").arg(espelho).arg(cancelada)
                               .arg(janela.TransacaoCancelada());
            });
    }

    void TearDown() override
    {
        // Deleting a null pointer does nothing, so a test that closed its window early just has to
        // set janela_ to null. The hook is cleared next because it holds this fixture's address
        // and is static, so it would outlive the fixture.
        delete janela_;
        TF_Cancelamento_Liquidacao_Titulo::RegistraDetalhe({});
        CancelamentoTeste::TearDown();
    }

    // Opened, then listed for account 12345 from 01/05/2024.
    TF_Cancelamento_Liquidacao_Titulo& Abre()
    {
        // The exit handler is called by hand, since a value set from code does not move the focus.
        // It has to come before the list is run, because it turns the number typed into the
        // account that the list uses.
        janela_ = platform::ui::CreateForm<TF_Cancelamento_Liquidacao_Titulo>(nullptr);
        janela_->Show();
        janela_->E_Caixa->SetValue(12345);
        janela_->E_CaixaExit();
        janela_->DataInicial->SetDate(QDate(2024, 5, 1));
        janela_->b_executaClick();
        return *janela_;
    }

    platform::ui::testing::ScriptedDialogs dialogos_;
    TF_Cancelamento_Liquidacao_Titulo* janela_ = nullptr;
    QStringList aberto_;
};

}  // namespace

TEST_F(JanelaCancelamentoTeste, ListaECancelaPorInteiroComConfirmacao)
{
    auto& j = Abre();
    EXPECT_EQ(j.L_Caixa->text(), QStringLiteral("Itaú Movimento"));
    EXPECT_EQ(j.E_Caixa->text(), QStringLiteral("12345"));  // an account number, no thousands
    ASSERT_FALSE(j.Q_Transacao->IsEmpty());
    EXPECT_EQ(j.Q_Transacao->FieldByName("ID_TRANSACAO_LIQUIDACAO")->AsString(), QStringLiteral("900"));
    EXPECT_EQ(j.Q_Transacao->FieldByName("QUANTIDADE_TITULO")->AsString(), QStringLiteral("2"));
    // 1030.00 + 500.00 = 1530.00, shown with the point for thousands and the comma for decimals.
    EXPECT_EQ(j.L_TotalLiquido->text(), QStringLiteral("1.530,00"));
    EXPECT_TRUE(j.b_CancelamentoIntegral->isEnabled());
    EXPECT_TRUE(j.b_CancelamentoParcial->isEnabled());
    EXPECT_FALSE(j.b_DetalhesLiquidacao->isVisible());

    // The first click is answered No and must leave the transaction alone; the second one asks the
    // same question afresh.
    dialogos_->Answer(platform::ui::mrNo);
    j.b_CancelamentoIntegralClick();
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("1"));

    dialogos_->Answer(platform::ui::mrYes);
    j.b_CancelamentoIntegralClick();
    EXPECT_EQ(dialogos_->Texts(), (QStringList{QStringLiteral("Confirma o cancelamento?"),
                                               QStringLiteral("Confirma o cancelamento?")}));
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("0"));
    // The list was read again after the cancellation. With no row left the buttons follow the rule
    // for an empty list.
    EXPECT_TRUE(j.Q_Transacao->IsEmpty());
    EXPECT_FALSE(j.b_CancelamentoIntegral->isEnabled());
    EXPECT_FALSE(j.b_CancelamentoParcial->isEnabled());
}

TEST_F(JanelaCancelamentoTeste, SemDireitoOuCaixaFechadoNaoCancela)
{
    // A filled id_caixa_fechamento marks the transaction as belonging to a closed register; the
    // right to cancel is still there, so the closing alone turns the buttons off.
    Executa(QStringLiteral("UPDATE korva_fin.transacao_liquidacao SET id_caixa_fechamento = 1"));
    auto& j = Abre();
    EXPECT_FALSE(j.b_CancelamentoIntegral->isEnabled());
    EXPECT_FALSE(j.b_CancelamentoParcial->isEnabled());
    // The pointer is set to null because Abre() overwrites it and TearDown deletes whatever it
    // holds.
    delete janela_;
    janela_ = nullptr;

    // Now the other way round: register open, right taken away. A new window is opened after the
    // change to take it up.
    Executa(QStringLiteral("UPDATE korva_fin.transacao_liquidacao SET id_caixa_fechamento = NULL; "
                           "UPDATE korva_rh.funcionario SET cancelar_liquidacao = 0"));
    auto& semDireito = Abre();
    EXPECT_FALSE(semDireito.b_CancelamentoIntegral->isEnabled());
    EXPECT_FALSE(semDireito.b_CancelamentoParcial->isEnabled());
}

TEST_F(JanelaCancelamentoTeste, CompensacaoSoPorInteiroEComDetalhe)
{
    // Type 1 becomes type 3, of kind 'CD', so the transaction counts as an offset. An offset can
    // be undone as a whole but not in part.
    Executa(QStringLiteral("UPDATE korva_fin.transacao_tipo_baixa SET codigo_tipo_baixa = 3 WHERE id_transacao_tipo_baixa = 911"));
    auto& j = Abre();
    EXPECT_TRUE(j.b_CancelamentoIntegral->isEnabled());
    EXPECT_FALSE(j.b_CancelamentoParcial->isEnabled());
    EXPECT_TRUE(j.b_DetalhesLiquidacao->isVisible());
}

TEST_F(JanelaCancelamentoTeste, FalhaMostraProblemasENaoEscreve)
{
    // One reconciled statement with an item that matches movement 70 is enough to stop the
    // cancellation.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.extrato_bancario (id_extrato_bancario, sequencial_conta_corrente, data_movimento, situacao)
     VALUES (2, 10, DATE '2024-05-03', 'C');
INSERT INTO korva_fin.extrato_bancario_item (id_extrato_bancario_item, id_extrato_bancario, codigo_historico, valor, documento)
     VALUES (2, 2, 5, 1030, 'LIQ900');
)SQL"));
    auto& j = Abre();
    dialogos_->Answer(platform::ui::mrYes);
    j.b_CancelamentoIntegralClick();
    // The statement's own box, then the failure of the stop.
    ASSERT_EQ(dialogos_->Shown().size(), 3u);
    // Box 0 is the confirmation, so the statement's box is at 1 and the failure at 2.
    const auto& extrato = dialogos_->Shown().at(1);
    EXPECT_EQ(extrato.caption, QStringLiteral(".:: Extrato Bancário Conciliado ::."));
    EXPECT_EQ(extrato.type, platform::ui::mtError);
    EXPECT_EQ(extrato.text,
              QStringLiteral("Existem Documento(s) lançado(s) em Extrato Bancário conciliado(s) na data 03/05/2024 para "
                             "a conta 12345.\rDesfaça a Conciliação do Extrato Bancário para continuar."));
    // The reason was already shown in the box before, so the last one says just that the operation
    // was interrupted. A direct call to CancelaIntegral reports the statement's text itself, as
    // the test without a window shows.
    EXPECT_EQ(dialogos_->Shown().at(2).text, QStringLiteral("Problemas ao cancelar a liquidação.\rOperação interrompida."));
    EXPECT_EQ(dialogos_->Shown().at(2).type, platform::ui::mtError);
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("1"));
}

// A settlement posted by bank through the posting itself: its receipts name
// the movement it made, so once that movement is in a reconciled statement
// the cancellation stops with the statement's box and deletes nothing.
TEST_F(JanelaCancelamentoTeste, LiquidacaoPostadaPorBancoEmExtratoConciliadoNaoCancela)
{
    // A title that is still open, since the settlement below has to be made by the posting and not
    // by seeded rows.
    GravaTitulo(5006, QStringLiteral("DATE '2024-06-01'"));
    // The header is written unsettled, and the bank receipt names account 10, history 5 and
    // document LIQ960. The movement that the posting makes can then be matched with a statement
    // item of the same values.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, usuario, data, codigo_empresa, codigo_empresa_local,
        data_baixa, codigo_indice, tc_valor, liquidada)
     VALUES (960, 'CAIXA01', TIMESTAMP '2024-05-10 09:00', 1, 1, DATE '2024-05-10', 1, 1, 0);
INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao,
        sequencial_titulo_receber, valor_bruto, valor_liquido) VALUES (961, 960, 5006, 1000, 1000);
INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, id_transacao_liquidacao, codigo_tipo_baixa, valor)
     VALUES (962, 960, 1, 1000);
INSERT INTO korva_fin.transacao_recebimento (id_transacao_recebimento, id_transacao_tipo_baixa, sequencial_conta_corrente,
        codigo_historico_bancario, documento, valor) VALUES (963, 962, 10, 5, 'LIQ960', 1000);
)SQL"));
    korva::liquidacao::PedidoEfetivacao pedido;
    pedido.cabecalho = {960, 10, QDate(2024, 5, 10), 1, platform::Decimal::Parse(u"1")};
    pedido.empresa = 1;
    pedido.tipoAtual = QStringLiteral("B");
    // Has to run before the statement is inserted: the posting creates the movement, and the
    // reconciled item then finds it by history, amount and document.
    korva::liquidacao::Efetiva(pedido, nullptr);
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.extrato_bancario (id_extrato_bancario, sequencial_conta_corrente, data_movimento, situacao)
     VALUES (3, 10, DATE '2024-05-10', 'C');
INSERT INTO korva_fin.extrato_bancario_item (id_extrato_bancario_item, id_extrato_bancario, codigo_historico, valor, documento)
     VALUES (3, 3, 5, 1000, 'LIQ960');
)SQL"));
    // Four facts in one line: settled flag, number of movements, number of receipts and the
    // title's settlement date. The same query runs before and after the click, so equal text means
    // that nothing was deleted. The word 'aberto' stands in for an empty date, which concat_ws
    // would drop.
    const QString postado = QStringLiteral(
        "SELECT concat_ws(' ', (SELECT liquidada FROM korva_fin.transacao_liquidacao WHERE id_transacao_liquidacao = 960), "
        "(SELECT count(*) FROM korva_fin.movimento_bancario WHERE documento = 'LIQ960'), "
        "(SELECT count(*) FROM korva_fin.recebimento_fatura WHERE sequencial_titulo_receber = 5006), "
        "(SELECT coalesce(data_baixa::date::text, 'aberto') FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 5006))");
    EXPECT_EQ(Valor(postado), QStringLiteral("1 1 1 2024-05-10"));

    auto& j = Abre();
    // The list also holds transaction 900, so the window must be put on 960 first. The test ends
    // here if that fails, because the click would then cancel the wrong row.
    ASSERT_TRUE(j.Q_Transacao->Locate(QStringLiteral("ID_TRANSACAO_LIQUIDACAO"), QStringLiteral("960")));
    ASSERT_TRUE(j.b_CancelamentoIntegral->isEnabled());
    dialogos_->Answer(platform::ui::mrYes);
    j.b_CancelamentoIntegralClick();
    // At least two boxes are needed before index 1 is read; the first is the confirmation.
    ASSERT_GE(dialogos_->Shown().size(), 2u);
    const auto& extrato = dialogos_->Shown().at(1);
    EXPECT_EQ(extrato.caption, QStringLiteral(".:: Extrato Bancário Conciliado ::."));
    EXPECT_EQ(extrato.type, platform::ui::mtError);
    EXPECT_EQ(extrato.text,
              QStringLiteral("Existem Documento(s) lançado(s) em Extrato Bancário conciliado(s) na data 10/05/2024 para "
                             "a conta 12345.\rDesfaça a Conciliação do Extrato Bancário para continuar."));
    EXPECT_EQ(Valor(postado), QStringLiteral("1 1 1 2024-05-10"));
}

TEST_F(JanelaCancelamentoTeste, ParcialFazOEspelhoEAbreODetalhe)
{
    auto& j = Abre();
    dialogos_->Answer(platform::ui::mrYes);
    j.b_CancelamentoParcialClick();
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Deseja iniciar o processo de cancelamento?")});
    ASSERT_EQ(aberto_.size(), 1);
    // 1001 is the first key after the sequence value of 1000 set in SetUp, so one mirror was made.
    // The last part shows that TransacaoCancelada() already gave 900 when the detail was opened.
    EXPECT_EQ(aberto_.at(0), QStringLiteral("1001<-900 em cancelamento:900"));
    EXPECT_EQ(Conta(QStringLiteral("transacao_titulo_receber"), QStringLiteral("id_transacao_liquidacao = 1001")),
              QStringLiteral("2"));
    // The partial cancellation also leaves the titles of the transaction in list 2.
    EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT string_agg(numero::text, ',' ORDER BY numero) "
                                               "FROM korva.clausula_in WHERE chave = 2")).toString(),
              QStringLiteral("5001,5002"));
}

TEST_F(JanelaCancelamentoTeste, ParcialComFalhaNaCopiaNaoAbreJanelaNemDeixaEspelho)
{
    Executa(QStringLiteral("ALTER TABLE korva_fin.transacao_recebimento ADD CONSTRAINT teste_recusa "
                           "CHECK (numero_cheque <> '102') NOT VALID"));
    auto& j = Abre();
    dialogos_->Answer(platform::ui::mrYes);
    // Unlike the integral cancellation, which turns a failure into a box, the partial click lets
    // the exception out. It has to come before the detail is opened, or the user would work on an
    // incomplete mirror.
    EXPECT_ANY_THROW(j.b_CancelamentoParcialClick());
    Executa(QStringLiteral("ALTER TABLE korva_fin.transacao_recebimento DROP CONSTRAINT teste_recusa"));
    EXPECT_TRUE(aberto_.isEmpty());
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("1"));
    EXPECT_EQ(Conta(QStringLiteral("transacao_recebimento")), QStringLiteral("3"));
}

TEST_F(JanelaCancelamentoTeste, RetornoBancarioListaOsRecebimentosECancelaUm)
{
    auto& j = Abre();
    j.CheckBox2->setChecked(true);
    // setChecked alone does not run the window's click handler, so it is called by hand. It
    // unchecks the other box, which keeps the two modes exclusive.
    j.CheckBoxClick(j.CheckBox2);
    EXPECT_FALSE(j.CheckBox1->isChecked());
    // Account 0 lifts the account filter, so receipts are listed whatever their account.
    j.E_Caixa->SetValue(0);
    j.E_CaixaExit();
    j.b_executaClick();
    ASSERT_FALSE(j.Q_Transacao->IsEmpty());
    EXPECT_EQ(j.Q_Transacao->RecordCount(), 3);
    // In this mode a row stands for a receipt and not for a transaction. Its key is the letter T
    // followed by the title's number.
    EXPECT_EQ(j.Q_Transacao->FieldByName("ID_TRANSACAO_LIQUIDACAO")->AsString(), QStringLiteral("T5003"));
    EXPECT_FALSE(j.b_CancelamentoParcial->isEnabled());
    EXPECT_TRUE(j.b_CancelamentoIntegral->isEnabled());
    dialogos_->Answer(platform::ui::mrYes);
    // Acts on the current row, T5003: its receipt of 100 leaves the movement at 600 - 100 = 500,
    // and the list read again has one row fewer.
    j.b_CancelamentoIntegralClick();
    EXPECT_EQ(j.Q_Transacao->RecordCount(), 2);
    EXPECT_EQ(Valor(QStringLiteral("SELECT valor FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 80")),
              QStringLiteral("500.00"));
}

TEST_F(JanelaCancelamentoTeste, DetalheDaCompensacaoMostraReceberEPagar)
{
    // Transaction 900 is joined to payment 77, which paid title 88 in two rows of 150 and 250.
    Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.titulo_pagar, korva_fin.transacao_titulo_pagar CASCADE;
UPDATE korva_fin.transacao_tipo_baixa SET codigo_tipo_baixa = 3 WHERE id_transacao_tipo_baixa = 911;
INSERT INTO korva_fin.transacao_receber_pagar (id_transacao_liquidacao, id_transacao_pagamento) VALUES (900, 77);
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, valor, codigo_indice) VALUES (88, 'P88', 400, 1);
INSERT INTO korva_fin.transacao_titulo_pagar (id_transacao_titulo_pagar, id_transacao_pagamento, sequencial_titulo_pagar,
        valor_liquido) VALUES (1, 77, 88, 150), (2, 77, 88, 250);
)SQL"));
    std::unique_ptr<TF_Cancelamento_DetalhesLiquidacao> janela(
        platform::ui::CreateForm<TF_Cancelamento_DetalhesLiquidacao>(nullptr));
    auto& detalhes = *janela;
    // The key has to be set before Show(), which fills the lists with it.
    detalhes.idTransacaoLiquidacao = 900;
    detalhes.Show();
    // The receivable side adds up receipts 931 and 932, at 1000 each. The settled amounts 1030 and
    // 500 would give 1.530,00 instead.
    EXPECT_EQ(detalhes.Q_DetalhesReceber->RecordCount(), 2);
    // 5001's receipt 931 went through the offset; 5002's too.
    EXPECT_EQ(detalhes.L_SomaReceber->text(), QStringLiteral("2.000,00"));
    // The two payment rows of title 88 are gathered into one line of 150 + 250 = 400.
    EXPECT_EQ(detalhes.Q_TituloPagar->RecordCount(), 1);
    EXPECT_EQ(detalhes.L_SomaPagar->text(), QStringLiteral("400,00"));
    EXPECT_FALSE(detalhes.L_SemReceber->isVisible());
    EXPECT_FALSE(detalhes.L_SemPagar->isVisible());

    std::unique_ptr<TF_Cancelamento_DetalhesLiquidacao> vazio(
        platform::ui::CreateForm<TF_Cancelamento_DetalhesLiquidacao>(nullptr));
    // No transaction has this key, so both lists come out empty and the two labels take their
    // place.
    vazio->idTransacaoLiquidacao = 12345;
    vazio->Show();
    EXPECT_TRUE(vazio->L_SemReceber->isVisible());
    EXPECT_TRUE(vazio->L_SemPagar->isVisible());
}

TEST_F(CancelamentoTeste, CaixaLigadoSemAutenticacaoEscreveUmEstornoPorTituloComOMesmoNumero)
{
    // A third title brings in an amount with cents. The register is open and its last number is
    // 41, so the reversal takes 42.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao,
        sequencial_titulo_receber, valor_bruto, valor_liquido, valor_liquidado)
     VALUES (903, 900, 5003, 1234.50, 1234.50, 1234.50);
INSERT INTO korva_fin.caixa_financeira (id_caixa_financeira, sequencial_conta_corrente, valor, tipo, sequencial)
     VALUES (1, 10, 100, 'A', 0), (2, 10, 5, '+', 41);
)SQL"));
    Configuracao config;
    config.utilizaCaixaFinanceira = true;
    config.empresaLocal = 1;
    // The real register this time and not the recorder, so the rows checked below are the ones the
    // program writes.
    CaixaCancelamento caixa(1);
    CancelaIntegral(Transacao900(), false, config, caixa);
    const QString esc = QStringLiteral("\x1b");
    // Same columns as an authentication line with type '-'. The number 042 is built into the
    // lambda, so both lines compared below must carry it whatever their title.
    const auto linha = [&](const char* titulo, const char* valor) {
        return esc + QChar(15) + QStringLiteral("01") + QStringLiteral("0000900") + QStringLiteral("042|") +
               QStringLiteral("03052024") + QStringLiteral("CAIXA01   ") + QStringLiteral("000100|") +
               QString::fromLatin1(titulo) + QString::fromLatin1(valor) + QStringLiteral("-") + esc + QStringLiteral("P");
    };
    // One reversal per title, in the order 5001, 5002, 5003. The column holds 0 although the text
    // of the line shows 42, so reversals do not move the register's last number.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(concat_ws('/', tipo, sequencial, valor), ' ' ORDER BY id_caixa_financeira) "
                                   "FROM korva_fin.caixa_financeira WHERE tipo = '-'")),
              QStringLiteral("-/0/1030.00 -/0/500.00 -/0/1234.50"));
    // The newest row is the one of the last title, the oldest the one of the first. Checking both
    // ends shows that the number does not grow from title to title.
    EXPECT_EQ(Valor(QStringLiteral("SELECT linha_impressa FROM korva_fin.caixa_financeira WHERE tipo = '-' "
                                   "ORDER BY id_caixa_financeira DESC LIMIT 1")),
              linha("0005003", "      $1234,50"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT linha_impressa FROM korva_fin.caixa_financeira WHERE tipo = '-' "
                                   "ORDER BY id_caixa_financeira LIMIT 1")),
              linha("0005001", "      $1030,00"));
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("0"));
}

// With authentication on, a settlement row of the list (kind 'O') goes
// through the fiscal period's check and the authentication whether or not
// the cash register is in use; a closed period refuses before anything.
TEST_F(CancelamentoTeste, ComAutenticacaoUmPeriodoFechadoRecusaAntesDeAutenticar)
{
    // The two closed cases come first because they leave transaction 900 in place. The open one
    // cancels it for good, so nothing could follow it.
    struct Caso {
        const char* nome;
        bool caixa;
        bool fechado;
    } casos[] = {{"cash on, closed", true, true}, {"cash off, closed", false, true}, {"cash off, open", false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The recorder is the same object in each pass, so calls from the pass before must not be
        // counted.
        caixa_.chamadas.clear();
        Configuracao config;
        config.utilizaCaixaFinanceira = c.caixa;
        config.autenticaDocumento = true;
        config.empresaLocal = 1;
        if (c.fechado)
            Executa(QStringLiteral("INSERT INTO korva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, "
                                   "data_final, data_fechamento) VALUES (1, 1, DATE '2024-05-01', DATE '2024-05-31', "
                                   "DATE '2024-06-05')"));
        const QString erro = Falha([&] { CancelaIntegral(Transacao900(), false, config, caixa_); });
        // Removed before the checks so that the next case begins without a closed period, whatever
        // this one gave.
        Executa(QStringLiteral("DELETE FROM korva_fis.apuracao_icms"));
        if (c.fechado) {
            // The period is given as month and year, and the row that was refused by table and
            // key.
            EXPECT_EQ(erro, QStringLiteral("Período fiscal de 05/2024 fechado para a empresa 1! (TRANSACAO_LIQUIDACAO, 900)"));
            EXPECT_TRUE(caixa_.chamadas.isEmpty());
            EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("1"));
        } else {
            // With the register off there is an authentication but no "estornos" entry: the two
            // settings act independently.
            EXPECT_EQ(caixa_.chamadas, QStringList{QStringLiteral("autentica 900")});
            EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("0"));
        }
    }
}

TEST_F(JanelaCancelamentoTeste, ParcialComExtratoConciliadoAvisaENaoFazEspelho)
{
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.extrato_bancario (id_extrato_bancario, sequencial_conta_corrente, data_movimento, situacao)
     VALUES (3, 10, DATE '2024-05-03', 'C');
INSERT INTO korva_fin.extrato_bancario_item (id_extrato_bancario_item, id_extrato_bancario, codigo_historico, valor, documento)
     VALUES (3, 3, 5, 1030, 'LIQ900');
)SQL"));
    auto& j = Abre();
    dialogos_->Answer(platform::ui::mrYes);
    j.b_CancelamentoParcialClick();
    // The confirmation and the statement's box, and no third one: the partial click ends there
    // without the "Operação interrompida." that follows in the integral cancellation.
    ASSERT_EQ(dialogos_->Shown().size(), 2u);
    EXPECT_EQ(dialogos_->Shown().at(1).caption, QStringLiteral(".:: Extrato Bancário Conciliado ::."));
    EXPECT_TRUE(aberto_.isEmpty());
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("1"));
}

#include "platform/db/Transaction.h"
#include "src/records/settlement/TransacaoLiquidacao.h"
#include "src/settlement/EfetivacaoLiquidacao.h"
#include "tests/support/FalhaInjetada.h"

namespace {

// Transaction 900 posted for real on 10/05/2024: titles 5001 (1,030.00)
// and 5002 (500.00), received by bank (1,000.00 on account 7), by cheque
// (300.00, cheque 000777) and by a conversion title (230.00, key 6001). A
// cheque of the same number of another bank was filed before.
class CicloCancelamentoTeste : public teste_titulo_receber::TituloReceberFixture {
protected:
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        // The cheque of bank 1 has the number, branch and account of the one posted later and
        // differs in the bank alone. A cancellation that looked for the cheque without its bank
        // would take this one as well.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.transacao_liquidacao, korva_fin.transacao_titulo_receber, korva_fin.transacao_tipo_baixa,
         korva_fin.transacao_recebimento, korva_fin.tipo_baixa, korva_fin.recebimento_fatura,
         korva_fin.transacao_baixas_efetuadas, korva_fin.movimento_bancario, korva_fin.cheque_pre,
         korva_fin.caixa_financeira, korva_fin.link_recebimento_cheque CASCADE;
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber)
     VALUES (1, 'Banco', 'B', 1), (2, 'Cheque', 'C', 1), (4, 'Conversão', 'V', 1);
INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, codigo_banco, codigo_agencia, conta, valor)
     VALUES (1, '000777', 1, '0001', '12345', 300);
SELECT setval('korva_fin.sq_cheque_pre', 10);
)SQL"));
        // The fine of 30 brings title 5001 to 1030. With the 500 of title 5002 that makes 1530,
        // the sum of the three receipts: 1000 + 300 + 230.
        GravaTitulo(5001, QStringLiteral("DATE '2024-05-01'"), QStringLiteral("NULL"), QStringLiteral("multa = 30"));
        GravaTitulo(5002, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("NULL"), QStringLiteral("valor = 500"));
        // List 2 tells the next step which titles to take, so old entries are removed and the two
        // titles put in before GeraTransacaoLiquidacao runs.
        NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = 2"));
        NaSessao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (2, 5001), (2, 5002)"));
        {
            platform::db::Transaction t(korva::BancoCompartilhado());
            korva::registros::liquidacao::GeraTransacaoLiquidacao(t, {900, 1, 1, QDate(2024, 5, 10)});
            t.Commit();
        }
        // The receipts are added by hand to the generated transaction: a bank deposit, a cheque
        // and a conversion title whose key 6001 is fixed in advance. The greatest() keeps a
        // sequence that is already past 1000 from being set back to keys in use.
        Executa(QStringLiteral(R"SQL(
UPDATE korva_fin.transacao_liquidacao SET usuario = 'CAIXA01' WHERE id_transacao_liquidacao = 900;
INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, id_transacao_liquidacao, codigo_tipo_baixa, valor)
     VALUES (1, 900, 1, 1000), (2, 900, 2, 300), (3, 900, 4, 230);
INSERT INTO korva_fin.transacao_recebimento (id_transacao_recebimento, id_transacao_tipo_baixa,
        sequencial_conta_corrente, documento, valor) VALUES (1, 1, 7, 'DOC1', 1000);
INSERT INTO korva_fin.transacao_recebimento (id_transacao_recebimento, id_transacao_tipo_baixa, numero_cheque,
        codigo_banco, codigo_agencia, numero_conta, valor, data_vencimento)
     VALUES (2, 2, '000777', 341, '0001', '12345', 300, DATE '2024-05-20');
INSERT INTO korva_fin.transacao_recebimento (id_transacao_recebimento, id_transacao_tipo_baixa,
        sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local, valor, data_vencimento)
     VALUES (3, 3, 6001, 'CONV1', 1, 1, 230, DATE '2024-07-10');
SELECT setval(s, greatest(1000, (SELECT last_value FROM korva_fin.sq_transacao_liquidacao)))
  FROM unnest(ARRAY['korva_fin.sq_transacao_liquidacao', 'korva_fin.sq_transacao_tipo_baixa',
                    'korva_fin.sq_transacao_recebimento']) s;
)SQL"));
        // The tests of this fixture thus start from what the posting really leaves and not from
        // rows written to look like it.
        korva::liquidacao::Efetiva(Pedido(900), nullptr);
    }

    // Used for transaction 900 and for its mirror alike: the key is the one thing that differs, so
    // both are posted under the same terms.
    static korva::liquidacao::PedidoEfetivacao Pedido(qint64 id)
    {
        korva::liquidacao::PedidoEfetivacao p;
        p.cabecalho = korva::registros::liquidacao::CabecalhoTransacao{id, 7, QDate(2024, 5, 10), 1,
                                                                        platform::Decimal::Parse(u"1")};
        p.empresa = 1;
        p.tipoAtual = QStringLiteral("B");
        return p;
    }

    // What a posting leaves: settled headers, the titles' received values,
    // the bank movements, the cheques filed and the conversion titles.
    QString Postado()
    {
        // One text holds the whole effect, so two states can be compared as strings. concat_ws
        // drops a part that is null: with no transaction left the text begins with the titles. The
        // received amount is coalesced to 0, since a null would make string_agg leave the title
        // out.
        return Valor(QStringLiteral(
            "SELECT concat_ws(' | ', "
            "(SELECT string_agg(id_transacao_liquidacao || ':' || liquidada, ' ' ORDER BY id_transacao_liquidacao) "
            "   FROM korva_fin.transacao_liquidacao), "
            "(SELECT string_agg(sequencial_titulo_receber || ':' || coalesce(valor_recebido, 0), ' ' ORDER BY sequencial_titulo_receber) "
            "   FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber IN (5001, 5002)), "
            "'movimentos ' || (SELECT count(*) FROM korva_fin.movimento_bancario), "
            "'cheques ' || (SELECT string_agg(codigo_banco || '/' || numero_cheque, ' ' ORDER BY codigo_banco) "
            "   FROM korva_fin.cheque_pre), "
            "'conversao ' || (SELECT count(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 6001), "
            "'recebimentos ' || (SELECT count(*) FROM korva_fin.recebimento_fatura))"));
    }

    static Configuracao CaixaLigado()
    {
        Configuracao c;
        c.utilizaCaixaFinanceira = true;
        c.empresaLocal = 1;
        return c;
    }
};

}  // namespace

TEST_F(CicloCancelamentoTeste, CancelarOPostadoDesfazMovimentoChequesETitulosDeConversao)
{
    // Four receipts come from three payments because one is split between the titles. Taken in
    // order, 1000 and 30 of the cheque fill the 1030 of title 5001, and the cheque's other 270 and
    // the 230 fill title 5002.
    ASSERT_EQ(Postado(), QStringLiteral("900:1 | 5001:1030.00 5002:500.00 | movimentos 1 | cheques 1/000777 "
                                        "341/000777 | conversao 1 | recebimentos 4"));
    // Calls the procedure directly, without the window or the cash register, so that what is
    // undone is the work of the database alone.
    Executa(QStringLiteral("CALL pkg_transacao_liquidacao.cancela_transacao_liquidacao(900, 'LTR')"));
    // The other bank's cheque of the same number stays.
    EXPECT_EQ(Postado(), QStringLiteral("5001:0.00 5002:0.00 | movimentos 0 | cheques 1/000777 | conversao 0 | recebimentos 0"));
}

TEST_F(CicloCancelamentoTeste, ChequeMovimentadoOuConversaoRecebidaRecusamTudo)
{
    // Taken before the cases; each refused call has to bring back exactly this text.
    const QString postado = Postado();
    // prepara makes the posting impossible to undo and desfaz takes that away again, so that the
    // next case is refused for its own reason. In the cheque case max() picks the posted cheque,
    // whose key is above 10, and not the earlier one with key 1.
    struct Caso {
        const char* nome;
        const char* prepara;
        const char* desfaz;
        const char* mensagem;
    } casos[] = {
        {"cheque", "INSERT INTO korva_fin.link_recebimento_cheque (sequencial_recebimento_cheque, sequencial_cheque_pre) "
                   "SELECT 1, max(sequencial_cheque_pre) FROM korva_fin.cheque_pre",
         "DELETE FROM korva_fin.link_recebimento_cheque", "Cheque 000777 já movimentado"},
        {"conversao", "UPDATE korva_fin.titulo_receber SET valor_recebido = 10 WHERE sequencial_titulo_receber = 6001",
         "UPDATE korva_fin.titulo_receber SET valor_recebido = 0 WHERE sequencial_titulo_receber = 6001",
         "Título de conversão CONV1 já recebido"},
        // Without a number it is still found, and named by its key.
        {"conversao sem numero",
         "UPDATE korva_fin.titulo_receber SET valor_recebido = 10, numero_titulo = NULL "
         "WHERE sequencial_titulo_receber = 6001",
         "UPDATE korva_fin.titulo_receber SET valor_recebido = 0, numero_titulo = 'CONV1' "
         "WHERE sequencial_titulo_receber = 6001",
         "Título de conversão 6001 já recebido"},
    };
    for (const Caso& c : casos) {
        Executa(QString::fromUtf8(c.prepara));
        try {
            Executa(QStringLiteral("CALL pkg_transacao_liquidacao.cancela_transacao_liquidacao(900, 'LTR')"));
            // Reaching this line means that the procedure accepted the call. ADD_FAILURE records
            // it and lets the loop restore the data.
            ADD_FAILURE() << c.nome << ": not refused";
        } catch (const std::exception& e) {
            // The server's error brings more text with it, so the expected message is looked for
            // inside.
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.mensagem))) << c.nome << e.what();
        }
        Executa(QString::fromUtf8(c.desfaz));
        // The amounts and counts match the first state, so a refusal undoes nothing in part.
        EXPECT_EQ(Postado(), postado) << c.nome;
    }
}

TEST_F(CicloCancelamentoTeste, ExecutarOEspelhoCancelaOModeloELiquidaOEspelho)
{
    const qint64 espelho = CriaEspelho(900, {1, 1});
    CaixaCancelamento caixa(1);
    auto pedido = Pedido(espelho);
    // The callback receives the posting's own transaction, so cancelling the model and settling
    // the mirror are committed together or not at all. The model has to be undone for the mirror
    // to be posted, since its titles count as received until then.
    pedido.cancelaOrigem = [&caixa](platform::db::Transaction& t) {
        DesfazTransacaoLiquidada(t, 900, QDate(2024, 5, 10), CaixaLigado(), caixa, QString(), OrigemCancelamento::Espelho);
    };
    korva::liquidacao::Efetiva(pedido, nullptr);
    // The model is gone; the mirror made its own movement, cheque and
    // conversion title, and the titles were received once.
    EXPECT_EQ(Postado(), QStringLiteral("%1:1 | 5001:1030.00 5002:500.00 | movimentos 1 | cheques 1/000777 "
                                        "341/000777 | conversao 1 | recebimentos 4").arg(espelho));
    // The copied receipt first named the model's movement, which is deleted. The join finds a row
    // just when the receipt was given the key of a movement that exists.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_recebimento r JOIN korva_fin.movimento_bancario m "
                                   "USING (sequencial_movimento_bancario) WHERE r.documento = 'DOC1'")),
              QStringLiteral("1"));
    // The cash register took one '-' line per title of the model, number 0.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(concat_ws('/', tipo, valor, sequencial), ' ' ORDER BY id_caixa_financeira) "
                                   "FROM korva_fin.caixa_financeira")),
              QStringLiteral("-/1030.00/0 -/500.00/0"));
}

TEST_F(CicloCancelamentoTeste, FalhaNoCommitDoEspelhoDeixaOModeloLiquidadoEOEspelhoAberto)
{
    const qint64 espelho = CriaEspelho(900, {1, 1});
    // Taken once the mirror exists, so it shows both transactions: the model with 1 and the mirror
    // with 0.
    const QString antes = Postado();
    CaixaCancelamento caixa(1);
    auto pedido = Pedido(espelho);
    pedido.cancelaOrigem = [&caixa](platform::db::Transaction& t) {
        DesfazTransacaoLiquidada(t, 900, QDate(2024, 5, 10), CaixaLigado(), caixa, QString(), OrigemCancelamento::Espelho);
    };
    {
        // The failure comes at commit, when model and mirror have both been worked through: the
        // latest point at which everything must still be undone. The block ends the injection
        // before the state is read.
        korva::test::FalhaInjetada recusa(Data_Base(), QStringLiteral("korva_fin.transacao_liquidacao"),
                                          QStringLiteral("true"), korva::test::FalhaInjetada::Momento::NoCommit);
        EXPECT_ANY_THROW(korva::liquidacao::Efetiva(pedido, nullptr));
    }
    EXPECT_EQ(Postado(), antes);
    EXPECT_EQ(antes, QStringLiteral("900:1 %1:0 | 5001:1030.00 5002:500.00 | movimentos 1 | cheques 1/000777 "
                                    "341/000777 | conversao 1 | recebimentos 4").arg(espelho));
    // The register's reversal lines were written in the same transaction and must vanish with it.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.caixa_financeira")), QStringLiteral("0"));
}

#include "platform/db/Param.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QToolButton>

TEST_F(JanelaCancelamentoTeste, ListaDeixaForaOEncontroDeDevolucaoEOsRecebimentosDoPagar)
{
    // Title 5001 was invoiced on order 90; payment 50 offset the title
    // payable of incoming invoice 70, which a return bulletin of that order
    // made.
    Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.transacao_receber_pagar, korva_fin.transacao_titulo_pagar, korva_fin.titulo_pagar,
         korva_mat.nota_entrada, korva_mat.nota_saida, korva_ven.boletim_ocorrencia_dev CASCADE;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido) VALUES (91, 90);
UPDATE korva_fin.titulo_receber SET sequencial_nota_saida = 91 WHERE sequencial_titulo_receber = 5001;
INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido) VALUES (80, 90);
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, id_boletim_ocorrencia_dev) VALUES (70, 80);
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, sequencial_nota_entrada) VALUES (60, 70);
INSERT INTO korva_fin.transacao_titulo_pagar (id_transacao_titulo_pagar, id_transacao_pagamento, sequencial_titulo_pagar)
     VALUES (1, 50, 60);
INSERT INTO korva_fin.transacao_receber_pagar (id_transacao_liquidacao, id_transacao_pagamento) VALUES (900, 50);
)SQL"));
    // The changes add up, since no case is undone. The third keeps rule 'C' and is listed because
    // the order no longer matches; the fourth hides the transaction through receipt 932; the fifth
    // gives every receipt another origin and brings it back.
    struct Caso {
        const char* nome;
        const char* prepara;
        bool listada;
    } casos[] = {
        {"devolução com regra N", "UPDATE korva_mat.nota_entrada SET regra_financeira_devolucao = 'N'", true},
        {"devolução com regra C", "UPDATE korva_mat.nota_entrada SET regra_financeira_devolucao = 'C'", false},
        {"regra C, outro pedido", "UPDATE korva_ven.boletim_ocorrencia_dev SET sequencial_pedido = 99", true},
        {"recebimento do pagar", "UPDATE korva_fin.recebimento_fatura SET origem_lancamento = 'LTP' "
                                 "WHERE id_recebimento_fatura = 932", false},
        {"recebimento de outra origem", "UPDATE korva_fin.recebimento_fatura SET origem_lancamento = 'LTR'", true},
    };
    // One window serves the five cases; running the list again is enough to see a change in the
    // data.
    auto& j = Abre();
    for (const Caso& c : casos) {
        Executa(QString::fromUtf8(c.prepara));
        j.b_executaClick();
        EXPECT_EQ(!j.Q_Transacao->IsEmpty(), c.listada) << c.nome;
    }
}

TEST_F(JanelaCancelamentoTeste, PesquisaDeContaOfereceAsContasDoLocalEPoeAEscolhidaNoCampo)
{
    auto& j = Abre();
    QStringList oferecidas;
    // Queues the answer to the next search: an account to pick, or null to cancel.
    auto escolhe = [&](const char* conta) {
        // The answer runs after escolhe has returned, so the account is captured by value; a
        // reference to the parameter would no longer be valid by then.
        dialogos_->AnswerModal<TF_PesquisaGlobal>([&oferecidas, conta](TF_PesquisaGlobal& p) {
            // Where the search takes a word, the query is closed and given "%", so that it offers
            // everything it is allowed to show.
            if (platform::db::Param* palavra = p.Query.Params().FindParam(QStringLiteral("wordsearch"))) {
                p.Query.Close();
                palavra->SetAsString(QStringLiteral("%"));
            }
            if (!p.Query.Active())
                p.Query.Open();
            // The same list is filled by the second search too, so the rows of the first are
            // removed.
            oferecidas.clear();
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
                oferecidas << p.Query.FieldByName(QStringLiteral("Conta"))->AsString() + QLatin1Char(' ')
                        + p.Query.FieldByName(QStringLiteral("Agência"))->AsString();
            if (!conta)
                return platform::ui::mrCancel;
            EXPECT_TRUE(p.Query.Locate(QStringLiteral("Conta"), QString::fromLatin1(conta)));
            return platform::ui::mrOk;
        });
    };
    escolhe("555");
    j.b_caixa->click();
    // Company 2's account and the inactive one are not offered.
    oferecidas.sort();
    // Sorted beforehand, so the order in which the search returns its rows does not matter. The
    // number 777 stands twice because two accounts bear it.
    EXPECT_EQ(oferecidas, (QStringList{QStringLiteral("12345 0001 - "), QStringLiteral("555 0002 - "),
                                       QStringLiteral("777 0001 - "), QStringLiteral("777 0001 - ")}));
    EXPECT_EQ(j.L_Caixa->text(), QStringLiteral("Parceiro Cobrança"));
    EXPECT_EQ(j.L_Banco->text(), QStringLiteral("1 - Banco Parceiro"));
    // Number 555 is resolved to account key 11, which is what the rest of the window works with.
    EXPECT_EQ(j.v_sequencial_conta_corrente, 11);

    // F4 in the field opens it too; a cancelled search leaves the account.
    escolhe(nullptr);
    j.E_Caixa->setFocus();
    QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
    QCoreApplication::sendEvent(j.E_Caixa, &f4);
    // No answer left over means that the key did open the search; without this check, an ignored
    // F4 would pass as a cancelled search.
    EXPECT_TRUE(dialogos_->PendingAnswerNames().isEmpty());
    EXPECT_EQ(j.L_Caixa->text(), QStringLiteral("Parceiro Cobrança"));
}

TEST_F(JanelaCancelamentoTeste, EscolaSoAutenticaNaImpressoraBematech)
{
    // Both settings are on in the configuration, so whatever is off in the window was turned off
    // by the window's own rule.
    Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_caixa_financeira = 1, autentica_documento_liquidacao = 1"));
    struct Caso {
        const char* ramo;
        bool autentica;
    } casos[] = {{"ESCO", false}, {"FRIG", true}};
    for (const Caso& c : casos) {
        Executa(QStringLiteral("UPDATE korva_fis.empresa SET ramo_atividade = '%1' WHERE codigo_empresa = 1")
                    .arg(QString::fromLatin1(c.ramo)));
        // A new window per case, as the line of business is changed before it opens.
        auto& j = Abre();
        // No printer named "bematech" here.
        EXPECT_NE(j.v_impressora_padrao, QStringLiteral("bematech"));
        EXPECT_EQ(j.v_ramo_atividade, QString::fromLatin1(c.ramo));
        EXPECT_EQ(j.configuracao.autenticaDocumento, c.autentica) << c.ramo;
        // The printer rule takes away the authentication alone; the cash register stays in use in
        // both cases.
        EXPECT_TRUE(j.configuracao.utilizaCaixaFinanceira);
        delete janela_;
        janela_ = nullptr;
    }
}

TEST_F(JanelaCancelamentoTeste, SetasNoLocalSugeremAContaDoUsuarioNaquelaEmpresa)
{
    // The user's latest settlement of company 2 was on its account 999.
    Executa(QStringLiteral("INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, usuario, "
                           "sequencial_conta_corrente, liquidada) VALUES (990, 'POSTGRES', 12, 0)"));
    auto& j = Abre();
    // Choosing the index from code does not count as using the arrow keys, so the release of the
    // Down key is sent as well; that event is what brings the suggestion.
    j.DBLookupComboBox1->setCurrentIndex(j.DBLookupComboBox1->findData(2));
    QKeyEvent solta(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(j.DBLookupComboBox1, &solta);
    EXPECT_EQ(qint64(j.E_Caixa->Value()), 999);
}

TEST_F(CicloCancelamentoTeste, DesfazerOEspelhoNaoLiquidadoNaoTocaNoQueOModeloPostou)
{
    const QString postado = Postado();
    // The procedure is called with and without its second argument, and a fresh mirror is made in
    // each pass because the call before has removed the last one.
    for (const char* chamada : {"CALL pkg_transacao_liquidacao.cancela_transacao_liquidacao(%1)",
                                "CALL pkg_transacao_liquidacao.cancela_transacao_liquidacao(%1, 'LTR')"}) {
        const qint64 espelho = CriaEspelho(900, {1, 1});
        Executa(QString::fromLatin1(chamada).arg(espelho));
        // The mirror's copies name the model's movement, cheque and conversion title.
        EXPECT_EQ(Postado(), postado) << chamada;
        // The one receipt that still names a movement is the model's, so the mirror's copies are
        // gone.
        EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_recebimento WHERE "
                                       "sequencial_movimento_bancario IS NOT NULL")),
                  QStringLiteral("1"))
            << chamada;
    }
}

#include <QTest>

TEST_F(JanelaCancelamentoTeste, ContaNaoNumericaNaoEntraNoCampoENaoEscolheConta)
{
    auto& j = Abre();
    j.E_Caixa->setFocus();
    j.E_Caixa->clear();
    // Typed key by key, since SetValue would go past the field's own filter.
    QTest::keyClicks(j.E_Caixa, QStringLiteral("abc"));
    EXPECT_EQ(j.E_Caixa->Value(), 0.0);
    j.E_CaixaExit();
    // Abre() had already chosen account 12345. Leaving the empty field must drop that choice and
    // not keep the old account behind a blank number.
    EXPECT_EQ(j.v_sequencial_conta_corrente, 0);
    EXPECT_EQ(j.L_Caixa->text(), QStringLiteral("Nenhum"));
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("1"));
}

namespace {

// Lists the bank-return receipts of any account: T5003, T5004, T5005.
void ListaRetorno(TF_Cancelamento_Liquidacao_Titulo& j)
{
    // The mode has to be switched before the list is run, since it decides whether receipts or
    // transactions are read.
    j.CheckBox2->setChecked(true);
    j.CheckBoxClick(j.CheckBox2);
    j.E_Caixa->SetValue(0);
    j.E_CaixaExit();
    j.b_executaClick();
}

}  // namespace

TEST_F(JanelaCancelamentoTeste, RetornoDeIdentificacaoDeCreditoAvisaUmaVezEDesfazTudo)
{
    // Receipt 951 is marked as identified and also has a collection instruction tied to it. The
    // instruction goes before the identification is tested, so this stop comes with work already
    // done.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.credito_identificado (id_credito_identificado, sequencial_credito_indefinido, id_recebimento_titulo)
     VALUES (1, 1, 951);
INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, sequencial_retorno)
     VALUES (61, 5003, 7);
INSERT INTO korva_fin.relac_abatimento_cobranca (id_relac_abatimento_cobranca, id_recebimento_titulo,
        sequencial_instrucao_receber) VALUES (62, 951, 61);
)SQL"));
    auto& j = Abre();
    ListaRetorno(j);
    // The rows above belong to title 5003, so the click has to fall on its line.
    ASSERT_EQ(j.Q_Transacao->FieldByName("ID_TRANSACAO_LIQUIDACAO")->AsString(), QStringLiteral("T5003"));
    dialogos_->Answer(platform::ui::mrYes);
    j.b_CancelamentoIntegralClick();
    // The confirmation, the warning with the reason and the closing failure: the reason must not
    // turn up a second time in the last box.
    ASSERT_EQ(dialogos_->Shown().size(), 3u);
    const auto& aviso = dialogos_->Shown().at(1);
    EXPECT_EQ(aviso.type, platform::ui::mtWarning);
    EXPECT_EQ(aviso.text, QStringLiteral("Problemas ao cancelar a liquidação.\rEsse Titulo foi Liquidado pela Tela de "
                                         "Identificação de Crédito!\rPor favor efetuar o cancelamento da liquidação na "
                                         "tela que originou a Baixa(Identificação de Crédito)."));
    const auto& falha = dialogos_->Shown().at(2);
    EXPECT_EQ(falha.type, platform::ui::mtError);
    EXPECT_EQ(falha.text, QStringLiteral("Problemas ao cancelar a liquidação.\rOperação interrompida."));
    // The collection rebates removed before the stop are back.
    EXPECT_EQ(Conta(QStringLiteral("relac_abatimento_cobranca")) + Conta(QStringLiteral("instrucao_titulo")),
              QStringLiteral("11"));
    // The receipt is still there, and the list still shows its three rows.
    EXPECT_EQ(Conta(QStringLiteral("recebimento_titulo")), QStringLiteral("3"));
    EXPECT_EQ(j.Q_Transacao->RecordCount(), 3);
}

TEST_F(JanelaCancelamentoTeste, RetornoDoPlugBoletoPerguntaENaoTerminaSemEscrever)
{
    // Receipt 951 is identified and its title is of type 'PA', so both rules apply at once and the
    // test shows which one wins.
    Executa(QStringLiteral("INSERT INTO korva_fin.credito_identificado (id_credito_identificado, "
                           "sequencial_credito_indefinido, id_recebimento_titulo) VALUES (1, 1, 951); "
                           "UPDATE korva_fin.titulo_receber SET tipo_remessa = 'PA' WHERE sequencial_titulo_receber = 5003"));
    auto& j = Abre();
    ListaRetorno(j);
    const QString aviso = QStringLiteral(
        "Atenção! Essa Liquidação foi realizada automaticamente pelo PlugBoleto. Se ela for cancelada, somente será "
        "possível refazê-la manualmente, pois o processo de Liquidação Automática ocorre uma única vez! Deseja continuar?");
    dialogos_->Answer(platform::ui::mrNo);
    j.b_CancelamentoIntegralClick();
    // This question takes the place of the usual confirmation. No ends the click, without a second
    // box.
    ASSERT_EQ(dialogos_->Shown().size(), 1u);
    EXPECT_EQ(dialogos_->Shown().at(0).text, aviso);
    EXPECT_EQ(dialogos_->Shown().at(0).type, platform::ui::mtWarning);
    EXPECT_EQ(Conta(QStringLiteral("recebimento_titulo")), QStringLiteral("3"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT valor_recebido FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 5003")),
              QStringLiteral("1000.00"));

    // Yes cancels it without asking "Confirma o cancelamento?", past the identification.
    dialogos_->ClearShown();
    // The boxes of the first click were cleared, so the texts read below come from this click
    // alone.
    dialogos_->Answer(platform::ui::mrYes);
    j.b_CancelamentoIntegralClick();
    EXPECT_EQ(dialogos_->Texts(), QStringList{aviso});
    EXPECT_EQ(Conta(QStringLiteral("recebimento_titulo"), QStringLiteral("sequencial_titulo_receber = 5003")),
              QStringLiteral("0"));
    EXPECT_EQ(j.Q_Transacao->RecordCount(), 2);
}

TEST_F(JanelaCancelamentoTeste, RetornoDesmarcadoSemNovaListaDesligaOsDoisBotoes)
{
    auto& j = Abre();
    ListaRetorno(j);
    ASSERT_TRUE(j.b_CancelamentoIntegral->isEnabled());
    // With neither box checked the rows on screen no longer match a mode, so no button may act on
    // them.
    j.CheckBox2->setChecked(false);
    j.CheckBoxClick(j.CheckBox2);
    EXPECT_FALSE(j.b_CancelamentoIntegral->isEnabled());
    EXPECT_FALSE(j.b_CancelamentoParcial->isEnabled());
    // A click that slips through acts on nothing.
    j.b_CancelamentoIntegralClick();
    j.b_CancelamentoParcialClick();
    EXPECT_TRUE(dialogos_->Shown().empty());

    j.CheckBox1->setChecked(true);
    j.CheckBoxClick(j.CheckBox1);
    // Choosing the other mode is not enough: the rows still come from the bank-return list, and a
    // receipt must not be cancelled as if it were a transaction.
    EXPECT_FALSE(j.b_CancelamentoIntegral->isEnabled());
    EXPECT_FALSE(j.b_CancelamentoParcial->isEnabled());
    EXPECT_EQ(Conta(QStringLiteral("recebimento_titulo")), QStringLiteral("3"));
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("1"));

    // The list run again in this mode gives settlement transactions back.
    j.E_Caixa->SetValue(12345);
    j.E_CaixaExit();
    j.b_executaClick();
    EXPECT_TRUE(j.b_CancelamentoIntegral->isEnabled());
    EXPECT_TRUE(j.b_CancelamentoParcial->isEnabled());
}

#include "platform/ui/Application.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe.h"

// Declared by hand so that the test can open the window through the exported function, by its C
// name.
extern "C" void Ex_F_Cancelamento_Liquidacao_Titulo(void*, bool Modal);

namespace {

// Transaction 960 settled on account 12345 in the period, written while the
// detail is open: the list run after it closes shows it.
void LiquidaOutraTransacao()
{
    // Dated 4 May, inside the period the windows list, and settled, so the one thing that can keep
    // it out of a grid is that the list was not run again.
    auto& banco = korva::BancoCompartilhado();
    banco.Execute(QStringLiteral(
        "INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, usuario, data, codigo_empresa, "
        "codigo_empresa_local, sequencial_conta_corrente, data_baixa, codigo_indice, tc_valor, liquidada) "
        "VALUES (960, 'CAIXA01', TIMESTAMP '2024-05-04 09:00', 1, 1, 10, DATE '2024-05-04', 2, 1, 1)"));
    banco.Execute(QStringLiteral(
        "INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao, "
        "sequencial_titulo_receber, valor_bruto, valor_liquido, valor_liquidado) VALUES (961, 960, 5003, 1000, 1000, 1000)"));
}

}  // namespace

// "Cancelar Parcial" of the window the export opens: the real detail window
// on the mirror, owned by the application, with the keys, the link to the
// cancellation window and Tag 1; closing it discards the mirror, and the
// list is read again.
TEST_F(JanelaCancelamentoTeste, ParcialDaExportacaoAbreODetalheRealNoEspelhoELeALista)
{
    // Not modal, so the call returns with the window open and the test can go on using it.
    Ex_F_Cancelamento_Liquidacao_Titulo(nullptr, false);
    // Kept in the fixture's pointer so that TearDown closes this window like the others.
    janela_ = F_Cancelamento_Liquidacao_Titulo;
    ASSERT_NE(janela_, nullptr);
    auto& j = *janela_;
    j.E_Caixa->SetValue(12345);
    j.E_CaixaExit();
    j.DataInicial->SetDate(QDate(2024, 5, 1));
    j.b_executaClick();
    ASSERT_EQ(j.Q_Transacao->RecordCount(), 1);

    dialogos_->Answer(platform::ui::mrYes);
    QStringList visto;
    // Runs while the detail is on screen. What the window knows is noted first, because closing it
    // ends the link to the cancellation.
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe>([&](TF_Liquidacao_Titulo_Detalhe& d) {
        visto << QStringLiteral("dono da aplicacao:%1").arg(d.Owner() == &platform::ui::Application::Instance())
              << QStringLiteral("espelho %1 em cancelamento:%2").arg(d.IdTransacao()).arg(d.Cancelamento())
              << QStringLiteral("cancela %1 tag %2").arg(d.v_id_transacao_liquidacao_cancela).arg(d.Tag())
              << QStringLiteral("vinculada:%1 cancelada:%2")
                     .arg(d.CancelamentoVinculado() == static_cast<korva::liquidacao::CancelamentoEmCurso*>(&j))
                     .arg(j.TransacaoCancelada());
        LiquidaOutraTransacao();
        // The detail's own cancel button closes it; the result returned is the one that this click
        // set.
        d.B_Cancela->click();
        return d.GetModalResult();
    });
    j.b_CancelamentoParcialClick();
    // The queued answer was used, so the real detail window came up and not the recorder that
    // SetUp registered.
    EXPECT_EQ(dialogos_->PendingAnswers(), 0);
    EXPECT_EQ(visto, (QStringList{QStringLiteral("dono da aplicacao:1"), QStringLiteral("espelho 1001 em cancelamento:1"),
                                  QStringLiteral("cancela 900 tag 1"), QStringLiteral("vinculada:1 cancelada:900")}));
    // The mirror is gone, the settled transaction stays, and 960 is listed.
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao"), QStringLiteral("id_transacao_liquidacao = 1001")),
              QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT liquidada FROM korva_fin.transacao_liquidacao WHERE id_transacao_liquidacao = 900")),
              QStringLiteral("1"));
    // Transactions 900 and 960: the second appears because the list was read again after the
    // detail closed.
    EXPECT_EQ(j.Q_Transacao->RecordCount(), 2);
    // The link is dropped at the end, so a later action does not take 900 for a transaction still
    // being cancelled.
    EXPECT_EQ(j.TransacaoCancelada(), 0);
}

// No to "Deseja iniciar o processo de cancelamento?" ends the click: no
// list 2, no mirror, no detail; the list is not run again.
TEST_F(JanelaCancelamentoTeste, ParcialComNaoNaoEscreveNadaNemAbreODetalhe)
{
    NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = 2"));
    // 77 is no title of transaction 900, so finding it unchanged at the end proves that the list
    // was not rewritten.
    NaSessao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (2, 77)"));
    auto& j = Abre();
    // Added after the window has read its list. The one row counted at the end shows that No did
    // not cause a new reading.
    LiquidaOutraTransacao();
    dialogos_->Answer(platform::ui::mrNo);
    j.b_CancelamentoParcialClick();
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Deseja iniciar o processo de cancelamento?")});
    EXPECT_TRUE(aberto_.isEmpty());
    // These are 900 and the added 960; a mirror would have made three.
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("2"));
    EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT string_agg(numero::text, ',') FROM korva.clausula_in WHERE chave = 2"))
                  .toString(),
              QStringLiteral("77"));
    EXPECT_EQ(j.Q_Transacao->RecordCount(), 1);
}

// The integral cancellation's buttons wait while it runs: a second click from
// inside the authentication it shows (the button pressed again, or its
// handler reached another way) cancels nothing more; the buttons come back
// by the list's rules once it is over.
TEST_F(JanelaCancelamentoTeste, SegundoCliqueDuranteOCancelamentoNadaFaz)
{
    // A register that runs the test's code from inside the cancellation, whichever of its two
    // methods is called.
    struct CaixaQueClica : CaixaDoCancelamento {
        std::function<void()> durante;
        void Autentica(qint64) override { durante(); }
        void EscreveEstornos(qint64) override { durante(); }
    } caixa;
    auto& j = Abre();
    Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_caixa_financeira = 1"));
    // The window was opened with the register off and had read that already, so the setting is
    // changed in the window as well. Without it the cancellation would not call the register and
    // nothing would be tested.
    j.configuracao.utilizaCaixaFinanceira = true;
    j.UsaCaixa(&caixa);
    QStringList durante;
    caixa.durante = [&] {
        durante << QStringLiteral("integral:%1 parcial:%2").arg(j.b_CancelamentoIntegral->isEnabled())
                       .arg(j.b_CancelamentoParcial->isEnabled());
        // click() does nothing on a disabled button, but the two handlers called next do not pass
        // through the button. They have to refuse by themselves while a cancellation is running.
        j.b_CancelamentoIntegral->click();
        j.b_CancelamentoIntegralClick();
        j.b_CancelamentoParcialClick();
    };
    dialogos_->Answer(platform::ui::mrYes);
    j.b_CancelamentoIntegral->click();
    // A single entry: the register was called once, and both buttons were off at that moment.
    EXPECT_EQ(durante, QStringList{QStringLiteral("integral:0 parcial:0")});
    // One question in total, so the inner clicks did not even reach their confirmation.
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Confirma o cancelamento?")});
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("0"));
    EXPECT_TRUE(aberto_.isEmpty());
    // Nothing left to cancel: the list's rules leave the buttons off.
    EXPECT_TRUE(j.Q_Transacao->IsEmpty());
    EXPECT_FALSE(j.b_CancelamentoIntegral->isEnabled());
}
