#pragma once

#include <QString>
#include <QVariant>

namespace platform::db {
class Field;
}

namespace platform::ui {

// The values that stand for a ticked and an unticked box in a field that is
// not boolean ("S"/"N", 1/0). Checked may list several values separated by
// ';' (the first one is written); text compares ignoring case, numbers by
// value. A boolean field is ticked when true, whatever the texts.
struct CheckValues {
    QString Checked;
    QString Unchecked;

    // "True"/"False", as on the original platform's check box.
    static CheckValues Default() { return {QStringLiteral("True"), QStringLiteral("False")}; }
    // What a grid column assumes for its field's type: 1/0 for numbers, "S"/"N" for text.
    static CheckValues ForField(const db::Field& field);
};

// Whether the stored value reads as ticked.
bool IsChecked(const db::Field& field, const QVariant& stored, const CheckValues& values);
// Writes the value for a ticked or unticked box into the field.
void WriteChecked(db::Field& field, bool checked, const CheckValues& values);

}  // namespace platform::ui
