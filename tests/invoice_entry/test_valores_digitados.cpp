// What a clerk types into the invoice detail's total and weight boxes is
// taken and saved, and leaving with Esc never loses it without a question.
#include "tests/invoice_entry/ItensNotaFixture.h"

#include "platform/ui/data/DBEdit.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Novo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollArea>
#include <QLineEdit>
#include <QTest>

#include <functional>

using namespace teste_nota_entrada;
using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Must match the question word for word: Texts().contains compares whole entries, not parts of
// them.
const QString kDadosAlterados = QStringLiteral("Dados alterados. Deseja gravar o registro?");

// Edits invoice 1 through the real list form. A test hands Altera a body that runs while the
// detail is open as a modal window, and checks the table through Coluna once Altera has returned.
// The list form is created on first use and kept for the rest of the test.
class ValoresDigitadosTest : public ItensNotaFixture {
protected:
    void SetUp() override
    {
        ItensNotaFixture::SetUp();
        Executa("INSERT INTO korva.permissao_usuario_empresa VALUES ('postgres', 1)");
        // An open invoice of one 125,00 item whose header totals are still empty.
        GravaNota(1);
        // With both totals NULL beforehand, a 125 read back later has to come from what the test
        // did in the form.
        Executa("UPDATE korva_mat.nota_entrada SET total_produtos = NULL, valor_total = NULL "
                "WHERE sequencial_nota_entrada = 1");
        GravaItem(1, 11, "125.00");
    }

    void TearDown() override
    {
        // The list form goes before the base fixture tears down what it set up. Deleting a null
        // pointer is harmless, so a test that never called Lista() may pass through here too.
        delete lista_;
        lista_ = nullptr;
        ItensNotaFixture::TearDown();
    }

    TF_Nota_Entrada_Novo& Lista()
    {
        if (!lista_) {
            lista_ = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
            lista_->Show();
            // The filters must be set before btnLocalizaClick runs the search, because Altera then
            // has to find invoice 1 in its result.
            for (QCheckBox* caixa : {lista_->CkbFechadas, lista_->CkbCanceladas, lista_->CkbDenegadas})
                caixa->setChecked(true);
            lista_->DataInicialEd->setText("01/01/2026");
            lista_->btnLocalizaClick();
        }
        return *lista_;
    }

    // The answer is registered before the click, since B_AlteraClick does not return until the
    // modal detail has closed. The function returns void because ASSERT_TRUE needs that.
    void Altera(ScriptedDialogs& dialogos, std::function<ModalResult(TF_Nota_Entrada_Detalhe_Novo&)> corpo)
    {
        auto& lista = Lista();
        // The edit button works on the current record, so the cursor is put on invoice 1 first.
        ASSERT_TRUE(lista.Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 1));
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>(corpo);
        lista.B_AlteraClick();
    }

    // Types into a box as a clerk does: focus, keys.
    static void Digita(QLineEdit& caixa, const QString& texto)
    {
        // The focus events are processed before selectAll, so that nothing done on entering the
        // box can undo the selection. With all text selected, the keys replace the old value
        // instead of adding to it.
        caixa.setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        caixa.selectAll();
        QTest::keyClicks(&caixa, texto);
    }

    // The column name goes into the SQL text because an identifier cannot be a bound parameter.
    // NULL comes back as an empty string.
    QString Coluna(const char* coluna)
    {
        return Valor(QStringLiteral("SELECT %1 FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 1")
                         .arg(QLatin1String(coluna)));
    }

    TF_Nota_Entrada_Novo* lista_ = nullptr;
};

TEST_F(ValoresDigitadosTest, CaixasDeTotaisEPesosTomamOQueSeDigitaEGravam)
{
    // The typed text uses the decimal comma and the expected one the point. Both sides are
    // compared as numbers, so a column returning 1234.500 still matches 1234.5.
    const struct {
        const char* caixa;
        const char* digitado;
        const char* coluna;
        const char* gravado;
    } casos[] = {
        {"DBEdit7", "125,00", "total_produtos", "125.00"},
        {"DBEdit6", "10,50", "frete", "10.50"},
        {"DBEdit9", "2,25", "despesas_acessorias", "2.25"},
        {"DBEditPesoBruto", "1234,5", "peso_bruto", "1234.5"},
        {"DBEditPesoLiquido", "1200", "peso_liquido", "1200"},
    };
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        for (const auto& caso : casos) {
            auto* caixa = d.Controle<DBEdit>(caso.caixa);
            EXPECT_TRUE(caixa->isEnabled()) << caso.caixa;
            EXPECT_FALSE(caixa->isReadOnly()) << caso.caixa;
            Digita(*caixa, QString::fromUtf8(caso.digitado));
            // Checked while the box still has the focus, so a key swallowed or reformatted during
            // typing shows up here.
            EXPECT_EQ(caixa->text(), QString::fromUtf8(caso.digitado)) << caso.caixa;
        }
        // Each earlier box loses the focus when Digita enters the next one. The last box needs
        // this move, because calling B_GravaClick directly shifts no focus as a mouse click would.
        d.Controle<DBEdit>("DBEdit29")->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        d.B_GravaClick();
        return mrCancel;
    });
    // Of these five values only three enter the total checked after the loop: 125.00 + 10.50 +
    // 2.25 = 137.75. The weights add nothing.
    for (const auto& caso : casos) {
        const double esperado = QString::fromLatin1(caso.gravado).toDouble();
        EXPECT_DOUBLE_EQ(Coluna(caso.coluna).toDouble(), esperado) << caso.coluna;
    }
    // The total follows products, freight and expenses.
    EXPECT_DOUBLE_EQ(Coluna("valor_total").toDouble(), 137.75);
}

TEST_F(ValoresDigitadosTest, EscComValorDigitadoPerguntaEGravaComSim)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto* produtos = d.Controle<DBEdit>("DBEdit7");
        Digita(*produtos, QStringLiteral("125,00"));
        // Queued before the key press, because the question opens while Esc is being handled.
        dialogos->Answer(mrYes);  // "Dados alterados. Deseja gravar o registro?"
        // Esc while the typed value is still in its box.
        QTest::keyClick(produtos, Qt::Key_Escape);
        QApplication::processEvents();
        // mrNone gives no result of its own, so closing is left to the Esc handling.
        return mrNone;
    });
    EXPECT_TRUE(dialogos->Texts().contains(kDadosAlterados)) << dialogos->Texts().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(Coluna("total_produtos").toDouble(), 125.0);
    // Freight and expenses were not typed, so the total equals the products alone.
    EXPECT_DOUBLE_EQ(Coluna("valor_total").toDouble(), 125.0);
}

TEST_F(ValoresDigitadosTest, EscComValorDigitadoENaoDescarta)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto* frete = d.Controle<DBEdit>("DBEdit6");
        Digita(*frete, QStringLiteral("33,00"));
        dialogos->Answer(mrNo);
        QTest::keyClick(frete, Qt::Key_Escape);
        QApplication::processEvents();
        return mrNone;
    });
    EXPECT_TRUE(dialogos->Texts().contains(kDadosAlterados)) << dialogos->Texts().join(u'|').toStdString();
    // A numeric column cannot hold an empty text, so this means NULL: the typed 33,00 never
    // reached the table.
    EXPECT_EQ(Coluna("frete"), QString());
}

TEST_F(ValoresDigitadosTest, EscSemAlteracaoFechaSemPerguntar)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Nothing is typed first, and no answer is queued because no question is expected.
        QTest::keyClick(d.Controle<DBEdit>("DBEdit7"), Qt::Key_Escape);
        QApplication::processEvents();
        return mrNone;
    });
    EXPECT_FALSE(dialogos->Texts().contains(kDadosAlterados));
}

// The detail fits a 1366x768 screen, shown as a clerk opens it.
TEST_F(ValoresDigitadosTest, ODetalheCabeNumaTelaDe1366x768)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // expandedTo takes the larger value of each dimension: a hint of 900x700 and a minimum of
        // 1000x600 give 1000x700.
        const QSize minima = d.minimumSizeHint().expandedTo(d.minimumSize());
        EXPECT_LE(minima.width(), 1366);
        EXPECT_LE(minima.height(), 768);
        EXPECT_LE(d.frameGeometry().width(), 1366);
        EXPECT_LE(d.frameGeometry().height(), 768);
        const QSize lista = Lista().minimumSizeHint().expandedTo(Lista().minimumSize());
        EXPECT_LE(lista.width(), 1366);
        EXPECT_LE(lista.height(), 768);
        return mrCancel;
    });
}

// Opened as a clerk opens it, the detail leaves room for the desktop's title
// bar on a 768-pixel screen and shows its whole body, the totals at the
// bottom too, without scrolling.
TEST_F(ValoresDigitadosTest, OsTotaisDoDetalheAparecemSemRolar)
{
    // Leaves the detail at most 768 - 32 = 736 pixels of height.
    constexpr int kBarraDeTitulo = 32;
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        QApplication::processEvents();
        EXPECT_LE(d.height() + kBarraDeTitulo, 768) << d.height();
        auto* corpo = d.findChild<QScrollArea*>(QStringLiteral("rolagempnCorpo"));
        // The body returns a ModalResult, so a fatal ASSERT cannot be used; the ifs below guard
        // the pointers instead.
        EXPECT_TRUE(corpo && corpo->widget());
        if (corpo && corpo->widget())
            EXPECT_LE(corpo->widget()->minimumSizeHint().height(), corpo->viewport()->height());
        auto* valorTotal = d.Controle<DBEdit>("DBEdit7");
        EXPECT_TRUE(valorTotal && valorTotal->isVisible());
        // mapTo turns the lower edge of the box into viewport coordinates. An edge at 700 in a
        // viewport 690 high would need scrolling and fail.
        if (corpo && valorTotal)
            EXPECT_LE(valorTotal->mapTo(corpo->viewport(), QPoint(0, valorTotal->height())).y(),
                      corpo->viewport()->height());
        return mrCancel;
    });
}

// Esc on an open drop-down closes the drop-down; the window stays.
TEST_F(ValoresDigitadosTest, EscNumaListaAbertaFechaSoALista)
{
    auto& lista = Lista();
    lista.activateWindow();
    QComboBox* combo = lista.Combo_Empresa;
    combo->setFocus(Qt::MouseFocusReason);
    combo->showPopup();
    QApplication::processEvents();
    QWidget* aberta = QApplication::activePopupWidget();
    ASSERT_NE(aberta, nullptr);
    // The key goes to the focused child of the popup, or to the popup itself when no child has the
    // focus.
    QTest::keyClick(aberta->focusWidget() ? aberta->focusWidget() : aberta, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(lista.isVisible());
}

}  // namespace
