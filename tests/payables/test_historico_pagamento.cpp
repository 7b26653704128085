// The payment history of a title in its detail window, and its print.
#include "tests/payables/ComplementosFixture.h"

#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/Application.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"
#include "tests/platform/report/PdfText.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>

#include "src/payables/PaineisHistorico.h"

namespace {

using namespace platform::ui;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;

// Title 20: a direct payment of 300 (reconciled cheque), one of 200 made
// through a modality and reversed later, an invoice offset of 100 with a
// goods-return invoice, and an offset of 50 waiting for approval (one
// already refused is not listed).
const char* const kHistorico = R"SQL(
TRUNCATE korva_fin.pagamento_titulo, korva_fin.pagamento_fatura, korva_ger.pagamento_fatura_wf,
         korva_fin.estorno_pagamento, korva_fin.estorno_pagamento_titulo, korva_fin.movimento_bancario,
         korva_fin.tipo_baixa, korva_fin.agencia, korva_fin.conta_corrente, korva_mat.nota_devolucao,
         korva_mat.nota_devolucao_abatimento CASCADE;
INSERT INTO korva_fin.tipo_baixa VALUES (1, 'Pagamento', 1, 'B'), (2, 'Compensação', 1, 'D');
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia) VALUES (1, 341, '0123', '4');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta)
    VALUES (1, 1, 1, '55555');
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, especie,
    documento, valor, situacao) VALUES
    (1, 1, DATE '2024-05-02', 'CH', '100', 300, 'C'), (2, 1, DATE '2024-05-03', 'TR', '200', 200, NULL),
    (3, 1, DATE '2024-05-06', 'ES', '300', 200, NULL);
INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,
    sequencial_movimento_bancario, data_pagamento, valor_bruto, valor_acrescimo, valor_desconto, valor_pago,
    moeda_pagamento, id_titulo_pagar_modalidade, codigo_tipo_baixa, usuario, data_criacao) VALUES
    (1, 20, 1, DATE '2024-05-02', 300, 0, 0, 300, 1, NULL, 1, 'ANA', TIMESTAMP '2024-05-02 09:00'),
    (2, 20, 2, DATE '2024-05-03', 200, 0, 0, 200, 1, 5, 1, 'ANA', TIMESTAMP '2024-05-03 09:00');
INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, codigo_tipo_baixa,
    valor_bruto, valor_acrescimo, valor_desconto, valor_pago, usuario, data_criacao) VALUES
    (7, 20, DATE '2024-05-04', 2, 100, 0, 0, 100, 'BIA', TIMESTAMP '2024-05-04 09:00');
INSERT INTO korva_mat.nota_devolucao VALUES (9, 'D-9');
INSERT INTO korva_mat.nota_devolucao_abatimento VALUES (7, 9);
INSERT INTO korva_ger.pagamento_fatura_wf (id_pagamento_fatura_wf, sequencial_titulo_pagar, data, codigo_tipo_baixa,
    valor_bruto, valor_pago, situacao, usuario, data_criacao) VALUES
    (1, 20, DATE '2024-05-05', 2, 50, 50, 'P', 'BIA', TIMESTAMP '2024-05-05 09:00'),
    (2, 20, DATE '2024-05-05', 2, 70, 70, 'R', 'BIA', TIMESTAMP '2024-05-05 10:00');
INSERT INTO korva_fin.estorno_pagamento VALUES (1, 2, 3, DATE '2024-05-06', 'CAIO', TIMESTAMP '2024-05-06 09:00');
INSERT INTO korva_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar, codigo_tipo_baixa,
    moeda_pagamento, valor_bruto, valor_acrescimo, valor_desconto, valor_pago) VALUES (1, 20, 1, 1, 200, 0, 0, 200);
)SQL";

// Opens the real title detail window over a test database and reads back the payment history: the
// rows of the query, the totals, the panels for each currency and the printed PDF. SetUp loads the
// events of title 20 but not the title, so a test first stores it with Titulo and then calls
// NoDetalhe, which puts the list on that title and runs the test's body inside the modal window.
// The list's Q_TituloPagar is shared with the window: a change made there is what the window
// shows. The PaineisHistorico test needs none of this and checks the panel layout as a plain
// function.
class HistoricoPagamentoTest : public teste_titulo_pagar::ComplementosFixture {
protected:
    void SetUp() override
    {
        ComplementosFixture::SetUp();
        // The script empties its tables before inserting, so its fixed keys can be loaded again
        // for each test. It has accented text, hence fromUtf8.
        Executa(QString::fromUtf8(kHistorico));
        // The titles stored here get no cost rows, so their species must not demand any.
        Executa(QStringLiteral("UPDATE korva_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 0"));
        lista_ = CreateForm<TF_Titulo_Pagar>(nullptr);
    }
    void TearDown() override
    {
        // The list goes before the base fixture takes down what it was created on, the reverse of
        // SetUp.
        delete lista_;
        ComplementosFixture::TearDown();
    }

    // Opens the detail of a title and runs `corpo` inside it.
    void NoDetalhe(qint64 chave, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& corpo)
    {
        auto& q = lista_->Q_TituloPagar;
        // Closed first, so that Open runs again with the new parameters; one test comes through
        // here twice, for titles 20 and 22.
        q.Close();
        q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(chave);
        q.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
        // All three situations are switched on, so the title is found whether it is open, settled
        // or overdue.
        for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            q.ParamByName(QLatin1String(nome))->SetAsString(QStringLiteral("S"));
        q.ParamByName(QStringLiteral("RETORNO_PAGFOR"))->SetAsInteger(0);
        q.Open();
        // The answer has to be queued before the click: B_AlteraClick does not return until the
        // window closes, and the body runs during that call. That is also why capturing `corpo` by
        // reference is sound.
        dialogos_->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
            corpo(d);
            return mrCancel;
        });
        lista_->B_AlteraClick();
    }

    // Returns one column of every row in the query's order. It moves the cursor and leaves it at
    // the end, so a caller that needs a given row has to position the query again.
    static QStringList Linhas(platform::db::Query& q, const char* campo)
    {
        QStringList linhas;
        for (q.First(); !q.Eof(); q.Next())
            linhas << q.FieldByName(QLatin1String(campo))->AsString();
        return linhas;
    }

    ScriptedDialogs dialogos_;
    // Null until SetUp reaches its last step; TearDown may delete it even then.
    TF_Titulo_Pagar* lista_ = nullptr;
};

// Two sums are taken over the same six rows. The settled amount is 300 + 200 + 200 + 100 - 200 =
// 600, without the 50 still waiting; the total without modalities counts that 50 but leaves out
// the 200 paid through a modality, giving 450.
TEST_F(HistoricoPagamentoTest, CincoOrigensEEstornoQueSubtraiForaDasModalidades)
{
    Titulo(20, QStringLiteral("H-1"), QStringLiteral("1000"));
    NoDetalhe(20, [&](TF_Titulo_Pagar_Detalhe& d) {
        auto& baixa = d.Q_Baixa;
        // Five stored events make six rows, because the reversed transfer of 200 is listed twice:
        // as the payment and again with its reversal. The offset of 70 with situation 'R' must not
        // appear.
        EXPECT_EQ(Linhas(baixa, "DOCUMENTO"),
                  (QStringList{QStringLiteral("(CH) 100"), QStringLiteral("(TR) 200"), QStringLiteral("(TR) 200"),
                               QStringLiteral("(DEV-NF: D-9)"), QStringLiteral("(DUP) H-1"), QStringLiteral("(ES) 300")}));
        EXPECT_EQ(Linhas(baixa, "SITUACAO").count(QStringLiteral("Aguardando Aprovação")), 1);
        // The cheque comes first, and its bank movement is the one stored with situation 'C'.
        EXPECT_EQ(Linhas(baixa, "CONC").first(), QStringLiteral("*"));
        // One digit for each row, joined: only the last, the movement of the reversal, is flagged,
        // and both rows of the transfer stay at 0.
        EXPECT_EQ(Linhas(baixa, "ESTORNO").join(QString()), QStringLiteral("000001"));
        // The movement a reversal generated is drawn in red, the reversed payment in black.
        auto* grade = d.findChild<platform::ui::DBGrid*>(QStringLiteral("GridBaixa"));
        // A failed ASSERT leaves only this lambda; the window still closes and the test goes on
        // after NoDetalhe.
        ASSERT_NE(grade, nullptr);
        grade->clearFocus();
        // Rows count from zero: 5 is the reversal's movement and 2 the second row of the transfer.
        EXPECT_EQ(grade->CellStyleAt(5, 1).Foreground, QColor(Qt::red));
        EXPECT_EQ(grade->CellStyleAt(2, 1).Foreground, QColor(Qt::black));
        // Approved amounts, the reversal taking back what it reversed.
        EXPECT_EQ(baixa.FieldByName("VALOR_LIQUIDADO")->AsDecimal(), Decimal(600));

        // The payment made through a modality is left out; the reversal's
        // own movement subtracts: 300 + 100 + 50 + 200 - 200.
        EXPECT_EQ(d.TotalBaixasSemModalidade(), Decimal(450));
        // The grid and the print still have every event.
        EXPECT_EQ(baixa.RecordCount(), 6);
    });
}

TEST_F(HistoricoPagamentoTest, SemHistoricoTotalZeroENadaAImprimir)
{
    // The events loaded by SetUp all belong to title 20, so this one has no history.
    Titulo(21, QStringLiteral("H-2"), QStringLiteral("500"));
    NoDetalhe(21, [&](TF_Titulo_Pagar_Detalhe& d) {
        // No rows must give zero, not an error.
        EXPECT_EQ(d.TotalBaixasSemModalidade(), Decimal(0));
        // Without rows the button is off, and so is the grid's "Imprime" (Ctrl+P).
        QAction* imprime = nullptr;
        // The action is looked up by its visible text, so renaming it in the grid breaks this
        // search.
        for (QAction* acao : d.findChild<QWidget*>(QStringLiteral("GridBaixa"))->actions())
            if (acao->text() == u"Imprime")
                imprime = acao;
        ASSERT_NE(imprime, nullptr);
        EXPECT_EQ(imprime->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        // Triggering a disabled action does nothing. If it were enabled, the list of messages at
        // the end would have one more.
        imprime->trigger();
        // Calling the handler directly goes past the disabled button, so the handler has to check
        // for rows itself; the single message expected below comes from here.
        d.b_imprimeClick();
    });
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Não há Dados para Imprimir! ")});
}

TEST_F(HistoricoPagamentoTest, ImpressaoMostraOTituloCadaEventoEOResumo)
{
    Titulo(20, QStringLiteral("H-1"), QStringLiteral("1000"));
    // Declared outside the lambda because the folder is deleted with this object, and the PDF is
    // read only after the windows have closed.
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("historico.pdf"));
    NoDetalhe(20, [&](TF_Titulo_Pagar_Detalhe& d) {
        // The preview opens inside b_imprimeClick, while the detail window is still open, so its
        // answer is queued before that call.
        dialogos_->AnswerModal<TF_Preview>([&](TF_Preview& f) {
            auto* relatorio = dynamic_cast<platform::report::Report*>(f.ppViewer1->Document());
            // An ASSERT cannot be used in a lambda that returns a value, hence EXPECT and a
            // separate test of the pointer before it is used.
            EXPECT_NE(relatorio, nullptr);
            if (relatorio)
                relatorio->ExportPdf(pdf);
            return mrCancel;
        });
        // After the modalities asked for their total, the print still has every event.
        EXPECT_EQ(d.TotalBaixasSemModalidade(), Decimal(450));
        d.b_imprimeClick();
    });
    const QString texto = korva::test::PdfToText(pdf);
    // Both rows of the transfer must be printed, the payment through a modality included, although
    // the total asked for before the print leaves that one out.
    EXPECT_EQ(texto.count(QStringLiteral("(TR) 200")), 2);
    // Dates and amounts are looked for as printed, in Brazilian format: 600,00 is the settled
    // amount and 1.000,00 the title's own.
    for (const char* esperado : {"Histórico Pagamento", "H-1", "Fazenda Boa Vista", "10/06/2024", "(DEV-NF: D-9)",
                                 "Original", "Liquidado", "600,00", "Em Aberto", "1.000,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
}

// Which currency rows the national panel shows, and what they are called.
TEST(PaineisHistorico, LinhasPorMoeda)
{
    using korva::titulo_pagar::MoedasDoHistorico;
    // `emAberto` is the row of the open amount, which moves down by one for each settled row shown
    // above it: 3 with none, 4 with one, 5 with two. In the case of the international account
    // without payments the brackets in the foreign title stay, with nothing between them.
    const struct {
        const char* caso;
        MoedasDoHistorico moedas;
        bool mostra1, mostra2;
        const char* rotulo1;
        const char* estrangeiro;
        int emAberto;
    } casos[] = {
        {"sem moeda estrangeira", {true, 0, "R$", "", "", "", false, "R$"}, false, false, "", "R$", 3},
        {"moeda configurada", {true, 0, "R$", "US$", "", "", false, "R$"}, true, false, "Liquidado (US$) ", "R$", 4},
        {"pagamentos em duas moedas",
         {true, 1, "R$", "US$", "EUR", "US$", true, "US$"}, true, true, "Liquidado (EUR) ", "US$ (EUR) ", 5},
        {"conta internacional sem pagamento", {true, 1, "R$", "US$", "", "", true, "US$"}, false, false, "Liquidado () ",
         "US$ () ", 3},
        {"configuração vazia", {false, 0, "", "", "", "", false, ""}, false, false, "", "", 3},
    };
    for (const auto& c : casos) {
        const auto p = korva::titulo_pagar::MontaPaineisHistorico(c.moedas);
        EXPECT_EQ(p.mostraLiquidado1, c.mostra1) << c.caso;
        EXPECT_EQ(p.mostraLiquidado2, c.mostra2) << c.caso;
        // The label matters only when its row is shown; for a hidden row the text in the table is
        // not compared.
        if (c.mostra1)
            EXPECT_EQ(p.rotuloLiquidado1, QString::fromUtf8(c.rotulo1)) << c.caso;
        EXPECT_EQ(p.tituloEstrangeiro, QString::fromUtf8(c.estrangeiro)) << c.caso;
        EXPECT_EQ(p.linhaEmAberto, c.emAberto) << c.caso;
        // The foreign panel follows the flag given in the input, whatever the payments were made
        // in.
        EXPECT_EQ(p.mostraEstrangeiro, c.moedas.tituloEstrangeiro) << c.caso;
    }
}

// A title in the national currency shows the national and legend panels only;
// a title in dollars adds the quotation and foreign panels.
TEST_F(HistoricoPagamentoTest, PaineisDoTituloPelaMoeda)
{
    Titulo(20, QStringLiteral("H-1"), QStringLiteral("1000"));
    // The last argument sets a further column of the stored title: currency 2, which the panel
    // below names US$. Title 20 is stored without it and shows as national.
    Titulo(22, QStringLiteral("H-3"), QStringLiteral("100"), QStringLiteral("codigo_indice = 2"));
    NoDetalhe(20, [&](TF_Titulo_Pagar_Detalhe& d) {
        d.PaineisPorMoeda();
        // isHidden() tells whether the panel itself was hidden; isVisible() would also be false
        // because of a parent that is not shown.
        EXPECT_TRUE(d.findChild<QWidget*>(QStringLiteral("gbCotacao"))->isHidden());
        EXPECT_TRUE(d.findChild<QWidget*>(QStringLiteral("gbEstrangeira"))->isHidden());
        EXPECT_FALSE(d.findChild<QWidget*>(QStringLiteral("gbLegenda"))->isHidden());
        EXPECT_EQ(d.findChild<QGroupBox*>(QStringLiteral("gbNacional"))->title(), QStringLiteral("Moeda Nacional (R$) "));
        // No other currency has settled amounts here, so the extra row stays hidden.
        EXPECT_TRUE(d.findChild<QWidget*>(QStringLiteral("lblLiquidado1"))->isHidden());
        // Payments and invoice offsets in reais: 300 + 200 + 100.
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("valLiquidadoN"))->text(), QStringLiteral("600,00"));
    });
    NoDetalhe(22, [&](TF_Titulo_Pagar_Detalhe& d) {
        d.PaineisPorMoeda();
        EXPECT_FALSE(d.findChild<QWidget*>(QStringLiteral("gbCotacao"))->isHidden());
        EXPECT_EQ(d.findChild<QGroupBox*>(QStringLiteral("gbEstrangeira"))->title(), QStringLiteral("US$"));
    });
}

// A title with payments keeps its currency locked; choosing an origin item
// afterwards changes only the company's state.
TEST_F(HistoricoPagamentoTest, MoedaTravadaPelosPagamentosFicaAoEscolherAOrigem)
{
    Titulo(20, QStringLiteral("H-1"), QStringLiteral("1000"));
    NoDetalhe(20, [&](TF_Titulo_Pagar_Detalhe& d) {
        // DBEdit4 is the currency edit, already locked on opening because title 20 has payments.
        auto* moeda = d.findChild<QWidget*>(QStringLiteral("DBEdit4"));
        EXPECT_FALSE(moeda->isEnabled());
        // The click sets the state of the window's edits again, and the lock has to survive it on
        // both the edit and its button b_indice.
        d.RG_OrigemClick();
        EXPECT_FALSE(moeda->isEnabled());
        EXPECT_FALSE(d.findChild<QWidget*>(QStringLiteral("b_indice"))->isEnabled());
        EXPECT_TRUE(d.findChild<QWidget*>(QStringLiteral("DBEdit20"))->isEnabled());
    });
}

// The panels follow the currency of the row on screen: leaving the currency
// edit shows them at once, and a new title, not stored yet, is in its own
// currency.
TEST_F(HistoricoPagamentoTest, PaineisSeguemAMoedaDaLinha)
{
    Titulo(20, QStringLiteral("H-1"), QStringLiteral("1000"));
    // Searches again on each call, since every opening of the detail has a window of its own.
    const auto estrangeira = [](TF_Titulo_Pagar_Detalhe& d) { return d.findChild<QGroupBox*>(QStringLiteral("gbEstrangeira")); };
    NoDetalhe(20, [&](TF_Titulo_Pagar_Detalhe& d) {
        auto& linha = lista_->Q_TituloPagar;
        auto* moeda = d.findChild<platform::ui::DBEdit*>(QStringLiteral("DBEdit4"));
        // The value is set on the list's query, the row the window shows, and not typed into the
        // edit. No focus change happens, so OnExit is called by hand; going to 2 and back to 1
        // checks that the panel both appears and disappears.
        linha.FieldByName("CODIGO_INDICE")->SetAsInteger(2);
        moeda->OnExit();
        EXPECT_FALSE(estrangeira(d)->isHidden());
        EXPECT_EQ(estrangeira(d)->title(), QStringLiteral("US$"));
        linha.FieldByName("CODIGO_INDICE")->SetAsInteger(1);
        moeda->OnExit();
        EXPECT_TRUE(estrangeira(d)->isHidden());
        // Drops the pending currency change, so the window does not close over an altered row.
        linha.Cancel();
    });
    auto& q = lista_->Q_TituloPagar;
    q.Close();
    // Moves the list off title 20 before a new title is started; the other parameters keep what
    // NoDetalhe gave them.
    q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(1);
    q.Open();
    dialogos_->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        // The new title is an inserted row in the same query, not yet stored, so the panels can
        // only take its currency from that row.
        EXPECT_EQ(q.State(), platform::db::DataSetState::Insert);
        EXPECT_TRUE(estrangeira(d)->isHidden());
        EXPECT_TRUE(d.findChild<QWidget*>(QStringLiteral("gbCotacao"))->isHidden());
        // Discards the inserted row before the window closes, and nothing is written.
        q.Cancel();
        return mrCancel;
    });
    lista_->B_NovoClick();
}

}  // namespace
