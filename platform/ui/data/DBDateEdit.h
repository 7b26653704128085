#pragma once

#include "platform/ui/data/DateEdit.h"
#include "platform/ui/data/FieldDataLink.h"

#include <functional>

class QCalendarWidget;

namespace platform::ui {

// A date edit of a field: dd/mm/yyyy, typed or chosen from a calendar. An
// empty edit stores NULL. Typed dates are written as DBEdit writes its text;
// a date chosen from the calendar is written at once. A refused date keeps
// the focus.
class DBDateEdit : public DateEdit {
    Q_OBJECT

public:
    explicit DBDateEdit(QWidget* parent = nullptr);

    db::DataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::DataSource* source) { link_.SetDataSource(source); }
    const QString& DataField() const { return link_.FieldName(); }
    void SetDataField(const QString& name) { link_.SetFieldName(name); }
    db::Field* Field() const { return link_.Field(); }
    bool ReadOnly() const { return link_.ReadOnly(); }
    void SetReadOnly(bool readOnly) { link_.SetReadOnly(readOnly); }

    // Opens the calendar under the edit.
    void ShowCalendar();

    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    std::function<void()> OnChange;
    // The calendar closed (after a chosen date was written).
    std::function<void()> OnCloseUp;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ShowField();
    void WriteField();
    void UserEdited(const QString& text);
    void CalendarChosen(const QDate& date);

    FieldDataLink link_;
    QCalendarWidget* calendar_ = nullptr;
};

}  // namespace platform::ui
