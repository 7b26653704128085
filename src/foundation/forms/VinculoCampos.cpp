/*
 * Connects widgets to data at run time, so that a window's layout needs to carry only field names.
 * VinculaCampos walks the widget tree and tries each supported control type through Vincula, while
 * the other two helpers set up a single grid or edit. Nothing is kept between calls.
 */
#include "src/foundation/forms/VinculoCampos.h"

#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBCheckBox.h"
#include "platform/ui/data/DBComboBox.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DBMemo.h"
#include "platform/ui/data/DBRadioGroup.h"

#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace korva {

namespace {

// Returns false without touching the widget when it is not a Controle, which lets the caller chain
// attempts over several types.
template <class Controle>
bool Vincula(QWidget* widget, platform::db::DataSource& fonte, const QString& campo)
{
    auto* controle = qobject_cast<Controle*>(widget);
    if (!controle)
        return false;
    controle->SetDataSource(&fonte);
    controle->SetDataField(campo);
    return true;
}

}  // namespace

void VinculaCampos(QWidget& raiz, platform::db::DataSource& fonte)
{
    using namespace platform::ui;
    // The search covers all nested descendants but not `raiz` itself. A widget without the
    // property yields an empty string and is skipped.
    for (QWidget* controle : raiz.findChildren<QWidget*>()) {
        const QString campo = controle->property("campo").toString();
        if (campo.isEmpty())
            continue;
        // The stored values are set before the control is bound, so the first field value it
        // receives is already read as "1" or "0".
        if (auto* caixa = qobject_cast<DBCheckBox*>(controle)) {
            caixa->SetValueChecked(QStringLiteral("1"));
            caixa->SetValueUnchecked(QStringLiteral("0"));
        }
        // The || chain stops at the first type that matches, so a control is bound once. A widget
        // of none of these types stays unbound, without an error.
        Vincula<DBEdit>(controle, fonte, campo) || Vincula<DBMemo>(controle, fonte, campo)
            || Vincula<DBComboBox>(controle, fonte, campo) || Vincula<DBCheckBox>(controle, fonte, campo)
            || Vincula<DBRadioGroup>(controle, fonte, campo);
    }
}

void MontaGradeSomenteLeitura(platform::ui::DBGrid& grade, platform::db::DataSource& fonte,
                              std::initializer_list<std::pair<const char*, const char*>> colunas)
{
    using platform::ui::DBGrid;
    grade.SetDataSource(&fonte);
    grade.SetReadOnly(true);
    grade.SetOptions(DBGrid::RowSelect | DBGrid::AlwaysShowSelection);
    for (const auto& [campo, titulo] : colunas) {
        // Columns are appended, in list order, to whatever the grid already holds; a second call
        // would add a second set.
        platform::ui::GridColumn* coluna = grade.Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        // Captions are decoded as UTF-8 so that accents survive: "ç" takes two bytes there and
        // becomes one character.
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
}

void ForcaCaixa(QLineEdit& edit, bool maiuscula)
{
    // textEdited fires for user edits but not for setText, so the replacement below does not
    // re-enter this handler.
    platform::ui::On(&edit, &QLineEdit::textEdited, [&edit, maiuscula](const QString& texto) {
        const QString convertido = maiuscula ? texto.toUpper() : texto.toLower();
        if (convertido == texto)
            return;
        // setText moves the cursor to the end, so the position is saved first. Typing "x" at the
        // start of "ABC" gives "XABC" with the cursor still at 1.
        const int cursor = edit.cursorPosition();
        edit.setText(convertido);
        edit.setCursorPosition(cursor);
    });
}

}  // namespace korva
