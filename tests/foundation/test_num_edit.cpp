/*
 * Checks a numeric edit box: how its text reads as a number, how a number is written back, which
 * keys it takes and when it lets the focus go. The text is the only place the tests see the value
 * kept, with a comma as decimal separator; thousands separators are added only when the box is
 * painted without focus. The value tests use a bare TNumEdit, while the typing tests put a
 * beep-counting subclass in a shown window beside a plain line edit. Entering the box rewrites and
 * selects its text, keys are filtered one by one, and leaving it runs the range check.
 */
#include "src/foundation/forms/NumEdit.h"

#include "tests/foundation/ImprimeQString.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Counts refusals instead of sounding them: Beep() is overridden without calling the base, so bips
// tells how many times the box said no.
class NumEditContado : public TNumEdit {
public:
    using TNumEdit::TNumEdit;
    int bips = 0;

protected:
    void Beep() override { ++bips; }
};

// The number a text reads as --------------------------------------------------

TEST(NumEditValor, LeDigitosEOPrimeiroSeparador)
{
    struct Caso {
        const char* texto;
        double valor;
    };
    // Dots are skipped as thousands separators. The first comma starts the decimals and later ones
    // are ignored, so "1,2,3" reads as 1.23. A minus counts only as the first character, which is
    // why "R$ -3,10" reads as 3.1. Text without digits reads as 0.
    const Caso casos[] = {
        {"1.234,56", 1234.56}, {"-12,5", -12.5}, {"", 0},       {"-", 0},        {"abc", 0},
        {"1,2,3", 1.23},       {"007", 7},       {"12,", 12},   {",5", 0.5},     {"R$ -3,10", 3.1},
    };
    TNumEdit edit;
    for (const Caso& caso : casos) {
        edit.setText(QString::fromUtf8(caso.texto));
        EXPECT_DOUBLE_EQ(edit.Value(), caso.valor) << caso.texto;
    }
}

TEST(NumEditValor, GravaEmNotacaoFixaComAsCasas)
{
    TNumEdit edit;
    EXPECT_EQ(edit.Decimals(), 2);
    EXPECT_TRUE(edit.ShowSeparator());
    EXPECT_EQ(edit.Alignment(), Qt::AlignRight);
    edit.SetValue(1234.5);
    EXPECT_EQ(edit.text(), "1234,50");
    edit.SetDecimals(3);
    // Changing the number of places rewrites the text already in the box, with no new SetValue.
    EXPECT_EQ(edit.text(), "1234,500");
    edit.SetValue(-1.5);
    edit.SetDecimals(0);
    EXPECT_EQ(edit.text(), "-2") << "rounded half away from zero";
    edit.SetValue(7);
    EXPECT_EQ(edit.text(), "7");
}

TEST(NumEditValor, SemFocoMostraSeparadoresDeMilhar)
{
    TNumEdit edit;
    edit.SetValue(1234567.5);
    // Only the painted text has the dots; text() keeps the plain form that is edited and read
    // back.
    EXPECT_EQ(edit.PaintedText(), "1.234.567,50");
    EXPECT_EQ(edit.text(), "1234567,50");
    edit.SetShowSeparator(false);
    EXPECT_EQ(edit.PaintedText(), "1234567,50");
    edit.SetShowSeparator(true);
    edit.SetDecimals(0);
    EXPECT_EQ(edit.PaintedText(), "1.234.568");
}

TEST(NumEditValor, FaixaComAmbosZeradosSempreAceita)
{
    TNumEdit edit;
    edit.SetValue(-99);
    // A new box has no limits, so even -99 is in range.
    EXPECT_TRUE(edit.InRange());
    edit.MinValue = 1;
    edit.MaxValue = 10;
    // Both limits are inclusive. The comma operator sets the value first and then yields InRange()
    // as the result to check.
    for (double valor : {1.0, 10.0, 5.5})
        EXPECT_TRUE((edit.SetValue(valor), edit.InRange())) << valor;
    for (double valor : {0.99, 10.01, -5.0})
        EXPECT_FALSE((edit.SetValue(valor), edit.InRange())) << valor;
    // A zero limit is ignored only when both are zero. With 1 and 0 a value would have to be at
    // least 1 and at most 0, so 5 fails.
    edit.MaxValue = 0;
    edit.SetValue(5);
    EXPECT_FALSE(edit.InRange()) << "only MinValue set: nothing passes";
}

// Typing ---------------------------------------------------------------------

class NumEditDigitacao : public ::testing::Test {
protected:
    // Starts each test with the focus on the other box, so that giving it to edit_ is a real
    // entry. Both boxes are children of janela_, which deletes them; the pointers here do not own
    // them. Events are processed after show() so that the window can take the focus.
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&janela_);
        edit_ = new NumEditContado(&janela_);
        outro_ = new QLineEdit(&janela_);
        layout->addWidget(edit_);
        layout->addWidget(outro_);
        // Wide enough for the numbers typed in these tests, since the box refuses text that would
        // not fit its width.
        edit_->setFixedWidth(200);
        janela_.show();
        QCoreApplication::processEvents();
        outro_->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), outro_);
    }

    // Sets the value before the focus moves, so the box is entered with it and selects it all. The
    // first key typed after this replaces the whole text unless Cursor() is called in between.
    void Entra(double valor)
    {
        edit_->SetValue(valor);
        edit_->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), edit_);
    }

    void Digita(const QString& teclas)
    {
        for (QChar c : teclas) {
            // Qt key codes for Latin letters, digits and punctuation equal the upper-case
            // character code, so only Backspace needs a case of its own. The character itself
            // travels as the event's text.
            const int tecla = c == u'\b' ? int(Qt::Key_Backspace) : int(c.toUpper().unicode());
            QKeyEvent press(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
            QCoreApplication::sendEvent(QApplication::focusWidget(), &release);
        }
    }

    void Cursor(int posicao)
    {
        // With a selection still in place, the next key would replace it instead of acting at the
        // caret.
        edit_->deselect();
        edit_->setCursorPosition(posicao);
    }

    QWidget janela_;
    NumEditContado* edit_ = nullptr;
    QLineEdit* outro_ = nullptr;
};

TEST_F(NumEditDigitacao, AoEntrarTextoFixoTodoSelecionado)
{
    edit_->setText("1.234,5");
    edit_->setFocus(Qt::TabFocusReason);
    // Entry drops the thousands dot and fills the decimal places, so editing starts from the fixed
    // form.
    EXPECT_EQ(edit_->text(), "1234,50");
    EXPECT_EQ(edit_->selectedText(), "1234,50");
}

TEST_F(NumEditDigitacao, CliqueNaCaixaSemFocoSelecionaTudo)
{
    edit_->SetValue(42);
    const QPoint ponto(5, edit_->height() / 2);
    QTest::mouseClick(edit_, Qt::LeftButton, Qt::NoModifier, ponto);
    EXPECT_EQ(QApplication::focusWidget(), edit_);
    EXPECT_EQ(edit_->selectedText(), "42,00");
    // A second click inside the focused box only places the caret.
    QTest::mouseClick(edit_, Qt::LeftButton, Qt::NoModifier, ponto);
    EXPECT_FALSE(edit_->hasSelectedText());
}

TEST_F(NumEditDigitacao, DigitosSubstituemASelecaoEPontoViraVirgula)
{
    Entra(0);
    // Replaces the selected "0,00". The result stays "12,5", so missing places are not filled in
    // while typing.
    Digita("12.5");
    EXPECT_EQ(edit_->text(), "12,5");
    EXPECT_DOUBLE_EQ(edit_->Value(), 12.5);
    EXPECT_EQ(edit_->bips, 0);
}

TEST_F(NumEditDigitacao, TeclasForaDoNumeroSaoRecusadas)
{
    Entra(0);
    Digita("1a2 x+*3");
    EXPECT_EQ(edit_->text(), "123");
    // One beep for each refused key: a, the blank, x, + and *.
    EXPECT_EQ(edit_->bips, 5);
}

TEST_F(NumEditDigitacao, TerceiraCasaNoFimRecusadaNoMeioTomaOLugarDaUltima)
{
    Entra(1.23);
    Cursor(4);
    Digita("4");
    EXPECT_EQ(edit_->text(), "1,23");
    EXPECT_EQ(edit_->bips, 1);
    Cursor(2);
    // After the comma the 9 is inserted before the 2 and the last digit falls out: 1,23 becomes
    // 1,92. At the end of the text there is no later digit to push out, so the 4 above was
    // refused.
    Digita("9");
    EXPECT_EQ(edit_->text(), "1,92");
    EXPECT_EQ(edit_->cursorPosition(), 3);
    Cursor(3);
    Digita("\b");
    EXPECT_EQ(edit_->text(), "1,2") << "Backspace with the places full removes one character only";
    Cursor(3);
    Digita("3");
    ASSERT_EQ(edit_->text(), "1,23");
    Digita("\b");
    EXPECT_EQ(edit_->text(), "1,2") << "Backspace at the end passes";
    EXPECT_EQ(edit_->bips, 1);
}

TEST_F(NumEditDigitacao, SemCasasDecimaisOSeparadorEhRecusado)
{
    edit_->SetDecimals(0);
    Entra(15);
    Cursor(2);
    Digita(",.");
    EXPECT_EQ(edit_->text(), "15");
    EXPECT_EQ(edit_->bips, 2);
}

TEST_F(NumEditDigitacao, SeparadorExistenteSoMoveOCursor)
{
    Entra(12.5);
    Cursor(0);
    Digita(",");
    // A second separator is never inserted. The caret jumps from 0 to 3, just past the existing
    // comma, and this is not a refusal.
    EXPECT_EQ(edit_->text(), "12,50");
    EXPECT_EQ(edit_->cursorPosition(), 3);
}

TEST_F(NumEditDigitacao, SeparadorNoMeioCortaAsCasasQueSobram)
{
    Entra(0);
    Digita("12345");
    Cursor(1);
    Digita(",");
    // The comma after the 1 would give 1,2345, so the digits beyond two places are dropped.
    EXPECT_EQ(edit_->text(), "1,23");
}

TEST_F(NumEditDigitacao, MenosTrocaOSinal)
{
    Entra(12);
    Cursor(1);
    // The minus is a switch that works from any caret position. Adding or removing it shifts the
    // caret by one, 1 to 2 and back to 1.
    Digita("-");
    EXPECT_EQ(edit_->text(), "-12,00");
    EXPECT_EQ(edit_->cursorPosition(), 2) << "the caret keeps its place among the digits";
    Digita("-");
    EXPECT_EQ(edit_->text(), "12,00");
    EXPECT_EQ(edit_->cursorPosition(), 1);
    edit_->SetValue(0);
    Cursor(1);
    // Zero takes no sign, yet the key is not counted as refused either.
    Digita("-");
    EXPECT_EQ(edit_->text(), "0,00");
    EXPECT_EQ(edit_->bips, 0);
}

TEST_F(NumEditDigitacao, MenosComTudoSelecionadoEhDigitado)
{
    Entra(12);
    ASSERT_EQ(edit_->selectedText(), "12,00");
    // With everything selected the minus starts a new number instead of turning 12,00 into -12,00.
    Digita("-5");
    EXPECT_EQ(edit_->text(), "-5");
    EXPECT_DOUBLE_EQ(edit_->Value(), -5);
}

TEST_F(NumEditDigitacao, DigitoAntesDoMenosEhRecusado)
{
    Entra(-3);
    Cursor(0);
    // Nothing may stand before the minus. The comma is refused here too, although elsewhere it
    // would jump to the existing one.
    Digita("7,");
    EXPECT_EQ(edit_->text(), "-3,00");
    EXPECT_EQ(edit_->bips, 2);
}

TEST_F(NumEditDigitacao, TextoNaoPassaDaLarguraDaCaixa)
{
    edit_->setFixedWidth(60);
    QCoreApplication::processEvents();
    Entra(0);
    Digita(QString(40, u'9'));
    EXPECT_GT(edit_->bips, 0);
    EXPECT_LT(edit_->text().size(), 40);
    // The limit is measured in pixels with the box's font, so the test asks for no exact number of
    // digits.
    EXPECT_LE(edit_->fontMetrics().horizontalAdvance(edit_->text()), edit_->width());
}

// Copy, cut and paste keys carry a control character as text: they are the
// line edit's own keys, not characters refused with a beep; a plain letter
// with the same key is still refused.
TEST_F(NumEditDigitacao, TeclasDaAreaDeTransferenciaSaoDaCaixa)
{
    struct Caso {
        const char* nome;
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        QString texto;
        QString areaAntes;
        QString textoDepois;
        QString areaDepois;
        int bips;
    };
    // Entra() leaves 12,50 fully selected, so copy and cut take all of it and paste replaces all
    // of it. The clipboard starts with a different text in each case, which shows whether it was
    // written.
    const Caso casos[] = {
        {"Ctrl+C copia", Qt::Key_C, Qt::ControlModifier, QString(QChar(0x03)), "x", "12,50", "12,50", 0},
        {"Ctrl+X recorta", Qt::Key_X, Qt::ControlModifier, QString(QChar(0x18)), "x", "", "12,50", 0},
        {"Ctrl+V cola", Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)), "7", "7", "7", 0},
        {"Ctrl+Insert copia", Qt::Key_Insert, Qt::ControlModifier, QString(), "x", "12,50", "12,50", 0},
        {"v sem Ctrl", Qt::Key_V, Qt::NoModifier, "v", "7", "12,50", "7", 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Entra(12.5);
        // The same box serves all the cases, so the count has to start again from zero.
        edit_->bips = 0;
        QGuiApplication::clipboard()->setText(caso.areaAntes);
        QKeyEvent press(QEvent::KeyPress, caso.tecla, caso.modificadores, caso.texto);
        QCoreApplication::sendEvent(edit_, &press);
        EXPECT_EQ(edit_->text(), caso.textoDepois);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), caso.areaDepois);
        EXPECT_EQ(edit_->bips, caso.bips);
        // Takes the focus away so that the next Entra() is a real entry and selects the text
        // again.
        outro_->setFocus();
    }
}

// Leaving the box --------------------------------------------------------------

TEST_F(NumEditDigitacao, ForaDaFaixaFicaNaCaixa)
{
    int saidas = 0;
    edit_->OnExit = [&] { ++saidas; };
    edit_->MinValue = 1;
    edit_->MaxValue = 10;
    Entra(11);
    // 11 is above the limit of 10: the focus comes back, the text is selected again, and OnExit is
    // not called because the box was never really left.
    outro_->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), edit_);
    EXPECT_EQ(edit_->bips, 1);
    EXPECT_EQ(edit_->selectedText(), "11,00");
    EXPECT_EQ(saidas, 0);

    int foraDaFaixa = 0;
    edit_->OnOutOfRange = [&] { ++foraDaFaixa; };
    outro_->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), edit_);
    EXPECT_EQ(foraDaFaixa, 1);
    EXPECT_EQ(edit_->bips, 1) << "the event replaces the beep";

    // The refused exit left 11,00 selected, so this key replaces it and the box holds 7, which is
    // in range.
    Digita("7");
    outro_->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), outro_);
    EXPECT_EQ(saidas, 1);
    EXPECT_DOUBLE_EQ(edit_->Value(), 7);
}

TEST_F(NumEditDigitacao, EntradaESaidaAvisam)
{
    QStringList eventos;
    edit_->OnEnter = [&] { eventos << "entra"; };
    edit_->OnExit = [&] { eventos << "sai"; };
    // No limits are set, so the range check cannot hold the focus and one event of each kind is
    // expected, in this order.
    Entra(1);
    outro_->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(eventos, (QStringList{"entra", "sai"}));
}

}  // namespace
