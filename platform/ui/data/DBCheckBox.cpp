/*
 * Shows a field as a tick and writes a click straight back to it. The field decides what the box
 * shows: dataset events and clicks all end in ShowField.
 */
#include "platform/ui/data/DBCheckBox.h"

#include "platform/db/Field.h"
#include "platform/ui/EventRouting.h"

namespace platform::ui {

DBCheckBox::DBCheckBox(QWidget* parent) : DBCheckBox(QString(), parent) {}

DBCheckBox::DBCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent)
{
    link_.OnDataChange = [this] { ShowField(); };
    link_.OnStateChange = [this] { ShowField(); };
}

void DBCheckBox::SetValueChecked(const QString& value)
{
    values_.Checked = value;
    ShowField();
}

void DBCheckBox::SetValueUnchecked(const QString& value)
{
    values_.Unchecked = value;
    ShowField();
}

void DBCheckBox::ShowField()
{
    const db::Field* field = link_.Field();
    // setChecked does not pass through nextCheckState, so showing a value never writes one.
    // Without a field the box is unticked.
    setChecked(field && IsChecked(*field, field->Stored(), values_));
}

// A click: the field changes, and the box shows the field.
void DBCheckBox::nextCheckState()
{
    const bool wanted = !isChecked();
    bool written = false;
    RunGuarded(this, [&] {
        if (!link_.Edit())
            return;
        WriteChecked(*link_.Field(), wanted, values_);
        written = true;
    });
    // Runs even when Edit or the write failed, which takes the tick back to the field's value.
    ShowField();
    if (written && OnClick)
        RunGuarded(this, [this] { OnClick(); });
}

}  // namespace platform::ui
