/*
 * Carries values between a combo box and its field link, leaving it to subclasses how a value is
 * shown and a choice is written. A choice goes to the field at once, whereas typing only marks the
 * link modified and the text is written when the link asks for an update. While the link accepts
 * no changes, the popup, the list navigation keys and the wheel are blocked and the line edit is
 * read-only.
 */
#include "platform/ui/data/DataComboBox.h"

#include "platform/db/Field.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/ControlFocus.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

namespace platform::ui {

DataComboBox::DataComboBox(QWidget* parent) : QComboBox(parent)
{
    link_.OnDataChange = [this] { Showing([this] { ShowField(); }); };
    link_.OnUpdateData = [this] {
        if (db::Field* field = link_.Field())
            WriteText(*field, currentText());
    };
    link_.OnStateChange = [this] { UpdateLook(); };
    On(this, &QComboBox::activated, this, &DataComboBox::Chosen);
    On(this, &QComboBox::currentTextChanged, [this] {
        if (OnChange)
            OnChange();
    });
}

void DataComboBox::WatchTyping()
{
    if (lineEdit())
        On(lineEdit(), &QLineEdit::textEdited, this, &DataComboBox::Typed);
    UpdateLook();
}

void DataComboBox::WriteText(db::Field& field, const QString& text)
{
    field.SetAsString(text);
}

void DataComboBox::UpdateLook()
{
    if (lineEdit())
        lineEdit()->setReadOnly(Locked());
}

void DataComboBox::Chosen(int index)
{
    if (showing_ || index < 0)
        return;
    if (!link_.Edit())
        return;
    // A failed write resets the link before the exception goes on to the caller.
    try {
        WriteChoice(*link_.Field(), index);
    } catch (...) {
        link_.Reset();
        throw;
    }
}

void DataComboBox::Typed()
{
    if (showing_)
        return;
    // Edit may make the link show the field again and overwrite what was just typed, so the text
    // is kept and put back, under Showing so that it does not count as a user change.
    const QString text = lineEdit()->text();
    if (!link_.Edit())
        return;
    if (lineEdit()->text() != text)
        Showing([&] { setEditText(text); });
    link_.Modified();
}

void DataComboBox::showPopup()
{
    if (!Locked())
        QComboBox::showPopup();
}

void DataComboBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_F4:
        if (Locked()) {
            event->ignore();
            return;
        }
        break;
    default:
        break;
    }
    QComboBox::keyPressEvent(event);
}

void DataComboBox::wheelEvent(QWheelEvent* event)
{
    if (Locked()) {
        // An ignored event goes on to the parent, so a form can scroll under a locked combo.
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void DataComboBox::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    EnterDataControl(this, *event, OnEnter);
}

void DataComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    LeaveDataControl(this, *event, link_, OnExit);
}

}  // namespace platform::ui
