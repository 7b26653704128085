/*
 * Binds a plain text editor to a field by forwarding source, field name and read-only state to one
 * link, while the text itself stays in the inherited editor.
 */
#pragma once

#include "platform/ui/data/FieldDataLink.h"

#include <QPlainTextEdit>

#include <functional>

namespace platform::ui {

// A multi-line edit of a text field; behaves as DBEdit.
class DBMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit DBMemo(QWidget* parent = nullptr);

    db::DataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::DataSource* source) { link_.SetDataSource(source); }
    const QString& DataField() const { return link_.FieldName(); }
    void SetDataField(const QString& name) { link_.SetFieldName(name); }
    db::Field* Field() const { return link_.Field(); }
    bool ReadOnly() const { return link_.ReadOnly(); }
    void SetReadOnly(bool readOnly) { link_.SetReadOnly(readOnly); }

    QString Text() const { return toPlainText(); }

    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    // Runs after an accepted edit and after ShowField puts in a different text; it may be left
    // empty.
    std::function<void()> OnChange;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ShowField();
    void WriteField();
    void TextChanged();

    FieldDataLink link_;
    // True only while ShowField replaces the text, so that TextChanged ignores that signal.
    bool showing_ = false;
};

}  // namespace platform::ui
