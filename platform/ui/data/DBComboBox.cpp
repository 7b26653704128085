/*
 * Translates between the entries a combo shows and the values its field stores. ShowField goes
 * from value to entry, WriteChoice and WriteText from entry to value; changing the lists or the
 * style resets the link.
 */
#include "platform/ui/data/DBComboBox.h"

#include "platform/db/Field.h"

namespace platform::ui {

DBComboBox::DBComboBox(QWidget* parent) : DataComboBox(parent)
{
    setEditable(true);
    WatchTyping();
}

void DBComboBox::SetItems(const QStringList& items)
{
    items_ = items;
    Showing([this] {
        clear();
        addItems(items_);
    });
    link_.Reset();
}

void DBComboBox::SetValues(const QStringList& values)
{
    values_ = values;
    link_.Reset();
}

void DBComboBox::SetStyle(ComboStyle style)
{
    if (style == style_)
        return;
    style_ = style;
    Showing([this] { setEditable(style_ == DropDown); });
    // Turning editing off destroys the combo's line edit, so the new one has to be watched again.
    if (style_ == DropDown)
        WatchTyping();
    link_.Reset();
}

QString DBComboBox::ValueOf(int index) const
{
    if (index < 0 || index >= items_.size())
        return {};
    // With fewer values than entries, value() gives an empty string for the missing ones instead
    // of reading out of range.
    return values_.isEmpty() ? items_[index] : values_.value(index);
}

int DBComboBox::IndexOfValue(const QString& value) const
{
    return values_.isEmpty() ? int(items_.indexOf(value)) : int(values_.indexOf(value));
}

void DBComboBox::ShowField()
{
    const db::Field* field = link_.Field();
    const QString value = field ? field->AsString() : QString();
    const int index = field && !field->IsNull() ? IndexOfValue(value) : -1;
    setCurrentIndex(index);
    // A value outside the list is still shown as typed text; a combo that only chooses shows no
    // entry for it.
    if (isEditable())
        setEditText(index >= 0 ? items_[index] : value);
}

void DBComboBox::WriteChoice(db::Field& field, int index)
{
    field.SetAsString(ValueOf(index));
}

// Typed text that names an entry stores the entry's value.
void DBComboBox::WriteText(db::Field& field, const QString& text)
{
    const int index = int(items_.indexOf(text));
    field.SetAsString(index >= 0 ? ValueOf(index) : text);
}

}  // namespace platform::ui
