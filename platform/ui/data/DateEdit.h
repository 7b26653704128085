#pragma once

#include <QDate>
#include <QLineEdit>

namespace platform::ui {

// A dd/mm/yyyy edit. Leaving it with an impossible date (31/02, 12/03/__)
// shows why and brings the focus back; an empty edit is no date.
class DateEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit DateEdit(QWidget* parent = nullptr);

    // The date shown; invalid when the edit is empty or holds no valid date.
    QDate Date() const;
    void SetDate(const QDate& date);
    // Whether no digit was typed.
    bool Empty() const;
    // Raises the refusal message for a typed date that does not exist.
    void CheckDate() const;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    // Puts the focus back once the focus change under way is over.
    void KeepFocus();
};

}  // namespace platform::ui
