/*
 * Turns a typed Enter into a move to the next cell or the next control. The grid test comes before
 * the rule, so the three rules differ only outside a grid.
 */
#include "src/foundation/forms/TeclaEnter.h"

#include "platform/ui/Form.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/forms/ClassesControles.h"

namespace korva {

platform::ui::DBGrid* GradeDoControle(QWidget* Controle)
{
    // Climbs from the focused widget, so a cell editor nested in a grid finds it too; the window
    // itself is not tested, and a null Controle gives null.
    for (QWidget* nivel = Controle; nivel && !nivel->isWindow(); nivel = nivel->parentWidget())
        if (HerdaDe(nivel, QStringLiteral("TDBGrid")))
            return dynamic_cast<platform::ui::DBGrid*>(nivel);
    return nullptr;
}

namespace {

void ProximaColuna(platform::ui::DBGrid& grade)
{
    // With 4 columns, index 2 goes to 3 and index 3 wraps to 0.
    const int proxima = grade.SelectedIndex() + 1;
    grade.SetSelectedIndex(proxima < grade.Columns().Count() ? proxima : 0);
}

}  // namespace

void TrataTeclaEnter(RegraEnter Regra, platform::ui::Form& Janela, QChar& Key)
{
    if (Key != u'\r')
        return;
    QWidget* ativo = Janela.ActiveControl();
    if (platform::ui::DBGrid* grade = GradeDoControle(ativo)) {
        ProximaColuna(*grade);
        return;
    }
    switch (Regra) {
    case RegraEnter::A:
        break;
    case RegraEnter::B:
        if (HerdaDe(ativo, QStringLiteral("TCustomMemo")))
            return;
        break;
    case RegraEnter::C:
        if (!ativo)
            return;
        // Cleared before the move, so the key is already swallowed if SelectNext throws.
        Key = QChar();
        try {
            Janela.SelectNext();
        } catch (...) {
        }
        return;
    }
    Key = QChar();
    Janela.SelectNext();
}

}  // namespace korva
