/*
 * Connects a date edit and a popup calendar to a field through link_. Typed text only marks the
 * link as modified and is written later by WriteField, when the link updates the record; a
 * calendar choice goes to the field at once.
 */
#include "platform/ui/data/DBDateEdit.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/Translator.h"
#include "platform/ui/data/ControlFocus.h"

#include <QAction>
#include <QCalendarWidget>
#include <QStyle>

namespace platform::ui {

DBDateEdit::DBDateEdit(QWidget* parent) : DateEdit(parent)
{
    link_.OnDataChange = [this] { ShowField(); };
    link_.OnUpdateData = [this] { WriteField(); };
    link_.OnStateChange = [this] { setReadOnly(!link_.CanModify()); };
    QAction* calendar = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    On(calendar, &QAction::triggered, this, &DBDateEdit::ShowCalendar);
    On(this, &QLineEdit::textEdited, this, &DBDateEdit::UserEdited);
    On(this, &QLineEdit::textChanged, [this] {
        if (OnChange)
            OnChange();
    });
    // Nothing is linked yet: the edit accepts typing only after the link reports that it can be
    // modified.
    setReadOnly(true);
}

void DBDateEdit::ShowField()
{
    const db::Field* field = link_.Field();
    const QDateTime value = field ? field->AsDateTime() : QDateTime();
    SetDate(value.isValid() ? value.date() : QDate());
    setReadOnly(!link_.CanModify());
}

void DBDateEdit::WriteField()
{
    db::Field* field = link_.Field();
    if (!field)
        return;
    // Tested before CheckDate, so that an emptied edit clears the field instead of being checked
    // as a date.
    if (Empty()) {
        field->Clear();
        return;
    }
    CheckDate();
    field->SetAsDateTime(QDateTime(Date(), QTime(0, 0)));
}

void DBDateEdit::UserEdited(const QString& text)
{
    if (!link_.Edit())
        return;
    // Entering Edit can show the field again over the typed text. setText does not emit
    // textEdited, so putting the text back does not call this method again.
    if (this->text() != text)
        setText(text);
    link_.Modified();
}

void DBDateEdit::ShowCalendar()
{
    if (!link_.AcceptsChanges())
        return;
    if (!calendar_) {
        // Created on first use and then kept. As a popup it is a window of its own, which is why
        // it is moved in global coordinates.
        calendar_ = new QCalendarWidget(this);
        calendar_->setWindowFlags(Qt::Popup);
        On(calendar_, &QCalendarWidget::clicked, this, &DBDateEdit::CalendarChosen);
        On(calendar_, &QCalendarWidget::activated, this, &DBDateEdit::CalendarChosen);
    }
    const QDate shown = Date();
    calendar_->setSelectedDate(shown.isValid() ? shown : QDate::currentDate());
    calendar_->move(mapToGlobal(QPoint(0, height())));
    calendar_->show();
    // IsControlExit does not count this reason as leaving, so opening the calendar does not write
    // the field.
    calendar_->setFocus(Qt::PopupFocusReason);
}

void DBDateEdit::CalendarChosen(const QDate& date)
{
    if (calendar_)
        calendar_->hide();
    if (!link_.Edit())
        return;
    try {
        link_.Field()->SetAsDateTime(QDateTime(date, QTime(0, 0)));
    } catch (...) {
        // After a refused date the link is reset before the error goes on to the caller; OnCloseUp
        // does not run then.
        link_.Reset();
        throw;
    }
    if (OnCloseUp)
        OnCloseUp();
}

void DBDateEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    EnterDataControl(this, *event, OnEnter);
}

void DBDateEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // The text was refused: the focus stays here and OnExit has not run.
    if (!LeaveDataControl(this, *event, link_, OnExit))
        KeepFocus();
}

}  // namespace platform::ui
