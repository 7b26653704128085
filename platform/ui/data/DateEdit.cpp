/*
 * Keeps typing inside a date mask and, when the focus leaves with digits that form no real date,
 * raises a guarded error and asks for the focus back.
 */
#include "platform/ui/data/DateEdit.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/Translator.h"
#include "platform/ui/data/ControlFocus.h"

#include <QPointer>
#include <QTimer>

namespace platform::ui {

namespace {

const QString kFormat = QStringLiteral("dd/MM/yyyy");

}  // namespace

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent) { setInputMask(QStringLiteral("99/99/9999;_")); }

QDate DateEdit::Date() const { return QDate::fromString(text(), kFormat); }

void DateEdit::SetDate(const QDate& date) { setText(date.isValid() ? date.toString(kFormat) : QString()); }

bool DateEdit::Empty() const
{
    // The mask's slashes stay in the text when nothing is typed, so isEmpty would not do; only
    // digits count.
    for (QChar c : text())
        if (c.isDigit())
            return false;
    return true;
}

void DateEdit::CheckDate() const
{
    // 31/02/2024 has digits but parses to no date, so it throws; a blank edit passes.
    if (!Empty() && !Date().isValid())
        throw platform::Exception(Translate(QStringLiteral("'%1' não é uma data válida")).arg(text()));
}

void DateEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (IsControlExit(*event) && !isReadOnly() && !RunGuarded(this, [this] { CheckDate(); }))
        KeepFocus();
}

void DateEdit::KeepFocus()
{
    QTimer::singleShot(0, this, [edit = QPointer<DateEdit>(this)] {
        // The edit may have been hidden or disabled by the time the timer fires.
        if (edit && edit->isVisible() && edit->isEnabled())
            edit->setFocus(Qt::OtherFocusReason);
    });
}

}  // namespace platform::ui
