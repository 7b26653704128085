/*
 * Drives the paid-titles tab over a database seeded with one payment of each kind, then checks the
 * dialogs shown and the rows left behind. Two plain tests pin the button and cancellation rules
 * without a window. The others share a fixture that creates seven paid titles, opens the tab and
 * positions it on a row; the test then scripts the dialog answers and triggers the action. A text
 * fingerprint taken before the action shows that a refused or failed one wrote nothing. Injected
 * database failures and a second session cover rollback and simultaneous cancellations.
 */
#include "tests/payments/PagamentoFixture.h"

#include "platform/db/Field.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/payments/CancelamentoPagamento.h"
#include "src/payments/RegrasTitulosPagos.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa_Detalhe.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Pagos.h"
#include "platform/ui/data/DBEdit.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/SessaoConcorrente.h"

#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridFooter.h"
#include "platform/ui/data/DateEdit.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

namespace {

using namespace korva::pagamento;
using platform::ui::mrNo;
using platform::ui::mrYes;
using platform::ui::testing::ScriptedDialogs;

// The enabling rule depends on three inputs: the row, the user's right to cancel and the
// permission on the write-off kind. No row at all leaves every button off.
TEST(RegrasTitulosPagos, BotoesPorLinha)
{
    LinhaPagamento banco;
    banco.movimento = 500;
    banco.tipo = QStringLiteral("B");
    // Copied from the bank row with only the species changed, so any difference in the expected
    // buttons comes from the species.
    LinhaPagamento cheque = banco;
    cheque.especie = QStringLiteral("CHE");
    LinhaPagamento transacao;
    transacao.tipo = QStringLiteral("T");
    transacao.origem = QStringLiteral("CHQ");
    LinhaPagamento compensacao;
    compensacao.tipo = QStringLiteral("CD");
    compensacao.origem = QStringLiteral("LTP");
    struct Caso {
        const char* nome;
        const LinhaPagamento* linha;
        // The right to cancel, as a number. At 0 the bank row keeps only its second flag, which is
        // the modification; cancelling and reversing go off.
        int permite;
        bool tipoPermitido;
        // In order, the first flag is the row cancellation and the second the modification. The
        // third and fourth are the title cancellation and the reversal, which go on and off
        // together here. The fifth is the cheque swap, the sixth the offset detail and the seventh
        // the received cheques. A forbidden write-off kind takes away only the swap.
        BotoesTitulosPagos esperado;
    } casos[] = {
        {"sem linha", nullptr, 1, true, {}},
        {"banco com direito", &banco, 1, true, {true, true, true, true, false, false, false}},
        {"banco sem direito", &banco, 0, true, {false, true, false, false, false, false, false}},
        {"cheque permitido", &cheque, 1, true, {true, true, true, true, true, false, false}},
        {"cheque de tipo vedado", &cheque, 1, false, {true, true, true, true, false, false, false}},
        {"transacao", &transacao, 1, true, {true, false, false, false, false, false, true}},
        {"compensacao", &compensacao, 1, true, {true, false, false, false, false, true, false}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(BotoesDaLinha(c.linha, c.permite, c.tipoPermitido), c.esperado) << c.nome;
}

// Pins how the cancellation route is chosen. A movement number selects the movement route, without
// a kind being set; with no movement the kind decides, 'T' or 'CD', and another kind such as 'N'
// falls through to the single invoice payment.
TEST(RegrasTitulosPagos, FormaEMensagemDoCancelamento)
{
    LinhaPagamento l;
    l.movimento = 1;
    EXPECT_EQ(FormaDoCancelamento(l), FormaCancelamento::Movimento);
    l.movimento = 0;
    l.tipo = QStringLiteral("T");
    EXPECT_EQ(FormaDoCancelamento(l), FormaCancelamento::Transacao);
    l.tipo = QStringLiteral("CD");
    EXPECT_EQ(FormaDoCancelamento(l), FormaCancelamento::Compensacao);
    l.tipo = QStringLiteral("N");
    EXPECT_EQ(FormaDoCancelamento(l), FormaCancelamento::Fatura);
    // The cause comes first, then two carriage returns and the closing sentence. Without a cause
    // the separator goes too, so the message does not start with blank lines.
    EXPECT_EQ(MensagemCancelamento(QStringLiteral("falhou")), QStringLiteral("falhou\r\rOperação cancelada!"));
    EXPECT_EQ(MensagemCancelamento(QString()), QStringLiteral("Operação cancelada!"));
}

// Monday 03/06/2024: movement 500 paying titles 1, 2 and 3 (net 1000 each),
// cheque 501 (document 1234) paying title 4, reconciled movement 502 paying
// title 5, a payment with received cheque 50 (transaction 7001, title 6)
// and an offset (transaction 7002, title 7, settlement 9001 against
// receivable 300). The user may cancel.
const char* const kPagamentos = R"SQL(
TRUNCATE korva_fin.pagamento_titulo, korva_fin.pagamento_fatura, korva_fin.transacao_pagar_efetuada,
         korva_fin.transacao_titulo_pagar, korva_fin.transacao_liquidacao_cheque, korva_fin.transacao_liquidacao_cheque_pre,
         korva_fin.cheque_pre, korva_fin.transacao_receber_pagar, korva_fin.transacao_titulo_receber,
         korva_fin.transacao_liquidacao, korva_fin.titulo_receber, korva_fin.estorno_pagamento,
         korva_fin.estorno_pagamento_titulo, korva_fin.conciliacao, korva.log_korva, korva_fin.item_conversao_pagar,
         korva_fin.conversao_titulo_pagar, korva_fis.comprovante_retencao_iva CASCADE;
UPDATE korva.config_korva SET ativa_log_auditoria = 0;
INSERT INTO korva_rh.funcionario (username, cancelar_liquidacao) VALUES ('POSTGRES', 1);
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'Banco do Brasil');
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES (1, 1, '1234', 'Centro');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome,
                                      ativa, codigo_indice) VALUES (10, 1, 1, '12345', 'Conta Movimento', 'S', 1);
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, especie, documento,
                                          valor, situacao, codigo_empresa) VALUES
    (500, 10, DATE '2024-06-03', 'DEB', '-', 3000, 'N', 1),
    (501, 10, DATE '2024-06-03', 'CHE', '1234', 1000, 'N', 1),
    (502, 10, DATE '2024-06-03', 'DEB', '-', 1000, 'C', 1);
INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
                                        data_pagamento, valor_bruto, valor_acrescimo, valor_desconto, valor_pago,
                                        codigo_tipo_baixa, observacao) VALUES
    (901, 1, 500, DATE '2024-06-03', 1000, 0, 0, 1000, 1, 'pago'), (902, 2, 500, DATE '2024-06-03', 1000, 0, 0, 1000, 1, NULL),
    (903, 3, 500, DATE '2024-06-03', 1000, 0, 0, 1000, 1, NULL), (904, 4, 501, DATE '2024-06-03', 1000, 0, 0, 1000, 1, NULL),
    (905, 5, 502, DATE '2024-06-03', 1000, 0, 0, 1000, 1, NULL);
INSERT INTO korva_fin.transacao_pagar_efetuada (id_transacao_pagamento, sequencial_titulo_pagar, sequencial_movimento_bancario,
                                                id_pagamento_fatura) VALUES
    (7000, 1, 500, NULL), (7000, 2, 500, NULL), (7000, 3, 500, NULL), (7001, 6, NULL, 911), (7002, 7, NULL, 912);
INSERT INTO korva_fin.transacao_titulo_pagar (id_transacao_titulo_pagar, id_transacao_pagamento, sequencial_titulo_pagar)
VALUES (61, 7000, 1), (67, 7002, 7);
INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, codigo_tipo_baixa, valor_bruto,
                                        valor_pago, valor_liquido, origem_lancamento) VALUES
    (911, 6, DATE '2024-06-03', 4, 1000, 1000, 1000, 'CHQ'), (912, 7, DATE '2024-06-03', 5, 1000, 1000, 1000, 'LTP');
INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, codigo_banco, valor, codigo_empresa, valor_baixado,
                                  data_baixa, codigo_tipo_baixa) VALUES (50, '000777', 1, 1000, 1, 1000, DATE '2024-06-03', 4);
INSERT INTO korva_fin.transacao_liquidacao_cheque (id_transacao_liquidacao_cheque, id_transacao_pagamento, codigo_empresa)
VALUES (8001, 7001, 1);
INSERT INTO korva_fin.transacao_liquidacao_cheque_pre (id_transacao_liquidacao_cheque, sequencial_cheque_pre, valor_baixado)
VALUES (8001, 50, 1000);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor, valor_recebido, data_baixa)
VALUES (300, 1, 'R-300', 1000, 1000, DATE '2024-06-03');
INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, data, codigo_empresa, liquidada, origem_lancamento)
VALUES (9001, DATE '2024-06-03', 1, 1, 'LTP');
INSERT INTO korva_fin.transacao_receber_pagar (id_transacao_liquidacao, id_transacao_pagamento) VALUES (9001, 7002);
INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao, sequencial_titulo_receber,
                                                valor_liquidado) VALUES (1, 9001, 300, 1000);
)SQL";

// Opens the tab on the seeded day and gives the tests three steps: open, position and fingerprint.
class TitulosPagosTest : public teste_pagamento::JanelaPagamentoFixture {
protected:
    void SetUp() override
    {
        // The base setup must come first because it prepares the database and window that
        // everything below uses.
        JanelaPagamentoFixture::SetUp();
        // Titles 1 to 7 start fully paid, 1000 each with a write-off date, and exist before the
        // seed because its payment rows refer to them.
        for (qint64 t = 1; t <= 7; ++t)
            Titulo(t, QStringLiteral("2024-06-03"), QStringLiteral("valor_pago = 1000, data_baixa = DATE '2024-06-03'"));
        Executa(QString::fromUtf8(kPagamentos));
    }

    // The window on "Títulos Pagos" (today's payments).
    AbaTitulosPagos& Aba()
    {
        // Selects the page and then calls its change handler. On return the list is already
        // loaded, and the tests read Q_Cheque straight away.
        auto& janela = Abre(QStringLiteral("1"));
        janela.PageControl1->setCurrentWidget(janela.TabSheet2);
        janela.PageControl1Change();
        return *janela.TitulosPagos;
    }

    // Finds a row by movement number or by the ID_PAGAMENTO_FATURA column. For the received-cheque
    // and offset rows that column holds the transaction (7001, 7002), not the payment keys 911 and
    // 912; for a single invoice payment it holds the payment key, as with 913.
    void Posiciona(AbaTitulosPagos& aba, const char* campo, qint64 valor)
    {
        // A failed assertion here returns only from this helper, and the calling test goes on with
        // whatever row is current.
        ASSERT_TRUE(aba.Q_Cheque.Locate(QLatin1String(campo), valor)) << campo << valor;
        // Called by hand so that the detail and the buttons are refreshed even when the row found
        // is the one already current. Tests that change data and position on the same row again
        // depend on it.
        aba.Q_ChequeAfterScroll();
    }

    // A fingerprint of every table a cancellation writes.
    QString Estado()
    {
        // Keys are joined with the value a cancellation can change: the amount for movements, the
        // write-off date for titles and cheques. concat_ws leaves out null parts, so a table that
        // loses its last row also changes the text. Withholding receipts and electronic items are
        // not included, so tests on those need their own checks.
        return Valor(QStringLiteral(
            "SELECT concat_ws('|', (SELECT string_agg(sequencial_pagamento_titulo::text, ',' ORDER BY 1) FROM korva_fin.pagamento_titulo),"
            " (SELECT string_agg(id_pagamento_fatura::text, ',' ORDER BY 1) FROM korva_fin.pagamento_fatura),"
            " (SELECT string_agg(sequencial_movimento_bancario || ':' || valor, ',' ORDER BY 1) FROM korva_fin.movimento_bancario),"
            " (SELECT string_agg(sequencial_titulo_pagar || ':' || coalesce(data_baixa::text, 'aberto'), ',' ORDER BY 1) FROM korva_fin.titulo_pagar),"
            " (SELECT string_agg(sequencial_cheque_pre || ':' || coalesce(data_baixa::text, 'aberto'), ',') FROM korva_fin.cheque_pre),"
            " (SELECT count(*) FROM korva_fin.transacao_liquidacao_cheque), (SELECT count(*) FROM korva_fin.transacao_liquidacao),"
            " (SELECT count(*) FROM korva.log_korva))"));
    }
};

// Five rows come from seven titles because movement 500 pays three of them. The total is 3000 +
// 1000 + 1000 for the movements plus 1000 for each of the two transactions, 7000 in all.
TEST_F(TitulosPagosTest, ListaOsPagamentosDoPeriodoComSeusDetalhes)
{
    auto& aba = Aba();
    EXPECT_EQ(aba.Q_Cheque.RecordCount(), 5);
    EXPECT_EQ(aba.DBText4->text(), QStringLiteral("5"));
    EXPECT_EQ(aba.DBText3->text(), QStringLiteral("7.000,00"));
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 500);
    EXPECT_EQ(aba.Q_Titulo.RecordCount(), 3);
    EXPECT_TRUE(aba.SpeedButton2->isEnabled() && aba.SpeedButton4->isEnabled() && aba.b_estornar->isEnabled() &&
                aba.b_modifica->isEnabled());
    // A payment with received cheques shows them and cannot be reversed or title-cancelled.
    Posiciona(aba, "ID_PAGAMENTO_FATURA", 7001);
    // The cheque panel, its single cheque and the single invoice payment all belong to transaction
    // 7001.
    EXPECT_FALSE(aba.Pn_Cheques->isHidden());
    EXPECT_EQ(aba.Q_ChequeMovimento.RecordCount(), 1);
    EXPECT_EQ(aba.Q_Pagamento_Fatura.RecordCount(), 1);
    EXPECT_FALSE(aba.b_estornar->isEnabled());
    EXPECT_FALSE(aba.SpeedButton4->isEnabled());
    // An offset: only its detail and the row cancellation.
    Posiciona(aba, "ID_PAGAMENTO_FATURA", 7002);
    EXPECT_FALSE(aba.b_DetalheLiquidacao->isHidden());
    EXPECT_FALSE(aba.b_modifica->isEnabled());
    EXPECT_TRUE(aba.SpeedButton2->isEnabled());
    // The hook must receive the payment transaction 7002, not the settlement 9001 or the payment
    // 912 that belong to the same offset.
    qint64 detalhe = 0;
    aba.AbreDetalheLiquidacao = [&](qint64 id) { detalhe = id; };
    aba.b_DetalheLiquidacao->click();
    EXPECT_EQ(detalhe, 7002);
}

// The seed has no payment in January, so the search ends with no row. The detail queries must then
// be closed, not left showing the titles of the row that was current before.
TEST_F(TitulosPagosTest, PeriodoVazioDesligaTodosOsBotoes)
{
    auto& aba = Aba();
    aba.dDataInicial->SetDate(QDate(2024, 1, 1));
    aba.dDataFinal->SetDate(QDate(2024, 1, 31));
    aba.b_ExecutaTit->click();
    EXPECT_TRUE(aba.Q_Cheque.IsEmpty());
    for (QToolButton* b : {aba.SpeedButton2, aba.SpeedButton4, aba.b_modifica, aba.b_estornar, aba.b_trocar, aba.b_DetalheLiquidacao})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(aba.Q_Titulo.Active());
    EXPECT_FALSE(aba.Q_Pagamento_Fatura.Active());
}

// The right is withdrawn before the window opens. Modification stays available because it depends
// on the row and not on this right.
TEST_F(TitulosPagosTest, SemDireitoPesquisaEModificaMasNaoCancelaNemEstorna)
{
    Executa(QStringLiteral("UPDATE korva_rh.funcionario SET cancelar_liquidacao = 0"));
    auto& aba = Aba();
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 500);
    EXPECT_TRUE(aba.b_modifica->isEnabled());
    EXPECT_FALSE(aba.SpeedButton2->isEnabled());
    EXPECT_FALSE(aba.SpeedButton4->isEnabled());
    EXPECT_FALSE(aba.b_estornar->isEnabled());
    // The public cancellation refuses too, writing nothing.
    const QString antes = Estado();
    // This entry does not go through the buttons, so it needs its own check of the right. No
    // answer is scripted because the refusal comes before any question.
    ScriptedDialogs dialogos;
    EXPECT_FALSE(janela_->executarCancelamento(1));
    EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(kSemPermissaoCancelar)});
    EXPECT_EQ(Estado(), antes);
}

// The replaced editor also changes the gross amount, a field that must not be saved. The row keeps
// 1000.00, so the update has to name its columns and not post the whole edited row.
TEST_F(TitulosPagosTest, ModificaGravaSoAsQuatroContasEAObservacao)
{
    auto& aba = Aba();
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 500);
    aba.AbreModificacao = [](platform::db::Query& p) {
        p.Edit();
        p.FieldByName(QStringLiteral("CONTA_ACRESCIMO1"))->SetAsInteger(11);
        p.FieldByName(QStringLiteral("CONTA_ACRESCIMO2"))->SetAsInteger(12);
        p.FieldByName(QStringLiteral("CONTA_DESCONTO1"))->SetAsInteger(13);
        p.FieldByName(QStringLiteral("CONTA_DESCONTO2"))->SetAsInteger(14);
        p.FieldByName(QStringLiteral("OBSERVACAO"))->SetAsString(QStringLiteral("contas corrigidas"));
        p.FieldByName(QStringLiteral("VALOR_BRUTO"))->SetAsInteger(1);
        p.Post();
        // True tells the tab that the editor was confirmed and the row is to be saved.
        return true;
    };
    ScriptedDialogs dialogos;
    aba.b_modifica->click();
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws(',', conta_acrescimo1, conta_acrescimo2, conta_desconto1, conta_desconto2, "
                                   "observacao, valor_bruto, valor_pago, data_pagamento) FROM korva_fin.pagamento_titulo "
                                   "WHERE sequencial_pagamento_titulo = 901")),
              QStringLiteral("11,12,13,14,contas corrigidas,1000.00,1000.00,2024-06-03"));
    // Movement 500 has three payments and only the current detail row, payment 901, may receive
    // the accounts.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.pagamento_titulo WHERE conta_acrescimo1 IS NOT NULL")),
              QStringLiteral("1"));
}

// Each cancellation takes its title's 1000 off the movement: 3000, 2000, 1000, and the last one
// deletes the movement instead of leaving it at zero.
TEST_F(TitulosPagosTest, CancelarTitulosUmAUmAjustaEDepoisExcluiOMovimento)
{
    auto& aba = Aba();
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 500);
    ScriptedDialogs dialogos;
    aba.SpeedButton4->click();  // the first detail row: title 1
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT valor FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 500")),
              QStringLiteral("2000.00"));
    // concat_ws skips nulls, so an empty text means that both the paid amount and the write-off
    // date are null again.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws(',', valor_pago, data_baixa) FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 1")),
              QString());
    // Left without payments: its posted rows go; title 2 still paid keeps its own.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_titulo_pagar WHERE sequencial_titulo_pagar = 1")),
              QStringLiteral("0"));
    // The grid stays on the movement; the others go the same way.
    EXPECT_EQ(aba.Q_Cheque.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsLargeInt(), 500);
    // No repositioning is needed before this click: the tab stays on the movement, and the detail
    // now starts at the next title still paid.
    aba.SpeedButton4->click();
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 500);
    aba.SpeedButton4->click();
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 500")),
              QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar <= 3 AND data_baixa IS NULL")),
              QStringLiteral("3"));
    // A title cancellation writes no audit row.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva.log_korva")), QStringLiteral("0"));
}

// The row cancellation does not undo a movement that pays several titles. The question comes
// first, and even after a yes the user is sent to the title-by-title button with nothing written.
TEST_F(TitulosPagosTest, MovimentoComVariosTitulosPedeCancelarUmAUm)
{
    auto& aba = Aba();
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 500);
    const QString antes = Estado();
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    aba.SpeedButton2->click();
    EXPECT_EQ(dialogos->Texts(), (QStringList{QString::fromUtf8(kPerguntaCancelarBaixa), QString::fromUtf8(kCancelarTodosTitulos)}));
    EXPECT_EQ(Estado(), antes);
}

// Movement 501 has document 1234, so its justification is asked once, after the confirmation.
// Deleting the movement and writing the audit row for title 4 belong to the same cancellation.
TEST_F(TitulosPagosTest, ChequeRegistraJustificativaEDocumentoTracoNaoPede)
{
    auto& aba = Aba();
    int justificativas = 0;
    // The hook receives the running transaction, so what it writes stands or falls with the
    // cancellation. Its return value decides whether the work goes on.
    aba.JustificaCancelamentoCheque = [&](platform::db::Transaction&, const LinhaPagamento& l) {
        ++justificativas;
        EXPECT_EQ(l.documento, QStringLiteral("1234"));
        return true;
    };
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 501);
    {
        // Each recorder covers a single click, so its texts start empty and the expected list is
        // exact.
        ScriptedDialogs dialogos;
        dialogos->Answer(mrYes);
        aba.SpeedButton2->click();
        EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(kPerguntaCancelarBaixa)});
    }
    EXPECT_EQ(justificativas, 1);
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 501")),
              QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT observacao FROM korva.log_korva")),
              QStringLiteral("Usuário efetuou cancelamento da baixa do título de chave: 4"));

    // A cheque never printed ("-") asks nothing; a refused justification undoes everything.
    Executa(QStringLiteral("INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, "
                           "data, especie, documento, valor, situacao, codigo_empresa) VALUES "
                           "(503, 10, DATE '2024-06-03', 'CHE', '-', 1000, 'N', 1), (504, 10, DATE '2024-06-03', 'CHE', '99', 1000, 'N', 1);"
                           "UPDATE korva_fin.pagamento_titulo SET sequencial_movimento_bancario = 503 WHERE sequencial_pagamento_titulo = 902;"
                           "UPDATE korva_fin.pagamento_titulo SET sequencial_movimento_bancario = 504 WHERE sequencial_pagamento_titulo = 903;"));
    // Searches again because the two new movements were inserted after the list was read. Payments
    // 902 and 903 were moved from movement 500 to 503 and 504, so each new cheque pays a single
    // title.
    aba.b_ExecutaTitClick();
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 503);
    {
        ScriptedDialogs dialogos;
        dialogos->Answer(mrYes);
        aba.SpeedButton2->click();
    }
    // Still 1 after the cancellation of 503: its document is "-", so the hook was not called.
    EXPECT_EQ(justificativas, 1);
    // From here the hook refuses. Movement 504 has a real document number, so it is asked, and the
    // refusal leaves every fingerprinted table as it was.
    aba.JustificaCancelamentoCheque = [](platform::db::Transaction&, const LinhaPagamento&) { return false; };
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 504);
    const QString antes = Estado();
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    aba.SpeedButton2->click();
    EXPECT_EQ(dialogos->Texts(), (QStringList{QString::fromUtf8(kPerguntaCancelarBaixa), QString::fromUtf8(kOperacaoCancelada)}));
    EXPECT_EQ(Estado(), antes);
}

// Two blocks that are checked after the user has said yes. A reconciled movement shows only its
// own message, while an electronic payment without a return adds the "cancelled" sentence after
// its message.
TEST_F(TitulosPagosTest, ConciliadoEPagamentoEletronicoNaoCancelam)
{
    auto& aba = Aba();
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 502);
    const QString antes = Estado();
    {
        ScriptedDialogs dialogos;
        dialogos->Answer(mrYes);
        aba.SpeedButton2->click();
        EXPECT_EQ(dialogos->Texts(), (QStringList{QString::fromUtf8(kPerguntaCancelarBaixa), QString::fromUtf8(kMovimentoConciliado)}));
    }
    EXPECT_EQ(Estado(), antes);
    Executa(QStringLiteral("INSERT INTO korva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_titulo_pagar, retorno) "
                           "VALUES (1, 4, NULL)"));
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 501);
    // Accepted in advance, so a refused justification cannot be the reason why movement 501 stays.
    aba.JustificaCancelamentoCheque = [](platform::db::Transaction&, const LinhaPagamento&) { return true; };
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    aba.SpeedButton2->click();
    EXPECT_EQ(dialogos->Texts(), (QStringList{QString::fromUtf8(kPerguntaCancelarBaixa), QString::fromUtf8(kPagamentoEletronico),
                                              QString::fromUtf8(kOperacaoCancelada)}));
    // The first fingerprint is still valid here, because the electronic item inserted in between
    // is not part of it.
    EXPECT_EQ(Estado(), antes);
}

// Answering no must leave the data alone and hand the keyboard back to the movement grid.
TEST_F(TitulosPagosTest, RespostaNaoNaoMudaNada)
{
    auto& aba = Aba();
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 501);
    const QString antes = Estado();
    // The window has to be active for focusWidget to report one of its controls. Focus is then put
    // on the button, so finding it in the grid afterwards proves that it moved.
    janela_->activateWindow();
    QApplication::processEvents();
    aba.SpeedButton2->setFocus();
    ScriptedDialogs dialogos;
    dialogos->Answer(mrNo);
    aba.SpeedButton2->click();
    EXPECT_EQ(Estado(), antes);
    // The clerk is back in the movement grid.
    EXPECT_EQ(QApplication::focusWidget(), aba.cxGridMovimento);
}

// An offset touches both sides. Settlement 9001 is removed and receivable 300 reopened, then
// payment 912 goes and title 7 is open again without its posted transaction row.
TEST_F(TitulosPagosTest, CompensacaoDesfazCadaLiquidacaoAntesDoPagamento)
{
    auto& aba = Aba();
    Posiciona(aba, "ID_PAGAMENTO_FATURA", 7002);
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    aba.SpeedButton2->click();
    EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(kPerguntaCancelarBaixa)});
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.pagamento_fatura WHERE id_pagamento_fatura = 912")),
              QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_liquidacao")), QStringLiteral("0"));
    // Cancelled, the receivable is back to nothing received.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws(',', valor_recebido, data_baixa) FROM korva_fin.titulo_receber")),
              QStringLiteral("0.00"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT data_baixa IS NULL FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 7")),
              QStringLiteral("t"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_titulo_pagar WHERE sequencial_titulo_pagar = 7")),
              QStringLiteral("0"));
}

// The failure is put on the audit table, which is written late, so the cheque settlement has
// already been cancelled when the error comes. An unchanged fingerprint therefore shows that the
// whole transaction was rolled back.
TEST_F(TitulosPagosTest, TransacaoLiberaOsChequesEFalhaDepoisNaoDeixaNada)
{
    auto& aba = Aba();
    Posiciona(aba, "ID_PAGAMENTO_FATURA", 7001);
    const QString antes = Estado();
    {
        // The audit row comes after the cheque-settlement cancel.
        korva::test::FalhaInjetada falha(korva::BancoCompartilhado(), QStringLiteral("korva.log_korva"));
        ScriptedDialogs dialogos;
        dialogos->Answer(mrYes);
        aba.SpeedButton2->click();
        // Stops the test when the second text is missing, because the next line indexes it.
        ASSERT_EQ(dialogos->Texts().size(), 2);
        EXPECT_TRUE(dialogos->Texts()[1].endsWith(QStringLiteral("\r\rOperação cancelada!")));
    }
    EXPECT_EQ(Estado(), antes);
    // With the injected failure gone, the same row is cancelled again. It has to work this time,
    // which shows that the failed attempt left neither the data nor the tab blocked. Cheque 50
    // becomes available again and payment 911 goes.
    Posiciona(aba, "ID_PAGAMENTO_FATURA", 7001);
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    aba.SpeedButton2->click();
    EXPECT_EQ(Valor(QStringLiteral("SELECT data_baixa IS NULL FROM korva_fin.cheque_pre WHERE sequencial_cheque_pre = 50")),
              QStringLiteral("t"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_liquidacao_cheque")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.pagamento_fatura WHERE id_pagamento_fatura = 911")),
              QStringLiteral("0"));
}

// Uses the window's public entry after its own initialisation, without opening the tab through
// Aba. Title 4 was paid by a numbered cheque, so the justification hook must be set before the
// call.
TEST_F(TitulosPagosTest, ExecutarCancelamentoNoTituloPosicionado)
{
    auto& janela = Abre(QStringLiteral("1"));
    ASSERT_TRUE(janela.InicializaDados(1, 0, 4, 1, 0, QDate(2024, 6, 1), QStringLiteral("P")));
    janela.TitulosPagos->JustificaCancelamentoCheque = [](platform::db::Transaction&, const LinhaPagamento&) {
        return true;
    };
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    EXPECT_TRUE(janela.executarCancelamento(4));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.pagamento_titulo WHERE sequencial_titulo_pagar = 4")),
              QStringLiteral("0"));
}

// The detail hides a title the user may not see, so counting its rows would make the movement look
// like a single-title one. The cancellation has to compare with the real payments, or title 2
// would be reopened unnoticed.
TEST_F(TitulosPagosTest, MovimentoComTituloDeEspecieNaoLiberadaNaoECancelado)
{
    // Title 2 of species REC, which the user may not see: the detail shows title 1 only.
    Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET sequencial_especie_titulo = 2 WHERE sequencial_titulo_pagar = 2;"
                           "DELETE FROM korva_fin.pagamento_titulo WHERE sequencial_pagamento_titulo = 903"));
    auto& aba = Aba();
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 500);
    // Payment 903 was deleted so that just title 1 remains visible. With two visible titles the
    // movement would meet the several-titles refusal instead.
    ASSERT_EQ(aba.Q_Titulo.RecordCount(), 1);
    const QString antes = Estado();
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    aba.SpeedButton2->click();
    EXPECT_EQ(dialogos->Texts(), (QStringList{QString::fromUtf8(kPerguntaCancelarBaixa), QString::fromUtf8(kEspeciesNaoPermitidas)}));
    EXPECT_EQ(Estado(), antes);
}

// The editor confirms its change but the update itself is refused by the database. One message is
// shown, and the note keeps the seeded text.
TEST_F(TitulosPagosTest, ModificacaoRecusadaPeloBancoNaoGravaNada)
{
    auto& aba = Aba();
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 500);
    aba.AbreModificacao = [](platform::db::Query& p) {
        p.Edit();
        p.FieldByName(QStringLiteral("OBSERVACAO"))->SetAsString(QStringLiteral("nova"));
        p.Post();
        return true;
    };
    // Placed after the list is open and just before the click, so only the save can run into it.
    korva::test::FalhaInjetada falha(korva::BancoCompartilhado(), QStringLiteral("korva_fin.pagamento_titulo"));
    ScriptedDialogs dialogos;
    aba.b_modifica->click();
    EXPECT_EQ(dialogos->Texts().size(), 1);
    EXPECT_EQ(Valor(QStringLiteral("SELECT observacao FROM korva_fin.pagamento_titulo WHERE sequencial_pagamento_titulo = 901")),
              QStringLiteral("pago"));
}

// The swap and the reversal open through hooks, and this test checks what each one receives. Both
// return false, so nothing is carried out.
TEST_F(TitulosPagosTest, TrocaEEstornoPelosPontosDeChamada)
{
    auto& aba = Aba();
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 501);
    EXPECT_TRUE(aba.b_trocar->isEnabled());
    int trocas = 0;
    aba.AbreTrocaCheque = [&](const LinhaPagamento& l) {
        ++trocas;
        EXPECT_EQ(l.movimento, 501);
        return false;
    };
    aba.b_trocar->click();
    EXPECT_EQ(trocas, 1);
    // The reversal gets the current detail row as well as the movement: title 4 and payment 904.
    TituloPago estornado;
    aba.AbreEstorno = [&](const LinhaPagamento&, const TituloPago& t) {
        estornado = t;
        return false;
    };
    aba.b_estornar->click();
    EXPECT_EQ(estornado.titulo, 4);
    EXPECT_EQ(estornado.idPagamentoTitulo, 904);
    // A reconciled movement is not swapped.
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 502);
    // The row was reached as a 'DEB' movement, for which the swap button is off. The species is
    // changed afterwards and the handler called directly, so the check on reconciled movements is
    // what answers.
    Executa(QStringLiteral("UPDATE korva_fin.movimento_bancario SET especie = 'CHE' WHERE sequencial_movimento_bancario = 502"));
    ScriptedDialogs dialogos;
    aba.b_trocarClick();
    EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(kTrocaConciliado)});
    EXPECT_EQ(trocas, 1);
}

// Runs the real detail window instead of a hook, from typing an account to saving it, and checks
// that the amounts stay as they were.
TEST_F(TitulosPagosTest, ModificaNoDetalheDoTituloGravaSoContasEObservacao)
{
    Executa(QStringLiteral("INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa, ativa) "
                           "VALUES (71, '3.1.1', 'Juros', 1, 1)"));
    auto& aba = Aba();
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 500);
    ScriptedDialogs dialogos;
    QString descricao;
    // The callback runs while the detail window is open. It edits the window's shared work row,
    // which the detail's controls show, and returns the result that saving has set on the form.
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa_Detalhe>([&descricao](TF_Pagamento_Titulo_Novo_Baixa_Detalhe& d) {
        EXPECT_TRUE(d.DBEdit6->ReadOnly());
        auto& linha = F_Pagamento_Titulo_Novo->Q_Pagamento_Titulo;
        linha.Edit();
        linha.FieldByName(QStringLiteral("OBSERVACAO"))->SetAsString(QStringLiteral("ajustada no detalhe"));
        // A charge account typed in the detail shows its name and is saved by its key.
        linha.FieldByName(QStringLiteral("CONTA_CA1"))->SetAsString(QStringLiteral("3.1.1"));
        // No focus moves in this test, so the exit handler is called directly. It looks the typed
        // account up; '3.1.1' then shows "Juros" and is saved as key 71.
        d.DBEdit11->OnExit();
        // Copied while the window is open, because the label belongs to the form and is checked
        // only after it has closed.
        descricao = d.DBText6->text();
        d.B_GravaClick();
        return d.GetModalResult();
    });
    aba.b_modifica->click();
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(descricao, QStringLiteral("Juros"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws(',', conta_acrescimo1, observacao, valor_bruto, valor_pago) "
                                   "FROM korva_fin.pagamento_titulo WHERE sequencial_pagamento_titulo = 901")),
              QStringLiteral("71,ajustada no detalhe,1000.00,1000.00"));
    // The window's work rows are its own again.
    EXPECT_EQ(janela_->Q_Pagamento_Titulo.SQL().Text(), janela_->sql_anterior);
}

// The failure hits the movement table by both routes: the row cancellation of cheque 501 and the
// title cancellation in movement 500, which lowers its amount. Everything done before that step
// must be undone.
TEST_F(TitulosPagosTest, FalhaAoGravarOMovimentoDesfazTodoOCancelamento)
{
    auto& aba = Aba();
    aba.JustificaCancelamentoCheque = [](platform::db::Transaction&, const LinhaPagamento&) { return true; };
    struct Caso {
        qint64 movimento;
        QToolButton* botao;
        // Two texts for the row button and one for the title button, which asks no question. The
        // count also decides below whether an answer is scripted.
        int mensagens;  // the question of the row cancellation, then the failure
    } casos[] = {{501, aba.SpeedButton2, 2}, {500, aba.SpeedButton4, 1}};
    for (const auto& c : casos) {
        Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", c.movimento);
        const QString antes = Estado();
        korva::test::FalhaInjetada falha(korva::BancoCompartilhado(), QStringLiteral("korva_fin.movimento_bancario"));
        ScriptedDialogs dialogos;
        if (c.mensagens == 2)
            dialogos->Answer(mrYes);
        c.botao->click();
        // Ends the test when the count is wrong, so that back() is not called on an empty list.
        ASSERT_EQ(dialogos->Texts().size(), c.mensagens) << c.movimento;
        EXPECT_TRUE(dialogos->Texts().back().contains(falha.Mensagem())) << dialogos->Texts().back().toStdString();
        EXPECT_TRUE(dialogos->Texts().back().endsWith(QStringLiteral("\r\rOperação cancelada!")));
        EXPECT_EQ(Estado(), antes) << c.movimento;
    }
}

// The received cheques' grid sums both values and counts the cheques.
TEST_F(TitulosPagosTest, ChequesRecebidosSomadosEContadosNoRodape)
{
    // A second cheque in the same settlement makes the sum and the count differ from a single
    // row's values: 1000 + 1234.50 = 2234.50, with a count of 2.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, codigo_banco, valor, codigo_empresa, valor_baixado,
                                  data_baixa, codigo_tipo_baixa) VALUES (51, '000778', 1, 1234.5, 1, 1234.5, DATE '2024-06-03', 4);
INSERT INTO korva_fin.transacao_liquidacao_cheque_pre (id_transacao_liquidacao_cheque, sequencial_cheque_pre, valor_baixado)
VALUES (8001, 51, 1234.5);
)SQL"));
    auto& aba = Aba();
    Posiciona(aba, "ID_PAGAMENTO_FATURA", 7001);
    ASSERT_EQ(aba.Q_ChequeMovimento.RecordCount(), 2);
    auto& rodape = aba.View_Cheques->Footer();
    // Returns a readable text when the column does not exist, so the comparison fails with a clear
    // message instead of dereferencing null.
    auto texto = [&](const char* campo) {
        auto* coluna = aba.View_Cheques->Columns().ColumnByFieldName(QLatin1String(campo));
        return coluna ? rodape.Text(coluna->Index()) : QStringLiteral("sem coluna");
    };
    EXPECT_EQ(texto("VALOR"), QStringLiteral("2.234,50"));
    EXPECT_EQ(texto("NUMERO_CHEQUE"), QStringLiteral("2"));
    EXPECT_EQ(texto("VALOR_LIQUIDO"), QStringLiteral("2.234,50"));
}

// The modification reads the currencies of the paid row: the window's
// account and title currencies follow it (not the last write-off's), the
// rate shows only when they differ, and the open value is in the account's
// currency. Title 8 in euros (5,5) with 600 open; title 9 in dollars paid
// from a dollar account.
TEST_F(TitulosPagosTest, ModificacaoSegueAsMoedasDoPagamento)
{
    // Title 8 has 1000 - 400 = 600 open in currency 3. At 5.5 that is 3300.00 in the account's
    // national currency, and the 400 paid likewise became 2200 in movement 503.
    Titulo(8, QStringLiteral("2024-06-03"), QStringLiteral("codigo_indice = 3, valor_pago = 400"));
    Titulo(9, QStringLiteral("2024-06-03"), QStringLiteral("codigo_indice = 2, valor_pago = 1000, data_baixa = DATE '2024-06-03'"));
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome, ativa,
                                      codigo_indice) VALUES (11, 1, 1, '77777', 'Conta Dólar', 'S', 2);
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, especie, documento,
                                          valor, situacao, codigo_empresa) VALUES
    (503, 10, DATE '2024-06-03', 'DEB', '-', 2200, 'N', 1), (504, 11, DATE '2024-06-03', 'DEB', '-', 1000, 'N', 1);
INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
                                        data_pagamento, valor_bruto, valor_acrescimo, valor_desconto, valor_pago,
                                        codigo_tipo_baixa) VALUES
    (906, 8, 503, DATE '2024-06-03', 400, 0, 0, 2200, 1), (907, 9, 504, DATE '2024-06-03', 1000, 0, 0, 1000, 1);
)SQL"));
    auto& aba = Aba();
    // Each case gives the movement, the account and title currencies the window must take, whether
    // the rate is visible, and the open value. Movement 504 joins an account and a title in the
    // same foreign currency, so no rate is shown and 0.00 is open.
    struct Caso {
        qint64 movimento;
        int indiceConta;
        int indiceTitulo;
        bool cotacao;
        const char* aberto;
    } casos[] = {{503, 1, 3, true, "3300.00"}, {504, 2, 2, false, "0.00"}};
    for (const Caso& c : casos) {
        // The next step sets the window's account currency to a wrong value on purpose, so it can
        // only end up right if the modification reads it from the paid row.
        Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", c.movimento);
        // As a write-off on another account would leave it.
        janela_->indice_conta_default = c.indiceConta == 1 ? 2 : 1;
        ScriptedDialogs dialogos;
        // Starts as the opposite of the expected value: if the detail window never opened, the
        // check would fail and not pass by accident.
        bool cotacao = !c.cotacao;
        QString aberto;
        // Reads what the window shows while it is open and then cancels, so the first case saves
        // nothing that could affect the second.
        dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa_Detalhe>([&](TF_Pagamento_Titulo_Novo_Baixa_Detalhe& d) {
            cotacao = !d.Label1->isHidden();
            aberto = F_Pagamento_Titulo_Novo->Q_Pagamento_Titulo.FieldByName(QStringLiteral("VALOR_ABERTO"))->AsString();
            return platform::ui::mrCancel;
        });
        aba.b_modifica->click();
        EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
        // These are read after the detail has closed: the currencies stay on the main window and
        // are not put back on cancel.
        EXPECT_EQ(janela_->indice_conta_default, c.indiceConta) << c.movimento;
        EXPECT_EQ(janela_->indice_titulo, c.indiceTitulo) << c.movimento;
        EXPECT_EQ(janela_->moeda_nacional, 1);
        EXPECT_EQ(janela_->moeda_estrangeira1, 2);
        EXPECT_EQ(janela_->cifra_nacional, QStringLiteral("R$"));
        EXPECT_EQ(janela_->cifra_estrangeira1, QStringLiteral("US$"));
        EXPECT_EQ(cotacao, c.cotacao) << c.movimento;
        EXPECT_EQ(aberto, QLatin1String(c.aberto)) << c.movimento;
    }
}

// "&Trocar" follows the user's right on the cheque's write-off kind, read
// when the row is reached: taken away after the search, the swap goes off.
TEST_F(TitulosPagosTest, TrocaSoComDireitoAoTipoDeBaixaDoCheque)
{
    // Write-off kind 1 has no user rows at first, so everyone may use it and the cheque can be
    // swapped.
    auto& aba = Aba();
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 501);
    EXPECT_TRUE(aba.b_trocar->isEnabled());
    // One row for another user is enough to close the kind to everybody else, the current user
    // included.
    Executa(QStringLiteral("INSERT INTO korva_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario) VALUES (1, 'OUTRO')"));
    // Positioning on the same row again is what rereads the permission; the list itself is not
    // searched again.
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 501);
    EXPECT_FALSE(aba.b_trocar->isEnabled());
    // Not a cheque: never.
    Executa(QStringLiteral("TRUNCATE korva_fin.tipo_baixa_usuario"));
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 500);
    EXPECT_FALSE(aba.b_trocar->isEnabled());
}

// A double click on a detail title is "&Modifica" while it is enabled.
TEST_F(TitulosPagosTest, DuploCliqueNoDetalheModifica)
{
    // The hook only counts and returns false, so no save follows and the detail row stays where it
    // is.
    auto& aba = Aba();
    int aberturas = 0;
    aba.AbreModificacao = [&aberturas](platform::db::Query&) {
        ++aberturas;
        return false;
    };
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 500);
    ASSERT_TRUE(aba.b_modifica->isEnabled());
    ScriptedDialogs dialogos;
    // Emits the grid's signal directly for the first detail row, without simulating the mouse.
    emit aba.cxGridDetalhe->doubleClicked(aba.cxGridDetalhe->model()->index(0, 0));
    EXPECT_EQ(aberturas, 1);
    // A disabled button must also stop the double click; otherwise the grid would be a way round
    // the enabling rules.
    aba.b_modifica->setEnabled(false);
    emit aba.cxGridDetalhe->doubleClicked(aba.cxGridDetalhe->model()->index(0, 0));
    EXPECT_EQ(aberturas, 1);
}

// A title written off by a conversion: either cancel button and "&Modifica"
// refuse it with the conversion message and nothing else (no question, no
// detail opened, nothing written).
TEST_F(TitulosPagosTest, BaixaPorConversaoRecusadaNosCancelamentosENaModificacao)
{
    // Title 1 is the origin of a conversion, and it is the first of the three titles of movement
    // 500.
    Executa(QStringLiteral("INSERT INTO korva_fin.conversao_titulo_pagar (sequencial_conversao, data) VALUES (1, DATE '2024-06-03');"
                           "INSERT INTO korva_fin.item_conversao_pagar (sequencial_conversao, sequencial_titulo_origem, "
                           "sequencial_titulo_destino, valor) VALUES (1, 1, 99, 1000)"));
    auto& aba = Aba();
    // The row button would normally ask its question and then refuse a movement with several
    // titles. Here the conversion message is the only text, so this check comes before both. No
    // answer is scripted for any of the three buttons.
    for (QToolButton* botao : {aba.SpeedButton2, aba.SpeedButton4, aba.b_modifica}) {
        Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 500);  // its first detail row: title 1
        const QString antes = Estado();
        ScriptedDialogs dialogos;
        botao->click();
        EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(kBaixaConversao)}) << botao->objectName().toStdString();
        EXPECT_EQ(Estado(), antes) << botao->objectName().toStdString();
    }
}

// A title whose payment carried a withholding receipt is not modified.
TEST_F(TitulosPagosTest, RetencaoNoTituloAvisaENaoAbreAModificacao)
{
    // The receipt hangs on transaction 7000, which the seed links to title 1 through its posted
    // transaction row. It is not tied to the title directly.
    Executa(QStringLiteral("INSERT INTO korva_fis.comprovante_retencao_iva (id_relacionamento_retencao_iva, "
                           "numero_comprovante_retencao, id_transacao_pagamento) VALUES (1, '001-001-0000001', 7000)"));
    auto& aba = Aba();
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 500);
    const QString antes = Estado();
    // Only the warning is expected. Had the detail window opened, the click would have needed a
    // modal answer that is not scripted here.
    ScriptedDialogs dialogos;
    aba.b_modifica->click();
    EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(kRetencaoParcial)}) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Estado(), antes);
}

// An electronic payment not returned guards the transaction row ('T'), a
// single invoice payment (by its title) and one title of a movement.
TEST_F(TitulosPagosTest, PagamentoEletronicoBarraTransacaoFaturaETitulo)
{
    // Adds a plain invoice payment, 913, with no movement and no transaction, so the electronic
    // item can only be found through title 8.
    Titulo(8, QStringLiteral("2024-06-03"), QStringLiteral("valor_pago = 1000, data_baixa = DATE '2024-06-03'"));
    Executa(QStringLiteral("INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, "
                           "codigo_tipo_baixa, valor_bruto, valor_pago, valor_liquido, origem_lancamento) "
                           "VALUES (913, 8, DATE '2024-06-03', 1, 1000, 1000, 1000, 'MAN')"));
    auto& aba = Aba();
    struct Caso {
        const char* campo;
        qint64 linha;
        // The item without a return is created for this title just before the row is reached.
        qint64 titulo;  // the one sent electronically
        QToolButton* botao;
        // The row button asks for confirmation before this check and the title button does not, so
        // the expected texts differ by that first one.
        bool pergunta;
    } casos[] = {{"ID_PAGAMENTO_FATURA", 7001, 6, aba.SpeedButton2, true},
                 {"ID_PAGAMENTO_FATURA", 913, 8, aba.SpeedButton2, true},
                 {"SEQUENCIAL_MOVIMENTO_BANCARIO", 500, 1, aba.SpeedButton4, false}};
    for (const Caso& c : casos) {
        // Emptied on each round, so that only the current case's title counts as sent and an
        // earlier case cannot cause the refusal.
        Executa(QStringLiteral("TRUNCATE korva_fin.item_pagamento_eletronico CASCADE;"
                               "INSERT INTO korva_fin.item_pagamento_eletronico (sequencial_item_pagamento, "
                               "sequencial_titulo_pagar, retorno) VALUES (1, %1, NULL)")
                    .arg(c.titulo));
        Posiciona(aba, c.campo, c.linha);
        const QString antes = Estado();
        ScriptedDialogs dialogos;
        if (c.pergunta)
            dialogos->Answer(mrYes);
        c.botao->click();
        // Built in the order shown: the reason, then the "cancelled" sentence, with the question
        // placed in front when there is one.
        QStringList esperado{QString::fromUtf8(kPagamentoEletronico), QString::fromUtf8(kOperacaoCancelada)};
        if (c.pergunta)
            esperado.prepend(QString::fromUtf8(kPerguntaCancelarBaixa));
        EXPECT_EQ(dialogos->Texts(), esperado) << c.linha << dialogos->Texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(Estado(), antes) << c.linha;
    }
}

// A plain single invoice payment: its row cancellation deletes the payment.
TEST_F(TitulosPagosTest, CancelarPagamentoAvulsoDeFaturaExcluiOPagamento)
{
    // This payment has no movement, transaction or settlement, so the invoice route has nothing
    // else to undo.
    Titulo(8, QStringLiteral("2024-06-03"), QStringLiteral("valor_pago = 1000, data_baixa = DATE '2024-06-03'"));
    Executa(QStringLiteral("INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, "
                           "codigo_tipo_baixa, valor_bruto, valor_pago, valor_liquido, origem_lancamento) "
                           "VALUES (913, 8, DATE '2024-06-03', 1, 1000, 1000, 1000, 'MAN')"));
    auto& aba = Aba();
    Posiciona(aba, "ID_PAGAMENTO_FATURA", 913);
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    aba.SpeedButton2->click();
    EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(kPerguntaCancelarBaixa)});
    // The two seeded payments stay, which shows that the deletion is limited to the chosen key.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(id_pagamento_fatura::text, ',' ORDER BY 1) FROM korva_fin.pagamento_fatura")),
              QStringLiteral("911,912"));
    // The list was refreshed after the cancellation, so the row can no longer be found.
    EXPECT_FALSE(aba.Q_Cheque.Locate(QStringLiteral("ID_PAGAMENTO_FATURA"), 913));
}

// A single invoice payment of a bank kind that came from an offset ('LTP'):
// its settlement is undone on the receivable side before the payment goes;
// the other offset stays.
TEST_F(TitulosPagosTest, PagamentoDeOrigemCompensacaoForaDoTipoCDDesfazALiquidacao)
{
    // The payment has write-off kind 1 and not the offset kind, so only its origin 'LTP' tells
    // that a settlement lies behind it. The chain runs from payment 913 to transaction 7004,
    // settlement 9002 and receivable 301.
    Titulo(8, QStringLiteral("2024-06-03"), QStringLiteral("valor_pago = 1000, data_baixa = DATE '2024-06-03'"));
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, codigo_tipo_baixa, valor_bruto,
                                        valor_pago, valor_liquido, origem_lancamento)
VALUES (913, 8, DATE '2024-06-03', 1, 1000, 1000, 1000, 'LTP');
INSERT INTO korva_fin.transacao_pagar_efetuada (id_transacao_pagamento, sequencial_titulo_pagar, sequencial_movimento_bancario,
                                                id_pagamento_fatura) VALUES (7004, 8, NULL, 913);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor, valor_recebido, data_baixa)
VALUES (301, 1, 'R-301', 1000, 1000, DATE '2024-06-03');
INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, data, codigo_empresa, liquidada, origem_lancamento)
VALUES (9002, DATE '2024-06-03', 1, 1, 'LTP');
INSERT INTO korva_fin.transacao_receber_pagar (id_transacao_liquidacao, id_transacao_pagamento) VALUES (9002, 7004);
INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao, sequencial_titulo_receber,
                                                valor_liquidado) VALUES (2, 9002, 301, 1000);
)SQL"));
    auto& aba = Aba();
    // The row is still found by 913 although a transaction exists, because its kind is neither 'T'
    // nor 'CD'.
    Posiciona(aba, "ID_PAGAMENTO_FATURA", 913);
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    aba.SpeedButton2->click();
    EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(kPerguntaCancelarBaixa)});
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(id_pagamento_fatura::text, ',' ORDER BY 1) FROM korva_fin.pagamento_fatura")),
              QStringLiteral("911,912"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(id_transacao_liquidacao::text, ',') FROM korva_fin.transacao_liquidacao")),
              QStringLiteral("9001"));
    // Receivable 301 is open again while 300, settled by the seeded offset, keeps its date.
    // Choosing settlements by origin alone would have reopened both.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(sequencial_titulo_receber || ':' || coalesce(data_baixa::date::text, 'aberto'), ',' "
                                   "ORDER BY 1) FROM korva_fin.titulo_receber")),
              QStringLiteral("300:2024-06-03,301:aberto"));
}

// Cancelling the title of a cheque asks its justification; refused, nothing
// is written, accepted the cheque goes with its only payment.
TEST_F(TitulosPagosTest, CancelarTituloDeChequePedeJustificativa)
{
    // The hook reads the acceptance flag by reference, so the same hook refuses on the first press
    // and accepts on the second.
    auto& aba = Aba();
    int pedidos = 0;
    bool aceita = false;
    aba.JustificaCancelamentoCheque = [&](platform::db::Transaction&, const LinhaPagamento& l) {
        ++pedidos;
        EXPECT_EQ(l.documento, QStringLiteral("1234"));
        return aceita;
    };
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 501);
    const QString antes = Estado();
    {
        ScriptedDialogs dialogos;
        // No confirmation is asked on this route: the refused justification leaves the "cancelled"
        // sentence as the only text.
        aba.SpeedButton4->click();
        EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(kOperacaoCancelada)});
    }
    EXPECT_EQ(pedidos, 1);
    EXPECT_EQ(Estado(), antes);
    aceita = true;
    // Positions again so that the second press starts from a freshly read detail and button state.
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 501);
    ScriptedDialogs dialogos;
    aba.SpeedButton4->click();
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(pedidos, 2);
    // Payment 904 was the only one on the cheque, so the movement is deleted with it and not left
    // at zero.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 501")),
              QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.pagamento_titulo WHERE sequencial_pagamento_titulo = 904")),
              QStringLiteral("0"));
}

// The row cancellation of a movement cancels the withholding receipt of the
// payment that paid its title, inside the same work.
TEST_F(TitulosPagosTest, CancelarLinhaCancelaOComprovanteDeRetencao)
{
    // Adds transaction 7003 for title 4 with receipt 1, and receipt 2 on transaction 7000, which
    // paid title 1. Cancelling title 4's movement must reach the first and leave the second.
    Executa(QStringLiteral("INSERT INTO korva_fin.transacao_titulo_pagar (id_transacao_titulo_pagar, id_transacao_pagamento, "
                           "sequencial_titulo_pagar) VALUES (64, 7003, 4);"
                           "INSERT INTO korva_fis.comprovante_retencao_iva (id_relacionamento_retencao_iva, "
                           "numero_comprovante_retencao, id_transacao_pagamento) VALUES (1, '001-001-0000001', 7003), "
                           "(2, '001-001-0000002', 7000)"));
    auto& aba = Aba();
    // Movement 501 is a numbered cheque, so the cancellation would stop without an accepted
    // justification.
    aba.JustificaCancelamentoCheque = [](platform::db::Transaction&, const LinhaPagamento&) { return true; };
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 501);
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    aba.SpeedButton2->click();
    EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(kPerguntaCancelarBaixa)});
    // Title 1's receipt (transaction 7000) stays.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(id_relacionamento_retencao_iva::text, ',') FROM korva_fis.comprovante_retencao_iva")),
              QStringLiteral("2"));
}

// Moves through the grid's own selection instead of Posiciona, so it checks that choosing a row is
// enough to change the detail.
TEST_F(TitulosPagosTest, LinhaEscolhidaNaGradeTrocaODetalhe)
{
    auto& aba = Aba();
    aba.cxGridMovimento->selectRow(0);
    // Walks all rows and recognises each by its content, so the display order does not matter.
    // Only movement 500 and transaction 7001 are checked: the first must open the title detail,
    // and the second must close it and show the invoice payment and the cheques.
    for (int linha = 0; linha < aba.Q_Cheque.RecordCount(); ++linha) {
        aba.cxGridMovimento->selectRow(linha);
        const auto atual = aba.LinhaAtual();
        ASSERT_TRUE(atual);
        if (atual->movimento == 500) {
            EXPECT_TRUE(aba.Q_Titulo.Active());
            EXPECT_EQ(aba.Q_Titulo.RecordCount(), 3);
        } else if (atual->idPagamentoFatura == 7001) {
            EXPECT_FALSE(aba.Q_Titulo.Active());
            EXPECT_EQ(aba.Q_Pagamento_Fatura.RecordCount(), 1);
            EXPECT_FALSE(aba.Pn_Cheques->isHidden());
        }
    }
}

TEST_F(TitulosPagosTest, MovimentoComEstornoFicaComOValorEstornado)
{
    // Records that 350 of movement 501 had been reversed, for a title other than the one the
    // cheque now pays.
    Executa(QStringLiteral("INSERT INTO korva_fin.estorno_pagamento (id_estorno_pagamento, sequencial_movimento_estornado, "
                           "sequencial_movimento_gerado, data) VALUES (1, 501, 599, DATE '2024-06-03');"
                           "INSERT INTO korva_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar, valor_pago) "
                           "VALUES (1, 2, 350)"));
    auto& aba = Aba();
    aba.JustificaCancelamentoCheque = [](platform::db::Transaction&, const LinhaPagamento&) { return true; };
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 501);
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    aba.SpeedButton2->click();
    // The movement is not deleted, because the reversal still refers to it. Its amount drops from
    // 1000.00 to the reversed 350.00, while its payment row goes.
    EXPECT_EQ(Valor(QStringLiteral("SELECT valor FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 501")),
              QStringLiteral("350.00"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.pagamento_titulo WHERE sequencial_movimento_bancario = 501")),
              QStringLiteral("0"));
}

// Another clerk cancels the payment while this tab still lists it: his
// cancellation holds its transaction open while this one is pressed; this
// one waits for it and then refuses, writing nothing (the title stays as
// the other left it, no audit row), on every kind of row: a cheque
// movement, one title of a movement, a payment with received cheques and
// an offset.
TEST_F(TitulosPagosTest, BaixaJaCanceladaPorOutroUsuarioERecusada)
{
    // The hook would accept, but its main use is the counter: it must still be 0 at the end, since
    // a payment found to be gone is refused before any justification.
    auto& aba = Aba();
    int justificativas = 0;
    aba.JustificaCancelamentoCheque = [&](platform::db::Transaction&, const LinhaPagamento&) { return ++justificativas > 0; };
    korva::test::SessaoConcorrente outro;
    // The process number of the shared connection lets the other session recognise when this one
    // is blocked.
    const int pid = korva::test::PidDe(korva::BancoCompartilhado());
    struct Caso {
        const char* nome;
        const char* campo;
        qint64 linha;
        // A title number makes the case use the detail's button. Title 2 is chosen, not the first
        // row, so the detail has to be positioned as well.
        qint64 titulo;  // for the detail's button; 0: the movement's
        const char* apagaDele;
        qint64 tituloPago;
    } casos[] = {
        {"movimento do cheque", "SEQUENCIAL_MOVIMENTO_BANCARIO", 501, 0,
         "DELETE FROM korva_fin.pagamento_titulo WHERE sequencial_pagamento_titulo = 904", 4},
        {"titulo do movimento", "SEQUENCIAL_MOVIMENTO_BANCARIO", 500, 2,
         "DELETE FROM korva_fin.pagamento_titulo WHERE sequencial_pagamento_titulo = 902", 2},
        {"cheques recebidos", "ID_PAGAMENTO_FATURA", 7001, 0,
         "DELETE FROM korva_fin.pagamento_fatura WHERE id_pagamento_fatura = 911", 6},
        {"compensacao", "ID_PAGAMENTO_FATURA", 7002, 0,
         "DELETE FROM korva_fin.pagamento_fatura WHERE id_pagamento_fatura = 912", 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Searches again before the other session deletes anything, so that every case starts from
        // a list that still shows its payment.
        aba.b_ExecutaTitClick();
        Posiciona(aba, c.campo, c.linha);
        if (c.titulo != 0) {
            ASSERT_TRUE(aba.Q_Titulo.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), c.titulo));
        }
        // The delete is left uncommitted: its row lock is what the cancellation pressed below has
        // to wait for.
        outro.Executa(std::string("BEGIN; ") + c.apagaDele);
        // The commit is armed for the moment this connection is seen waiting. The click blocks the
        // test's own thread, so the test could not send the commit itself.
        outro.AoBloquear(pid, "COMMIT");
        ScriptedDialogs dialogos;
        if (c.titulo == 0) {
            dialogos->Answer(mrYes);
            aba.SpeedButton2->click();
        } else {
            aba.SpeedButton4->click();
        }
        // An empty text means that the other session finished without an error.
        EXPECT_EQ(outro.Aguarda(), "");
        EXPECT_TRUE(outro.ViuBloqueio()) << "the cancellation did not wait for the other clerk's";
        EXPECT_EQ(dialogos->Texts().back(), QStringLiteral("A baixa deste título já foi cancelada por outro usuário."));
        // The row button adds its question before the refusal; the title button shows the refusal
        // alone.
        EXPECT_EQ(dialogos->Texts().size(), c.titulo == 0 ? 2 : 1);
        // The other session deleted only the payment row, so the title is still written off. If
        // this cancellation had gone on, it would have reopened it.
        EXPECT_EQ(Valor(QStringLiteral("SELECT data_baixa IS NOT NULL FROM korva_fin.titulo_pagar WHERE "
                                       "sequencial_titulo_pagar = %1")
                            .arg(c.tituloPago)),
                  QStringLiteral("t"));
        EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva.log_korva")), QStringLiteral("0"));
    }
    EXPECT_EQ(justificativas, 0) << "no justification is asked for a payment already gone";
    // Checked once after all the cases: movement 500 still has 3000.00, so the refused title
    // cancellation did not take its 1000 off, and both kinds of settlement still exist.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(sequencial_movimento_bancario || ':' || valor, ',' ORDER BY 1) "
                                   "FROM korva_fin.movimento_bancario")),
              QStringLiteral("500:3000.00,501:1000.00,502:1000.00"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_liquidacao_cheque")), QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_liquidacao")), QStringLiteral("1"));
}

// The same clerk's second cancellation from a list read before the first one
// (another window): refused, nothing more written.
TEST_F(TitulosPagosTest, SegundoCancelamentoDaMesmaListaERecusado)
{
    // Calls the cancellation class directly with a request copied from the listed row. Reusing
    // that copy reproduces a list that was not refreshed.
    auto& aba = Aba();
    Posiciona(aba, "ID_PAGAMENTO_FATURA", 7001);
    PedidoCancelamento pedido;
    pedido.linha = *aba.LinhaAtual();
    // Title 6 is the one paid by transaction 7001, given here because the tab is not there to
    // collect it from its detail.
    pedido.titulosDetalhe = {6};
    pedido.permiteCancelar = 1;
    pedido.usuario = QStringLiteral("POSTGRES");
    {
        ScriptedDialogs dialogos;
        dialogos->Answer(mrYes);
        // No hooks are passed: this row is paid with received cheques, not by a cheque movement,
        // so no justification is needed.
        EXPECT_TRUE(CancelamentoPagamento({}).CancelaLinha(pedido));
    }
    const QString depois = Estado();
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    // The question is still asked, because the stale row gives no sign of the change. The refusal
    // comes from reading the payments again in the database.
    EXPECT_FALSE(CancelamentoPagamento({}).CancelaLinha(pedido));
    EXPECT_EQ(dialogos->Texts(), (QStringList{QString::fromUtf8(kPerguntaCancelarBaixa),
                                              QStringLiteral("A baixa deste título já foi cancelada por outro usuário.")}));
    EXPECT_EQ(Estado(), depois);
}

// Both cancel buttons are off while a cancellation runs (here, while the
// cheque's justification is asked): a second press, by click or by the
// handlers, cancels nothing more and asks nothing; the other clerk meanwhile
// waits for the payments this one holds.
TEST_F(TitulosPagosTest, BotoesDeCancelarDesligadosEnquantoOCancelamentoRoda)
{
    auto& aba = Aba();
    korva::test::SessaoConcorrente outro;
    const int pid = korva::test::PidDe(korva::BancoCompartilhado());
    bool desligados = false, esperou = false;
    int justificativas = 0;
    // The hook runs in the middle of the cancellation, which makes it the place to try a second
    // press. Everything in it happens while the first transaction is still open.
    aba.JustificaCancelamentoCheque = [&](platform::db::Transaction&, const LinhaPagamento&) {
        ++justificativas;
        desligados = !aba.SpeedButton2->isEnabled() && !aba.SpeedButton4->isEnabled();
        // A click on a disabled button does nothing in Qt, so the two handlers are also called
        // directly to reach the guard inside them.
        aba.SpeedButton2->click();
        aba.SpeedButton2Click();
        aba.SpeedButton4Click();
        // The other session asks for a lock on payment 904 in the background. Run in the
        // foreground it would block this thread, which is the one holding the lock.
        outro.EmSegundoPlano("BEGIN; SELECT 1 FROM korva_fin.pagamento_titulo WHERE sequencial_pagamento_titulo = 904 "
                             "FOR UPDATE; COMMIT");
        // Records whether that session is waiting for this connection, which proves that the
        // payments were locked before the justification was asked.
        esperou = outro.EsperaBloqueadaPor(pid);
        return true;
    };
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 501);
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    aba.SpeedButton2->click();
    // The other session can only finish after this cancellation has ended and released its locks.
    EXPECT_EQ(outro.Aguarda(), "");
    EXPECT_TRUE(desligados);
    EXPECT_TRUE(esperou) << "the other clerk did not wait for the payments under cancellation";
    // One justification, one question and one audit row together show that the presses inside the
    // hook started nothing.
    EXPECT_EQ(justificativas, 1);
    EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(kPerguntaCancelarBaixa)});
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva.log_korva")), QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 501")),
              QStringLiteral("0"));
    // Back on after the run, as the listed row allows.
    EXPECT_TRUE(aba.SpeedButton2->isEnabled());
}

// A withholding receipt the server cannot cancel ends the cancellation with
// the server's own error (no "Operação cancelada!"): nothing was written.
TEST_F(TitulosPagosTest, FalhaAoCancelarOComprovanteMostraSoOErroDoBanco)
{
    // Links title 4 to transaction 7003 and gives that transaction a receipt, so cancelling
    // movement 501 has a receipt to cancel.
    Executa(QStringLiteral("INSERT INTO korva_fin.transacao_titulo_pagar (id_transacao_titulo_pagar, id_transacao_pagamento, "
                           "sequencial_titulo_pagar) VALUES (64, 7003, 4);"
                           "INSERT INTO korva_fis.comprovante_retencao_iva (id_relacionamento_retencao_iva, "
                           "numero_comprovante_retencao, id_transacao_pagamento) VALUES (1, '001-001-0000001', 7003)"));
    auto& aba = Aba();
    int justificativas = 0;
    aba.JustificaCancelamentoCheque = [&](platform::db::Transaction&, const LinhaPagamento&) { return ++justificativas > 0; };
    Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 501);
    const QString antes = Estado();
    // Only the receipt table refuses writes, so the error can come from no other step of the
    // cancellation.
    korva::test::FalhaInjetada falha(korva::BancoCompartilhado(), QStringLiteral("korva_fis.comprovante_retencao_iva"));
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    aba.SpeedButton2->click();
    // Guards the index used on the next lines. The two texts are the question and the database
    // error.
    ASSERT_EQ(dialogos->Texts().size(), 2);
    EXPECT_TRUE(dialogos->Texts()[1].contains(falha.Mensagem())) << dialogos->Texts()[1].toStdString();
    EXPECT_FALSE(dialogos->Texts()[1].contains(QString::fromUtf8(kOperacaoCancelada)));
    // The hook was never called, so the receipt is cancelled before the justification is asked.
    EXPECT_EQ(justificativas, 0);
    EXPECT_EQ(Estado(), antes);
    // Counted separately, because the fingerprint does not include the receipts.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fis.comprovante_retencao_iva")), QStringLiteral("1"));
}

}  // namespace
