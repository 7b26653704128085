#pragma once

#include "platform/ui/data/FieldDataLink.h"

#include <QComboBox>

#include <functional>

namespace platform::ui {

// What the data-aware combo boxes share: the field link, a read-only mode
// (the list does not open and keys do not change the choice), and the
// enter/exit/change events. A choice from the list is written into the
// field at once; typed text (editable combos) when the combo loses the
// focus or the dataset posts.
class DataComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit DataComboBox(QWidget* parent = nullptr);

    db::DataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::DataSource* source) { link_.SetDataSource(source); }
    const QString& DataField() const { return link_.FieldName(); }
    void SetDataField(const QString& name) { link_.SetFieldName(name); }
    db::Field* Field() const { return link_.Field(); }
    bool ReadOnly() const { return link_.ReadOnly(); }
    void SetReadOnly(bool readOnly) { link_.SetReadOnly(readOnly); }

    QString Text() const { return currentText(); }

    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    // The text shown changed, by the user or by showing another value.
    std::function<void()> OnChange;

    void showPopup() override;

protected:
    // Shows the field's value (nullptr: nothing).
    virtual void ShowField() = 0;
    // Writes the value of the list entry `index` into the field.
    virtual void WriteChoice(db::Field& field, int index) = 0;
    // Writes typed text into the field (editable combos).
    virtual void WriteText(db::Field& field, const QString& text);

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    // Runs code that sets the combo's own state without it counting as the user's.
    template <class Action>
    void Showing(Action&& action)
    {
        const bool was = showing_;
        showing_ = true;
        action();
        showing_ = was;
    }
    // To call after setEditable(true): typed text then marks the field.
    void WatchTyping();

    FieldDataLink link_;

private:
    void Chosen(int index);
    void Typed();
    void UpdateLook();
    bool Locked() const { return !link_.AcceptsChanges(); }

    bool showing_ = false;
};

}  // namespace platform::ui
