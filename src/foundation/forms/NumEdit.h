#pragma once

#include <QLineEdit>

#include <functional>

// Single-line numeric entry box. While focused the user edits a plain number
// ("-1234,5": digits, one decimal separator, an optional leading minus);
// unfocused it shows the value formatted, with thousands separators when
// ShowSeparator is on. Separators are the Brazilian ones whatever the locale.
class TNumEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TNumEdit(QWidget* parent = nullptr);

    // The number the text shows: its digits and first decimal separator
    // (thousands separators and anything else ignored), negative when the
    // text starts with "-". Setting it writes the value with Decimals places.
    double Value() const;
    void SetValue(double value);

    int Decimals() const { return decimals_; }
    void SetDecimals(int decimals);

    Qt::Alignment Alignment() const { return alignment_; }
    void SetAlignment(Qt::Alignment alignment);

    bool ShowSeparator() const { return showSeparator_; }
    void SetShowSeparator(bool show);

    // Accepted range; both 0 means no range. Leaving the box with a value
    // outside it keeps the focus in the box.
    double MinValue = 0;
    double MaxValue = 0;

    // Runs instead of the beep when leaving the box fails the range check.
    std::function<void()> OnOutOfRange;
    // Entering the box; leaving it (only when the range check passed).
    std::function<void()> OnEnter;
    std::function<void()> OnExit;

    // What the box shows while it has no focus.
    QString PaintedText() const;
    // Whether the value is inside the range (or no range is set).
    bool InRange() const;

protected:
    // The refusal sound; a test double records it.
    virtual void Beep();

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString FixedText(double value) const;
    void RewriteText(double value);
    // Lets QLineEdit type the character; undone when the text no longer fits the box.
    void TypeCharacter(QKeyEvent* event, QChar character);
    void ToggleSign();
    bool FitsInBox(const QString& text) const;

    int decimals_ = 2;
    Qt::Alignment alignment_ = Qt::AlignRight;
    bool showSeparator_ = true;
    bool selectOnClick_ = false;
};
