#pragma once

#include "platform/ui/data/DataComboBox.h"

#include <QStringList>

namespace platform::ui {

// A combo box over a field with a fixed list of entries. Without Values the
// field holds the entry's text; with Values (one per entry) it holds the
// entry's value and the combo shows the entry. DropDown lets the user type
// any text; DropDownList only choose.
class DBComboBox : public DataComboBox {
    Q_OBJECT

public:
    enum ComboStyle { DropDown, DropDownList };

    explicit DBComboBox(QWidget* parent = nullptr);

    const QStringList& Items() const { return items_; }
    void SetItems(const QStringList& items);
    const QStringList& Values() const { return values_; }
    void SetValues(const QStringList& values);
    ComboStyle Style() const { return style_; }
    void SetStyle(ComboStyle style);

protected:
    void ShowField() override;
    void WriteChoice(db::Field& field, int index) override;
    void WriteText(db::Field& field, const QString& text) override;

private:
    QString ValueOf(int index) const;
    int IndexOfValue(const QString& value) const;

    QStringList items_;
    QStringList values_;
    ComboStyle style_ = DropDown;
};

}  // namespace platform::ui
