#pragma once

#include "platform/ui/data/EditMask.h"
#include "platform/ui/data/FieldDataLink.h"

#include <QLineEdit>

#include <functional>

namespace platform::ui {

// A one-line edit of a field. Shows the field's display text, and its edit
// text while it has the focus; typing puts the dataset into Edit; the text
// is written into the field when the edit loses the focus and when the
// dataset posts. A field's EditMask becomes the edit's input mask, and the
// field gets the text the mask saves. A refused value goes to the application's exception handler
// and the edit shows the field's value again.
class DBEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit DBEdit(QWidget* parent = nullptr);

    db::DataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::DataSource* source) { link_.SetDataSource(source); }
    const QString& DataField() const { return link_.FieldName(); }
    void SetDataField(const QString& name) { link_.SetFieldName(name); }
    db::Field* Field() const { return link_.Field(); }
    bool ReadOnly() const { return link_.ReadOnly(); }
    void SetReadOnly(bool readOnly) { link_.SetReadOnly(readOnly); }

    // Run after the edit took the focus / after it wrote its text on leaving.
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    // The text changed, by the user or by showing another value.
    std::function<void()> OnChange;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ShowField();
    void WriteField();
    void UpdateLook();
    void ApplyMask();
    void UserEdited(const QString& text);

    FieldDataLink link_;
    QString maskSource_;  // the field's EditMask the edit's mask was made from
    EditMask mask_{QString()};
};

}  // namespace platform::ui
