/*
 * Keeps a multi-line editor and a dataset field in step through the field link. A data change on
 * the link loads the field into the editor, typing is cut to the column size and marks the link
 * modified, and the link's update request writes the text back. A flag shared by loading and
 * typing keeps a loaded value from counting as an edit.
 */
#include "platform/ui/data/DBMemo.h"

#include "platform/db/Field.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/ControlFocus.h"

#include <QTextCursor>

#include <algorithm>

namespace platform::ui {

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    link_.OnDataChange = [this] { ShowField(); };
    link_.OnUpdateData = [this] { WriteField(); };
    link_.OnStateChange = [this] { setReadOnly(!link_.CanModify()); };
    On(this, &QPlainTextEdit::textChanged, this, &DBMemo::TextChanged);
    setReadOnly(true);
}

void DBMemo::ShowField()
{
    const db::Field* field = link_.Field();
    const QString text = field ? field->AsString() : QString();
    // An equal text is left alone, because setPlainText would move the cursor to the start and
    // drop the undo history.
    if (text != toPlainText()) {
        showing_ = true;
        setPlainText(text);
        showing_ = false;
        if (OnChange)
            RunGuarded(this, [this] { OnChange(); });
    }
    setReadOnly(!link_.CanModify());
}

void DBMemo::WriteField()
{
    if (db::Field* field = link_.Field())
        field->SetAsString(toPlainText());
}

void DBMemo::TextChanged()
{
    if (showing_)
        return;
    // Typing or pasting stops at the column's size, as an edit's MaxLength does.
    if (const db::Field* field = link_.Field();
        field && field->DataType() == db::FieldType::String && field->Size() > 0
        && toPlainText().size() > field->Size()) {
        // With Size 5, pasting up to "abcdefg" with the cursor at 7 leaves "abcde" and the cursor
        // at 5. The nested call deals with Edit, Modified and OnChange, hence the return below.
        QTextCursor cursor = textCursor();
        const int posicao = std::min(cursor.position(), field->Size());
        setPlainText(toPlainText().left(field->Size()));  // comes back here once, within the size
        cursor = textCursor();
        cursor.setPosition(posicao);
        setTextCursor(cursor);
        return;
    }
    if (!link_.IsModified()) {
        if (!link_.Edit())
            return;
        link_.Modified();
    }
    if (OnChange)
        OnChange();
}

void DBMemo::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    EnterDataControl(this, *event, OnEnter);
}

void DBMemo::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    LeaveDataControl(this, *event, link_, OnExit);
}

}  // namespace platform::ui
