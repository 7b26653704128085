#include "platform/ui/data/DBEdit.h"

#include "platform/db/Field.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/ControlFocus.h"
#include "platform/ui/data/FieldText.h"

namespace platform::ui {

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent)
{
    link_.OnDataChange = [this] { ShowField(); };
    link_.OnUpdateData = [this] { WriteField(); };
    link_.OnStateChange = [this] { UpdateLook(); };
    On(this, &QLineEdit::textEdited, this, &DBEdit::UserEdited);
    On(this, &QLineEdit::textChanged, [this] {
        if (OnChange)
            OnChange();
    });
    UpdateLook();
}

void DBEdit::ShowField()
{
    ApplyMask();
    const db::Field* field = link_.Field();
    QString text;
    if (field)
        text = hasFocus() && link_.CanModify() ? EditText(*field) : DisplayText(*field);
    const bool changed = text != this->text();
    if (changed)
        setText(text);
    UpdateLook();
    // A value shown, not typed, reads from its start, as a narrow box cuts its end.
    if (changed && !hasFocus())
        setCursorPosition(0);
}

void DBEdit::WriteField()
{
    if (db::Field* field = link_.Field())
        field->SetAsString(mask_.IsEmpty() ? text() : mask_.StoredText(displayText()));
}

void DBEdit::ApplyMask()
{
    const db::Field* field = link_.Field();
    const QString source = field ? field->EditMask : QString();
    if (source == maskSource_)
        return;
    maskSource_ = source;
    mask_ = EditMask(source);
    setInputMask(mask_.InputMask());
}

void DBEdit::UpdateLook()
{
    ApplyMask();
    const db::Field* field = link_.Field();
    setReadOnly(!link_.CanModify());
    int maxLength = 32767;  // QLineEdit's own default
    if (field && field->DataType() == db::FieldType::String && field->Size() > 0)
        maxLength = field->Size();
    if (maxLength != this->maxLength()) {
        // QLineEdit sets its text again for a new length, which puts the
        // cursor at the end: a long value would then show only its end.
        const int cursor = cursorPosition();
        setMaxLength(maxLength);
        setCursorPosition(cursor);
    }
    setAlignment((field && db::IsNumeric(field->DataType()) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void DBEdit::UserEdited(const QString& text)
{
    if (!link_.Edit())
        return;
    // Entering Edit may have run handlers that changed the text: the user's wins.
    if (this->text() != text)
        setText(text);
    link_.Modified();
}

void DBEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (IsControlExit(*event) && !link_.IsModified()) {
        ShowField();
        // Reached by the keyboard, the box offers its whole value to be typed
        // over, also when showing it for typing changed its text ("1.234,50").
        const Qt::FocusReason reason = event->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
            selectAll();
    }
    EnterDataControl(this, *event, OnEnter);
}

void DBEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!IsControlExit(*event))
        return;
    const bool written = RunGuarded(this, [this] { link_.UpdateRecord(); });
    if (!link_.IsModified())
        ShowField();
    if (written && OnExit)
        RunGuarded(this, [this] { OnExit(); });
}

}  // namespace platform::ui
