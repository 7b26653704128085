// The paid-titles tab with its own dialogs: the buttons open the real
// reversal, cheque swap, offset detail and cheque justification, driven as
// the clerk would, and the rows they write are checked.
#include "tests/payments/PagamentoFixture.h"
#include "tests/payments/TerminalFalso.h"

#include "platform/db/Field.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "platform/ui/data/GridFooter.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/payments/RegrasEstornoPagamento.h"
#include "src/payments/RegrasTitulosPagos.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Cancelar_Cheque.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Delathe_Liquidacao.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Estornar.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Pagos.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Trocar_Cheque.h"
#include "tests/support/FalhaInjetada.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

namespace {

using namespace korva::pagamento;
using platform::Decimal;
using platform::ui::ModalResult;
using platform::ui::mrCancel;
using platform::ui::mrNo;
using platform::ui::mrNone;
using platform::ui::mrYes;
using platform::ui::testing::ScriptedDialogs;

// Monday 03/06/2024 on account 10 (bank 1, cheque printer code "01"):
// cheque 501 (document 1234) paying title 4, cheque 503 (document 555)
// paying titles 5 and 6, and an offset (transaction 7002, titles 7 and 8,
// settlement 9001 against receivable 300). History 10 books reversals on
// credit species 1. The user may cancel.
const char* const kDialogos = R"SQL(
TRUNCATE korva_fin.pagamento_titulo, korva_fin.pagamento_fatura, korva_fin.transacao_pagar_efetuada,
         korva_fin.transacao_titulo_pagar, korva_fin.transacao_receber_pagar, korva_fin.transacao_titulo_receber,
         korva_fin.transacao_baixas_efetuadas, korva_fin.recebimento_fatura, korva_fin.transacao_liquidacao,
         korva_fin.titulo_receber, korva_fin.cliente, korva_fin.estorno_pagamento, korva_fin.estorno_pagamento_titulo,
         korva_fin.cheque_cancelado, korva_fin.conciliacao, korva_fin.historico_bancario, korva_fin.especie_movimento,
         korva.log_korva CASCADE;
UPDATE korva.config_korva SET ativa_log_auditoria = 0;
INSERT INTO korva_rh.funcionario (username, cancelar_liquidacao) VALUES ('POSTGRES', 1);
INSERT INTO korva_fin.banco (codigo_banco, nome, digito_impressora_cheque) VALUES (1, 'Banco do Brasil', '01');
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES (1, 1, '1234', 'Centro');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome,
                                      ativa, codigo_indice) VALUES (10, 1, 1, '12345', 'Conta Movimento', 'S', 1);
INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES (1, 'Crédito', 'C');
INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
                                          permite_alterar_especie) VALUES (10, 'Estorno de pagamento', 1, 1);
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, especie, documento,
                                          valor, situacao, codigo_empresa, codigo_especie_movimento, nominal) VALUES
    (501, 10, DATE '2024-06-03', 'CHE', '1234', 1000, 'N', 1, 'CHE', 'Fazenda Boa Vista'),
    (503, 10, DATE '2024-06-03', 'CHE', '555', 2000, 'N', 1, 'CHE', 'Fazenda Boa Vista');
INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
                                        data_pagamento, valor_bruto, valor_acrescimo, valor_desconto, valor_pago,
                                        moeda_pagamento, cotacao, codigo_tipo_baixa) VALUES
    (904, 4, 501, DATE '2024-06-03', 1000, 0, 0, 1000, 1, 1, 1),
    (905, 5, 503, DATE '2024-06-03', 1000, 0, 0, 1000, 1, 1, 1),
    (906, 6, 503, DATE '2024-06-03', 1000, 0, 0, 1000, 1, 1, 1);
INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, codigo_tipo_baixa, valor_bruto,
                                        valor_pago, valor_liquido, origem_lancamento) VALUES
    (912, 7, DATE '2024-06-03', 5, 1000, 600, 600, 'LTP'), (913, 8, DATE '2024-06-03', 5, 1000, 400, 400, 'LTP');
INSERT INTO korva_fin.transacao_pagar_efetuada (id_transacao_pagamento, sequencial_titulo_pagar, id_pagamento_fatura)
VALUES (7002, 7, 912), (7002, 8, 913);
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (300, 'Açougue Central');
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo, valor,
                                      valor_recebido, data_emissao, data_baixa, codigo_indice, sequencial_especie_titulo)
VALUES (300, 1, 300, 'R-300', 1200, 1000, DATE '2024-05-01', DATE '2024-06-03', 1, 1);
INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, data, codigo_empresa, liquidada, origem_lancamento)
VALUES (9001, DATE '2024-06-03', 1, 1, 'LTP');
INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, valor_liquido) VALUES (81, 300, 1000);
INSERT INTO korva_fin.transacao_receber_pagar (id_transacao_liquidacao, id_transacao_pagamento, sequencial_recebimento_fatura)
VALUES (9001, 7002, 81);
INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao, sequencial_titulo_receber,
                                                valor_bruto, valor_liquidado) VALUES (71, 9001, 300, 1200, 1000);
INSERT INTO korva_fin.transacao_baixas_efetuadas (id_transacao_baixas_efetuadas, id_transacao_titulo_receber,
                                                  id_recebimento_fatura) VALUES (72, 71, 81);
)SQL";

// Shared base for the tests below, which all follow one path: SetUp seeds the rows, AbaNa opens
// the window on one of them, a ScriptedDialogs is loaded with the replies, a real button is
// clicked, and the tables are read back with plain SQL. The replies go in before the click,
// because the dialogs open and close while click() is still running.
class DialogosReaisTest : public teste_pagamento::JanelaPagamentoFixture {
protected:
    // Titles 4 to 8 are created before kDialogos runs, since its payment rows refer to them by
    // number. All five start with a data_baixa, so a null one found later means that the action
    // under test reopened the title.
    void SetUp() override
    {
        JanelaPagamentoFixture::SetUp();
        for (qint64 t = 4; t <= 8; ++t)
            Titulo(t, QStringLiteral("2024-06-03"), QStringLiteral("valor_pago = 1000, data_baixa = DATE '2024-06-03'"));
        // fromUtf8 is needed because the script holds accented text such as 'Açougue Central',
        // which a test later compares letter by letter.
        Executa(QString::fromUtf8(kDialogos));
    }

    // The window on "Títulos Pagos" (today's payments), positioned on a row.
    AbaTitulosPagos& AbaNa(const char* campo, qint64 valor)
    {
        // Rows a test adds or deletes must be in place before this call, as the window and its
        // list are opened here.
        auto& janela = Abre(QStringLiteral("1"));
        janela.PageControl1->setCurrentWidget(janela.TabSheet2);
        // The change handler is called directly after the tab switch, and TitulosPagos is
        // dereferenced only once it has run.
        janela.PageControl1Change();
        auto& aba = *janela.TitulosPagos;
        Posiciona(aba, campo, valor);
        return aba;
    }

    // ASSERT_TRUE compiles only in a function returning void, so this check cannot move into
    // AbaNa, which returns a reference. When it fails it leaves this function only; the caller
    // goes on.
    static void Posiciona(AbaTitulosPagos& aba, const char* campo, qint64 valor)
    {
        ASSERT_TRUE(aba.Q_Cheque.Locate(QLatin1String(campo), valor)) << campo << valor;
        // The after-scroll handler is run for the row just found, before a test reads the state of
        // the buttons or clicks one.
        aba.Q_ChequeAfterScroll();
    }

    // Every table the four dialogs may write, as one comparable text.
    QString Estado()
    {
        // concat_ws drops null parts, so a table whose string_agg finds no rows vanishes from the
        // text instead of turning the whole result null. Cheques carry number and value and titles
        // carry their data_baixa or 'aberto', so edits to those columns show up; the reversal,
        // cancelled cheque and log tables are compared by row count alone.
        return Valor(QStringLiteral(
            "SELECT concat_ws('|', (SELECT string_agg(sequencial_pagamento_titulo::text, ',' ORDER BY 1) FROM korva_fin.pagamento_titulo),"
            " (SELECT string_agg(id_pagamento_fatura::text, ',' ORDER BY 1) FROM korva_fin.pagamento_fatura),"
            " (SELECT string_agg(sequencial_movimento_bancario || ':' || documento || ':' || valor, ',' ORDER BY 1) "
            "    FROM korva_fin.movimento_bancario),"
            " (SELECT string_agg(sequencial_titulo_pagar || ':' || coalesce(data_baixa::text, 'aberto'), ',' ORDER BY 1) "
            "    FROM korva_fin.titulo_pagar),"
            " 'estornos ' || (SELECT count(*) FROM korva_fin.estorno_pagamento_titulo),"
            " 'cancelados ' || (SELECT count(*) FROM korva_fin.cheque_cancelado),"
            " 'log ' || (SELECT count(*) FROM korva.log_korva))"));
    }

    // Closes a scripted dialog: mrNone when its own button closed it,
    // otherwise as cancelled (a refusal left it open).
    static ModalResult Fechado(platform::ui::Form& f) { return f.GetModalResult() == mrNone ? mrCancel : mrNone; }
};

// One reversal started from a single row must cover the whole cheque: 503 pays titles 5 and 6 with
// 1000 each, so two payments go, two titles reopen and one movement of 2000 is booked.
TEST_F(DialogosReaisTest, EstornarNoChequeEstornaTodosOsTitulosDoChequeEPesquisaDeNovo)
{
    auto& aba = AbaNa("SEQUENCIAL_MOVIMENTO_BANCARIO", 503);
    ASSERT_TRUE(aba.b_estornar->isEnabled());
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Estornar>([](TF_Pagamento_Titulo_Novo_Estornar& f) {
        // The detail row under the cursor: title 5's payment.
        EXPECT_EQ(f.DBText1->text(), QStringLiteral("NF-5"));
        EXPECT_EQ(f.DBText2->text(), QStringLiteral("5"));
        EXPECT_EQ(f.DBText3->text(), QStringLiteral("1.000,00"));
        // Date and history are the two inputs of the dialog, and both come back in the generated
        // movement checked below: 2024-06-03 and history 10, whose species is 1.
        f.cxDateEdit1->SetDate(QDate(2024, 6, 3));
        f.NumEdit1->SetValue(10);
        f.B_OK->click();
        return Fechado(f);
    });
    // The question comes up while the dialog's OK is being handled, so its answer has to be queued
    // before b_estornar is clicked.
    dialogos->Answer(mrYes);
    aba.b_estornar->click();
    // Comparing the full list also proves that nothing else was shown, neither an error nor a
    // second question.
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Este pagamento esta vinculado a um cheque e assim todos Títulos "
                                                            "ligados ao mesmo serão estornados. Deseja estornar os pagamentos?")});
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_titulo_pagar || ':' || valor_pago, ',' ORDER BY sequencial_titulo_pagar) "
                    "FROM korva_fin.estorno_pagamento_titulo"),
              QStringLiteral("5:1000.00,6:1000.00"));
    // The reversal removes the payment rows themselves; what remains of them is the copy in
    // estorno_pagamento_titulo.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.pagamento_titulo WHERE sequencial_movimento_bancario = 503"),
              QStringLiteral("0"));
    // Title 4 was paid by the other cheque and 7 and 8 by the offset, so they must keep their
    // data_baixa.
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_titulo_pagar::text, ',' ORDER BY 1) FROM korva_fin.titulo_pagar "
                    "WHERE data_baixa IS NULL"),
              QStringLiteral("5,6"));
    // The counter-movement: the cheque's net on the reversal date under history 10.
    EXPECT_EQ(Valor("SELECT m.valor || ' ' || m.data || ' ' || m.codigo_historico || ' ' || m.codigo_especie_movimento "
                    "FROM korva_fin.estorno_pagamento e JOIN korva_fin.movimento_bancario m "
                    "ON m.sequencial_movimento_bancario = e.sequencial_movimento_gerado "
                    "WHERE e.sequencial_movimento_estornado = 503"),
              QStringLiteral("2000.00 2024-06-03 10 1"));
    // The connection is shared, so a transaction left open here would take in whatever ran next on
    // it.
    EXPECT_FALSE(korva::BancoCompartilhado().InTransaction());
    // The search ran again: the reversed cheque pays nothing any more.
    EXPECT_FALSE(aba.Q_Cheque.Locate(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), 503));
    EXPECT_TRUE(aba.Q_Cheque.Locate(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), 501));
}

// Covers the two ways a reversal can stop after OK, a "No" to the question and an error from the
// server. One snapshot taken before both is compared after both, so neither may leave a trace.
TEST_F(DialogosReaisTest, EstornarRespondidoNaoOuComFalhaDoServidorNaoEscreve)
{
    auto& aba = AbaNa("SEQUENCIAL_MOVIMENTO_BANCARIO", 503);
    const QString antes = Estado();
    {
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Estornar>([](TF_Pagamento_Titulo_Novo_Estornar& f) {
            f.cxDateEdit1->SetDate(QDate(2024, 6, 3));
            f.NumEdit1->SetValue(10);
            f.B_OK->click();
            return Fechado(f);
        });
        dialogos->Answer(mrNo);
        aba.b_estornar->click();
        // Only the question was shown: answering "No" ends the attempt without a further message.
        EXPECT_EQ(dialogos->Texts().size(), 1);
    }
    {
        // A failed server call: its error, the dialog stays open and nothing is kept.
        // "No" closed the dialog with OK: the list was searched again.
        Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", 503);
        // Both objects live until the end of this block, so the injected failure is gone before
        // Estado() reads the same table below.
        korva::test::FalhaInjetada falha(korva::BancoCompartilhado(), QStringLiteral("korva_fin.estorno_pagamento_titulo"));
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Estornar>([](TF_Pagamento_Titulo_Novo_Estornar& f) {
            f.cxDateEdit1->SetDate(QDate(2024, 6, 3));
            f.NumEdit1->SetValue(10);
            f.B_OK->click();
            // After the error the dialog has no result of its own. Fechado turns this mrNone into
            // mrCancel, which ends the scripted dialog; on success it would return mrNone and let
            // the dialog's own result stand.
            EXPECT_EQ(f.GetModalResult(), mrNone);
            return Fechado(f);
        });
        dialogos->Answer(mrYes);
        aba.b_estornar->click();
        // Question first, error second. The size is asserted, not just expected, because the next
        // line indexes entry 1.
        ASSERT_EQ(dialogos->Texts().size(), 2);
        EXPECT_TRUE(dialogos->Texts()[1].contains(falha.Mensagem())) << dialogos->Texts()[1].toStdString();
    }
    // The failure came after writing had been attempted, so the transaction must have been ended
    // on the error path too.
    EXPECT_FALSE(korva::BancoCompartilhado().InTransaction());
    EXPECT_EQ(Estado(), antes);
}

// Follows a swap from the typed reason and number to the stored rows and then to the bytes sent to
// the printer.
TEST_F(DialogosReaisTest, TrocarGuardaOChequeCanceladoEImprimeNaImpressoraDaJanela)
{
    auto& aba = AbaNa("SEQUENCIAL_MOVIMENTO_BANCARIO", 501);
    ASSERT_TRUE(aba.b_trocar->isEnabled());
    teste_pagamento::Terminal impressora;
    // These settings belong to the payment window, so they are set after AbaNa has opened it and
    // before the click that prints.
    janela_->vParametrizacaoImpressoraCheque = {QStringLiteral("TSP"), impressora.Caminho()};
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Trocar_Cheque>([](TF_Pagamento_Titulo_Novo_Trocar_Cheque& f) {
        // The blanks around the reason and the leading zeros of the number are deliberate input:
        // the checks below expect the reason trimmed and "001235" stored as 1235.
        f.mMotivo->setPlainText(QStringLiteral(" Cheque extraviado no correio "));
        f.eNumeroCheque->setText(QStringLiteral("001235"));
        f.B_OK->click();
        return Fechado(f);
    });
    dialogos->Answer(mrYes);
    aba.b_trocar->click();
    // The print question is the only message, so the swap itself asks for no confirmation.
    EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(kPerguntaImprimirCheque)});
    EXPECT_EQ(Valor("SELECT documento FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 501"),
              QStringLiteral("1235"));
    // The cancelled cheque keeps the old number, 1234, with its account 10 and value 1000.00,
    // while the movement has already taken the new number.
    EXPECT_EQ(Valor("SELECT sequencial_conta_corrente || ' ' || numero_cheque || ' ' || valor || ' ' || justificativa "
                    "FROM korva_fin.cheque_cancelado"),
              QStringLiteral("10 1234 1000.00 Cheque extraviado no correio"));
    // "Yes" printed the cheque on the payment window's own printer.
    const QByteArray impresso = impressora.Le();
    EXPECT_TRUE(impresso.startsWith("\x1b@")) << impresso.toStdString();
    // The literal is split because a hex escape takes in every hex digit that follows: "\x1bB01"
    // in one piece would read B01 as part of the escape. The 01 is the digito_impressora_cheque
    // seeded for bank 1.
    EXPECT_TRUE(impresso.contains("\x1b" "B01")) << impresso.toStdString();
    EXPECT_TRUE(impresso.contains("\x1bNFazenda Boa Vista$")) << impresso.toStdString();
    // The amount goes out without a decimal separator, so 1000.00 becomes 100000.
    EXPECT_TRUE(impresso.contains("\x1bv100000$")) << impresso.toStdString();
    // The tab searched again and shows the new number.
    ASSERT_TRUE(aba.Q_Cheque.Locate(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), 501));
    EXPECT_EQ(aba.Q_Cheque.FieldByName("DOCUMENTO")->AsString(), QStringLiteral("1235"));
}

// Separates the swap from the printing: an error undoes the swap and never gets as far as the
// print question, whereas declining to print leaves the swap in place.
TEST_F(DialogosReaisTest, TrocarSemImprimirOuComFalhaNaoImprimeEFalhaNaoEscreve)
{
    auto& aba = AbaNa("SEQUENCIAL_MOVIMENTO_BANCARIO", 501);
    teste_pagamento::Terminal impressora;
    janela_->vParametrizacaoImpressoraCheque = {QStringLiteral("TSP"), impressora.Caminho()};
    // The same script serves both attempts, so the injected failure and the print answer are the
    // only differences between them.
    auto troca = [](TF_Pagamento_Titulo_Novo_Trocar_Cheque& f) {
        f.mMotivo->setPlainText(QStringLiteral("Cheque extraviado no correio"));
        f.eNumeroCheque->setText(QStringLiteral("1235"));
        f.B_OK->click();
        return Fechado(f);
    };
    const QString antes = Estado();
    {
        // The failure is placed on the table that holds the cheque number. The snapshot compared
        // afterwards also counts cheque_cancelado, so a cancelled cheque recorded without its swap
        // would be noticed.
        korva::test::FalhaInjetada falha(korva::BancoCompartilhado(), QStringLiteral("korva_fin.movimento_bancario"));
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Trocar_Cheque>(troca);
        aba.b_trocar->click();
        // No answer is queued for this attempt, and the single text is the error, so the print
        // question was not asked.
        ASSERT_EQ(dialogos->Texts().size(), 1);
        EXPECT_TRUE(dialogos->Texts()[0].contains(falha.Mensagem())) << dialogos->Texts()[0].toStdString();
        EXPECT_TRUE(dialogos->Texts()[0].endsWith(QStringLiteral("\r\rOperação cancelada!")));
    }
    EXPECT_EQ(Estado(), antes);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Trocar_Cheque>(troca);
    dialogos->Answer(mrNo);
    aba.b_trocar->click();
    // "No" applies to the printing only: the new number is already stored and stays.
    EXPECT_EQ(Valor("SELECT documento FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 501"),
              QStringLiteral("1235"));
    // Read once at the end, this covers both attempts: neither the failed swap nor the declined
    // print sent a byte.
    EXPECT_TRUE(impressora.Le().isEmpty());
}

// Checks both halves of an offset, the titles it paid and the receivables it was paid with, along
// with the footer sums under each grid.
TEST_F(DialogosReaisTest, DetalheDaCompensacaoMostraOsPagosEOsRecebiveisComSomas)
{
    // On an offset row, ID_PAGAMENTO_FATURA carries the transaction number 7002, not the payment
    // ids 912 and 913. The two payments share one row of the tab, which is why the detail lists
    // both.
    auto& aba = AbaNa("ID_PAGAMENTO_FATURA", 7002);
    ASSERT_TRUE(aba.b_DetalheLiquidacao->isEnabled());
    const QString antes = Estado();
    // The expectations sit inside the script and would be skipped silently if the dialog never
    // opened; this flag makes that case fail.
    bool mostrado = false;
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Delathe_Liquidacao>([&](TF_Pagamento_Titulo_Novo_Delathe_Liquidacao& f) {
        mostrado = true;
        QStringList pagos;
        for (f.Q_Detalhe.First(); !f.Q_Detalhe.Eof(); f.Q_Detalhe.Next())
            pagos << f.Q_Detalhe.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsString() + QLatin1Char(':') +
                         f.Q_Detalhe.FieldByName("VALOR_LIQUIDO")->AsString();
        // The settled amounts come from payments 912 and 913: 600 for title 7 and 400 for title 8.
        EXPECT_EQ(pagos, (QStringList{QStringLiteral("7:600.00"), QStringLiteral("8:400.00")}));
        auto& rodape = f.cxGridDetalhe->Footer();
        // The two sums differ because the titles were only partly settled: 1000 + 1000 gross
        // against 600 + 400 paid.
        EXPECT_EQ(rodape.Sum(QStringLiteral("VALOR")), Decimal::Parse(u"2000.00"));
        EXPECT_EQ(rodape.Sum(QStringLiteral("VALOR_LIQUIDO")), Decimal::Parse(u"1000.00"));
        EXPECT_EQ(f.Q_Titulo_Compensacao.RecordCount(), 1);
        EXPECT_EQ(f.Q_Titulo_Compensacao.FieldByName("FAVORECIDO")->AsString(), QStringLiteral("Açougue Central"));
        // Receivable 300 is worth 1200 but only 1000 of it was used, the same 1000 that the paid
        // side adds up to.
        EXPECT_EQ(f.cxGridCompensacao->Footer().Sum(QStringLiteral("VALOR")), Decimal::Parse(u"1200.00"));
        EXPECT_EQ(f.cxGridCompensacao->Footer().Sum(QStringLiteral("VALOR_LIQUIDO")), Decimal::Parse(u"1000.00"));
        f.B_Sair->click();
        return mrNone;
    });
    aba.b_DetalheLiquidacao->click();
    EXPECT_TRUE(mostrado);
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'|').toStdString();
    // Opening and leaving the detail must write nothing.
    EXPECT_EQ(Estado(), antes);
}

// An offset whose settlement wrote no receipts (as the offset of a write-off
// does) still shows each receivable with what the offset settled of it.
TEST_F(DialogosReaisTest, DetalheDaCompensacaoSemRecebimentosMostraOQueFoiLiquidado)
{
    // The rows pointing at receipt 81 are deleted or set to null before the receipt itself is
    // deleted. All of this happens before the window opens, so the tab and the detail see the
    // offset without receipts.
    Executa("DELETE FROM korva_fin.transacao_baixas_efetuadas; UPDATE korva_fin.transacao_receber_pagar "
            "SET sequencial_recebimento_fatura = NULL; DELETE FROM korva_fin.recebimento_fatura");
    auto& aba = AbaNa("ID_PAGAMENTO_FATURA", 7002);
    QStringList recebiveis;
    ScriptedDialogs dialogos;
    // The script captures by reference, which holds because it runs inside the click below, while
    // recebiveis is still in scope.
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Delathe_Liquidacao>([&](TF_Pagamento_Titulo_Novo_Delathe_Liquidacao& f) {
        auto& q = f.Q_Titulo_Compensacao;
        for (q.First(); !q.Eof(); q.Next())
            recebiveis << q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsString() + QLatin1Char(' ') +
                              q.FieldByName("VALOR")->AsString() + QLatin1Char(' ') + q.FieldByName("VALOR_LIQUIDO")->AsString();
        f.B_Sair->click();
        return mrNone;
    });
    aba.b_DetalheLiquidacao->click();
    // With receipt 81 gone, 1000.00 still matches the valor_liquidado of settlement row 71. The
    // list has exactly one entry, so a missing receivable, a duplicate or a dialog that never
    // opened would each fail here.
    EXPECT_EQ(recebiveis, QStringList{QStringLiteral("300 1200.00 1000.00")});
}

// The offset whose receivables the detail shows (receipts tied to the
// settled titles) is cancelled whole: nothing of either side stays.
TEST_F(DialogosReaisTest, CancelarCompensacaoComRecebimentosDesfazOsDoisLados)
{
    // A second receipt of the receivable, tied to the settlement but not named by its link.
    Executa("INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, valor_liquido) "
            "VALUES (82, 300, 0);"
            "INSERT INTO korva_fin.transacao_baixas_efetuadas (id_transacao_baixas_efetuadas, id_transacao_titulo_receber, "
            "id_recebimento_fatura) VALUES (73, 71, 82)");
    auto& aba = AbaNa("ID_PAGAMENTO_FATURA", 7002);
    ASSERT_TRUE(aba.SpeedButton2->isEnabled());
    ScriptedDialogs dialogos;
    // Only the question is scripted: an offset has no cheque, so no justification dialog is
    // expected.
    dialogos->Answer(mrYes);
    aba.SpeedButton2->click();
    EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(kPerguntaCancelarBaixa)});
    // count(*) is never null, so all six positions are present. Zero receipts means that 82,
    // reachable only through row 73 of transacao_baixas_efetuadas, went together with 81, which
    // the link names.
    EXPECT_EQ(Valor("SELECT concat_ws('|', (SELECT count(*) FROM korva_fin.pagamento_fatura), "
                    "(SELECT count(*) FROM korva_fin.transacao_liquidacao), (SELECT count(*) FROM korva_fin.transacao_titulo_receber), "
                    "(SELECT count(*) FROM korva_fin.transacao_baixas_efetuadas), (SELECT count(*) FROM korva_fin.recebimento_fatura), "
                    "(SELECT count(*) FROM korva_fin.transacao_receber_pagar))"),
              QStringLiteral("0|0|0|0|0|0"));
    // Cancelled, the receivable is back to nothing received.
    EXPECT_EQ(Valor("SELECT concat_ws(',', valor_recebido, data_baixa) FROM korva_fin.titulo_receber"), QStringLiteral("0.00"));
    // Both titles of the offset are open again, though the cancellation was started from one row.
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_titulo_pagar::text, ',' ORDER BY 1) FROM korva_fin.titulo_pagar "
                    "WHERE data_baixa IS NULL"),
              QStringLiteral("7,8"));
    EXPECT_FALSE(aba.Q_Cheque.Locate(QStringLiteral("ID_PAGAMENTO_FATURA"), 7002));
}

// The justification dialog of both cancel buttons on a cheque: cancelled it
// leaves everything as it was; confirmed it records the cheque inside the
// cancellation, so a later failure takes that row back too; then the
// cancellation runs with its justification.
class CancelaChequeTest : public DialogosReaisTest {
protected:
    // Builds the script for the justification dialog. The capture is by value because the returned
    // function runs after Justifica has ended and its texto parameter is gone. In this dialog
    // SpeedButton2 confirms and SpeedButton1 cancels; the tab has a SpeedButton2 of its own, which
    // is a different button.
    static std::function<ModalResult(TF_Pagamento_Titulo_Novo_Cancelar_Cheque&)> Justifica(const QString& texto, bool confirma)
    {
        return [=](TF_Pagamento_Titulo_Novo_Cancelar_Cheque& f) {
            EXPECT_EQ(f.Caption(), QStringLiteral("Justificativa"));
            f.Memo1->setPlainText(texto);
            (confirma ? f.SpeedButton2 : f.SpeedButton1)->click();
            return Fechado(f);
        };
    }

    // linhaInteira: the movement's "C&ancelar" (which asks first), else the title's.
    void Cancela(qint64 movimento, bool linhaInteira)
    {
        auto& aba = AbaNa("SEQUENCIAL_MOVIMENTO_BANCARIO", movimento);
        QToolButton* botao = linhaInteira ? aba.SpeedButton2 : aba.SpeedButton4;
        ASSERT_TRUE(botao->isEnabled());
        // One snapshot serves the dismissed and the failing attempt, since each must leave the
        // data as it found it before the last attempt runs for real.
        const QString antes = Estado();
        const QString pergunta = QString::fromUtf8(kPerguntaCancelarBaixa);
        {
            // Each attempt has its own ScriptedDialogs, so its texts and queued answers do not mix
            // with those of the next one.
            ScriptedDialogs dialogos;
            if (linhaInteira)
                dialogos->Answer(mrYes);
            dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Cancelar_Cheque>(Justifica(QStringLiteral("Emitido errado"), false));
            botao->click();
            // front() and back() must not be called on an empty list, hence the assertion.
            ASSERT_FALSE(dialogos->Texts().isEmpty());
            // For the whole movement the question comes first and the cancelled notice last. The
            // title's button asks nothing, so front and back are both the notice.
            EXPECT_EQ(dialogos->Texts().front(), linhaInteira ? pergunta : QString::fromUtf8(kOperacaoCancelada));
            EXPECT_EQ(dialogos->Texts().back(), QString::fromUtf8(kOperacaoCancelada));
        }
        EXPECT_EQ(Estado(), antes);
        // Every attempt searches again: back to the cheque each time.
        Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", movimento);
        {
            // The failure fits both callers, because each cancellation changes movimento_bancario:
            // cheque 501 loses its row and cheque 503 has its value reduced.
            korva::test::FalhaInjetada falha(korva::BancoCompartilhado(), QStringLiteral("korva_fin.movimento_bancario"));
            ScriptedDialogs dialogos;
            if (linhaInteira)
                dialogos->Answer(mrYes);
            dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Cancelar_Cheque>(Justifica(QStringLiteral("Emitido errado"), true));
            botao->click();
            ASSERT_FALSE(dialogos->Texts().isEmpty());
            EXPECT_TRUE(dialogos->Texts().back().contains(falha.Mensagem())) << dialogos->Texts().back().toStdString();
        }
        // Estado counts cheque_cancelado, so this is where a justification row surviving the
        // failed cancellation would show.
        EXPECT_EQ(Estado(), antes);
        Posiciona(aba, "SEQUENCIAL_MOVIMENTO_BANCARIO", movimento);
        ScriptedDialogs dialogos;
        if (linhaInteira)
            dialogos->Answer(mrYes);
        // The text is padded with blanks this time; the tests read it back trimmed.
        dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Cancelar_Cheque>(Justifica(QStringLiteral(" Emitido errado "), true));
        botao->click();
        // A successful cancellation reports nothing: the list holds the question for the whole
        // movement and is empty for a single title.
        EXPECT_EQ(dialogos->Texts(), linhaInteira ? QStringList{pergunta} : QStringList{});
        EXPECT_FALSE(korva::BancoCompartilhado().InTransaction());
    }

    // Rows are joined by commas, so a match against a single entry also shows that the two earlier
    // attempts of Cancela left no row of their own.
    QString Cancelados()
    {
        return Valor("SELECT string_agg(sequencial_conta_corrente || ' ' || numero_cheque || ' ' || valor || ' ' || "
                     "justificativa, ',') FROM korva_fin.cheque_cancelado");
    }
};

// Cancelling the whole movement removes the cheque, reopens the one title it paid and writes a log
// entry.
TEST_F(CancelaChequeTest, MovimentoDoChequeVaiComSuaJustificativa)
{
    Cancela(501, true);
    EXPECT_EQ(Cancelados(), QStringLiteral("10 1234 1000.00 Emitido errado"));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 501"),
              QStringLiteral("0"));
    // PostgreSQL renders the boolean as text, so 't' means that title 4 has no data_baixa any
    // more.
    EXPECT_EQ(Valor("SELECT data_baixa IS NULL FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 4"),
              QStringLiteral("t"));
    // The entry is written although kDialogos sets ativa_log_auditoria to 0, and it names the key
    // of the reopened title.
    EXPECT_EQ(Valor("SELECT observacao FROM korva.log_korva"),
              QStringLiteral("Usuário efetuou cancelamento da baixa do título de chave: 4"));
}

// Cancelling one title of a shared cheque takes out only that title's payment. The cheque survives
// with the rest: 2000.00 less the 1000.00 of title 5 leaves 1000.00 for title 6.
TEST_F(CancelaChequeTest, TituloDoChequeVaiComSuaJustificativaEOChequeFicaParaOOutro)
{
    Cancela(503, false);
    // The cancelled cheque is recorded with its full 2000.00, the value it had before the title
    // was taken out, not the 1000.00 it ends up with.
    EXPECT_EQ(Cancelados(), QStringLiteral("10 555 2000.00 Emitido errado"));
    // Payment 905, for title 5, is gone; 906, for title 6, still hangs on the cheque.
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_pagamento_titulo::text, ',') FROM korva_fin.pagamento_titulo "
                    "WHERE sequencial_movimento_bancario = 503"),
              QStringLiteral("906"));
    EXPECT_EQ(Valor("SELECT valor FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 503"),
              QStringLiteral("1000.00"));
    // Unlike the cancellation of a whole movement, this path adds no log entry.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.log_korva"), QStringLiteral("0"));
}

}  // namespace
