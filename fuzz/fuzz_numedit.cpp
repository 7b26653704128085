// The numeric edit under any keys: typing, moving the caret, selecting and
// deleting, then leaving. Whatever was typed, the box holds a number it can
// show and write again, and what it shows reads back as that number when
// typed into an amount field.
#include "fuzz/FuzzText.h"
#include "platform/db/Conversions.h"
#include "src/foundation/forms/NumEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include <cmath>
#include <memory>

namespace {

// Beeps are no findings.
class CaixaNumerica : public TNumEdit {
protected:
    void Beep() override {}
};

// Made once and never destroyed: the process ends without tearing Qt down.
void CriaAplicacao()
{
    static int argc = 1;
    static char nome[] = "fuzz_numedit";
    static char* argv[] = {nome, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

// Straight to the box's own handler: through the application, every key
// first makes a shortcut-override round that matches it against each
// standard key sequence, two thirds of a run's time, and with no shortcut
// anywhere in the process it never changes where the key goes.
void Envia(QWidget& caixa, QEvent& evento) { static_cast<QObject&>(caixa).event(&evento); }

void Tecla(QWidget& caixa, int tecla, const QString& texto = {}, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QKeyEvent evento(QEvent::KeyPress, tecla, mod, texto);
    Envia(caixa, evento);
}

}  // namespace

// Every input allocates much: two frames of the allocation and release
// stacks keep the long run fast; a finding is replayed with
// ASAN_OPTIONS=malloc_context_size=30 for the whole stacks.
extern "C" const char* __asan_default_options() { return "malloc_context_size=2"; }

// Fontconfig keeps a cache it never frees.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Two setting bytes and up to 126 keys: more than an amount with its
    // separators, caret moves and deletions takes.
    TamanhoMaximoPadrao(argc, argv, "-max_len=128");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    CriaAplicacao();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    if (tamanho < 2)
        return 0;
    CaixaNumerica caixa;
    caixa.SetDecimals(dados[0] % 7);
    caixa.SetShowSeparator(dados[1] & 1);
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    Envia(caixa, entra);
    // Each byte a key: controls for the caret and selection, the rest typed.
    for (const QChar c : TextoDosBytes(dados + 2, tamanho - 2)) {
        switch (c.unicode()) {
        case 1: Tecla(caixa, Qt::Key_Left); break;
        case 2: Tecla(caixa, Qt::Key_Right); break;
        case 3: Tecla(caixa, Qt::Key_Backspace); break;
        case 4: Tecla(caixa, Qt::Key_Delete); break;
        case 5: Tecla(caixa, Qt::Key_Home, {}, Qt::ShiftModifier); break;
        case 6: caixa.selectAll(); break;
        default: Tecla(caixa, Qt::Key_unknown, QString(c)); break;
        }
    }
    QFocusEvent sai(QEvent::FocusOut, Qt::TabFocusReason);
    Envia(caixa, sai);
    const double valor = caixa.Value();
    if (!std::isfinite(valor))
        Achado("the box holds no number", caixa.text());
    // What the box shows, typed as an amount ("1.234,50"), is the box's number.
    const QString mostrado = caixa.PaintedText();
    if (std::fabs(valor) < 1e15 && (caixa.Decimals() > 0 || !mostrado.contains(u'.'))) {
        bool ok = false;
        const QString lido = platform::db::convert::NormalizeDecimal(mostrado, &ok);
        if (!ok)
            Achado("the shown amount is refused as typed text", mostrado);
        else if (std::fabs(lido.toDouble() - valor) > std::pow(10.0, -caixa.Decimals()) / 2 + std::fabs(valor) * 1e-12)
            Achado("the shown amount reads as another number", mostrado);
    }
    caixa.SetValue(valor);
    const double deNovo = caixa.Value();
    if (std::fabs(deNovo - valor) > std::pow(10.0, -caixa.Decimals()) / 2 + std::fabs(valor) * 1e-12)
        Achado("the box writes back another number", caixa.text());
    return 0;
}
