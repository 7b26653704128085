/*
 * A line edit for decimal numbers whose text is the only store of the value: Value() parses it and
 * SetValue() rewrites it. While focused it shows the plain text and filters each key; without
 * focus it paints a formatted copy, leaving the text alone. Entering normalises and selects the
 * text, and leaving checks the range before OnExit runs.
 */
#include "src/foundation/forms/NumEdit.h"

#include "platform/ui/EventRouting.h"
#include "src/foundation/core/Formatacao.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

const QChar kDecimalSeparator = u',';

// Builds the pattern for FormatFloat: 2 decimals with thousands give "#,##0.00", 0 decimals
// without them give "0".
QString Format(int decimals, bool thousands)
{
    QString format = thousands ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0)
        format += u'.' + QString(decimals, u'0');
    return format;
}

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Whether the key is copy, paste or cut as the platform binds them, compared
// as QKeyEvent::matches compares. The platform's bindings do not change while
// the program runs, so they are read once instead of three lists on every key.
bool IsClipboardKey(const QKeyEvent* event)
{
    static const QList<QKeySequence> bindings = QKeySequence::keyBindings(QKeySequence::Copy)
                                                + QKeySequence::keyBindings(QKeySequence::Paste)
                                                + QKeySequence::keyBindings(QKeySequence::Cut);
    const QKeyCombination pressed(event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier),
                                  Qt::Key(event->key()));
    return bindings.contains(QKeySequence(pressed));
}

}  // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent)
{
    QLineEdit::setAlignment(alignment_);
}

// Skips whatever is not a digit or the first comma, so "-1.234,5" is collected as "01234,5" and
// then negated. The leading zero keeps an empty text or a lone "-" readable as 0. A text equal to
// the control's object name also counts as 0.
double TNumEdit::Value() const
{
    const QString shown = text();
    if (shown == objectName())
        return 0;
    QString number = QStringLiteral("0");
    bool separator = false;
    for (QChar c : shown) {
        if (IsDigit(c)) {
            number += c;
        } else if (c == kDecimalSeparator && !separator) {
            number += c;
            separator = true;
        }
    }
    double value = korva::StrToFloatDef(number, 0);
    if (number != QLatin1String("0") && shown.startsWith(u'-'))
        value = -value;
    return value;
}

QString TNumEdit::FixedText(double value) const { return korva::FormatFloat(Format(decimals_, false), value); }

// A setText() drops the selection, so a focused box selects everything again and the next key
// replaces the value.
void TNumEdit::RewriteText(double value)
{
    setText(FixedText(value));
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::SetValue(double value) { RewriteText(value); }

// The value is rewritten with the new number of places, so decimals beyond it are lost from the
// text and raising the number later does not bring them back.
void TNumEdit::SetDecimals(int decimals)
{
    const double value = Value();
    decimals_ = qBound(0, decimals, 255);
    RewriteText(value);
}

void TNumEdit::SetAlignment(Qt::Alignment alignment)
{
    // Only the horizontal part is kept; vertical centring is added wherever the alignment is used.
    alignment_ = alignment & Qt::AlignHorizontal_Mask;
    QLineEdit::setAlignment(alignment_ | Qt::AlignVCenter);
    if (hasFocus())
        selectAll();
}

void TNumEdit::SetShowSeparator(bool show)
{
    showSeparator_ = show;
    update();
}

QString TNumEdit::PaintedText() const { return korva::FormatFloat(Format(decimals_, showSeparator_), Value()); }

// Both limits at 0 mean no limits. Otherwise both apply and are inclusive, so 0 and 100 refuse -1
// but accept 100.
bool TNumEdit::InRange() const
{
    if (MinValue == 0 && MaxValue == 0)
        return true;
    const double value = Value();
    return value <= MaxValue && value >= MinValue;
}

void TNumEdit::Beep() { QApplication::beep(); }

bool TNumEdit::FitsInBox(const QString& candidate) const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this) - textMargins();
    return fontMetrics().horizontalAdvance(candidate) <= contents.width();
}

// Lets QLineEdit insert the character, replacing any selection, and measures the result
// afterwards. The event is rebuilt because the character may differ from the key pressed: a point
// arrives here as a comma.
void TNumEdit::TypeCharacter(QKeyEvent* event, QChar character)
{
    const QString before = text();
    const int cursor = cursorPosition();
    const int selectionFrom = selectionStart();
    const int selectionLength = selectedText().size();
    QKeyEvent typed(event->type(), event->key(), event->modifiers(), QString(character), event->isAutoRepeat(),
                    event->count());
    QLineEdit::keyPressEvent(&typed);
    // The box does not scroll: a character that would not fit is refused.
    if (text() != before && !FitsInBox(text())) {
        // setText() moves the cursor and clears the selection, so the state from before the key is
        // put back by hand.
        setText(before);
        if (selectionLength > 0)
            setSelection(selectionFrom, selectionLength);
        else
            setCursorPosition(cursor);
        Beep();
    }
    event->accept();
}

// The cursor stays beside the same digit: "12" with the cursor at 1 becomes "-12" with it at 2. A
// value of 0 takes no sign.
void TNumEdit::ToggleSign()
{
    const double value = Value();
    const int cursor = cursorPosition();
    if (value > 0) {
        setText(u'-' + text());
        setCursorPosition(cursor + 1);
    } else if (value < 0) {
        QString unsigned_ = text();
        if (unsigned_.startsWith(u'-'))
            unsigned_.remove(0, 1);
        setText(unsigned_);
        setCursorPosition(qMax(0, cursor - 1));
    }
}

void TNumEdit::keyPressEvent(QKeyEvent* event)
{
    // Editing and movement keys skip the filter below, and so does a paste; Value() copes with the
    // characters a paste may bring.
    if (event->key() == Qt::Key_Backspace || event->text().isEmpty() || IsClipboardKey(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar key = event->text().at(0);
    // Point and comma both type the decimal separator, which suits the numeric keypad.
    if (key == u'.' || key == u',')
        key = kDecimalSeparator;
    const QString current = text();
    const bool selection = hasSelectedText();
    const bool allSelected = selection && selectedText().size() == current.size();
    const int caret = selection ? selectionStart() : cursorPosition();

    const bool accepted = IsDigit(key) || key == kDecimalSeparator || key == u'-';
    // Typing before the minus would give a text like "3-5".
    const bool atStartOfNegative = (IsDigit(key) || key == kDecimalSeparator) && current.startsWith(u'-')
                                   && caret == 0 && !selection;
    if (!accepted || atStartOfNegative || (key == kDecimalSeparator && decimals_ == 0)) {
        Beep();
        event->accept();
        return;
    }

    if (key == u'-') {
        // With everything selected the minus starts a new negative number; otherwise it flips the
        // sign of the present one.
        if (allSelected)
            TypeCharacter(event, key);
        else
            ToggleSign();
        event->accept();
        return;
    }

    const qsizetype separator = current.indexOf(kDecimalSeparator);
    if (key == kDecimalSeparator) {
        // A second separator is never typed: the cursor jumps behind the existing one. When the
        // whole text is selected, the separator replaces it instead.
        if (separator >= 0 && !allSelected) {
            deselect();
            setCursorPosition(int(separator) + 1);
            event->accept();
            return;
        }
        // The digits right of the cursor become decimals, so the surplus is cut first. With 2
        // decimals, a comma after the 1 of "12345" leaves "123" and then gives "1,23".
        if (!selection && current.size() - caret > decimals_) {
            setText(current.left(caret + decimals_));
            setCursorPosition(caret);
        }
        TypeCharacter(event, key);
        return;
    }

    // A digit after the separator with the decimal places full.
    if (separator >= 0 && !selection && caret > separator && current.size() - separator - 1 >= decimals_) {
        // At the end of the text there is no decimal left to push out.
        if (caret >= current.size()) {
            Beep();
            event->accept();
            return;
        }
        // The last decimal makes room for the new digit: with 2 decimals, 7 typed right after the
        // comma of "1,25" gives "1,72".
        setText(current.left(current.size() - 1));
        setCursorPosition(caret);
    }
    TypeCharacter(event, key);
}

void TNumEdit::focusInEvent(QFocusEvent* event)
{
    // Coming back from another window or a pop-up is no entry, so the half-typed text and the
    // selection stay as they were.
    const bool entering = event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (entering)
        setText(FixedText(Value()));
    QLineEdit::focusInEvent(event);
    if (!entering)
        return;
    if (OnEnter)
        platform::ui::RunGuarded(this, [this] { OnEnter(); });
    // Follows OnEnter so that a text set by the handler is selected too.
    selectAll();
    // When a click gave the focus, its press event is still to come and would clear the selection;
    // mousePressEvent() then selects again, once.
    selectOnClick_ = event->reason() == Qt::MouseFocusReason;
}

void TNumEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (selectOnClick_) {
        selectOnClick_ = false;
        selectAll();
    }
}

void TNumEdit::focusOutEvent(QFocusEvent* event)
{
    selectOnClick_ = false;
    QLineEdit::focusOutEvent(event);
    // Another window or a pop-up taking the focus for a while is no exit.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    // An out-of-range value holds the focus here and OnExit does not run. A handler in
    // OnOutOfRange takes the place of the beep.
    if (!InRange()) {
        if (OnOutOfRange)
            platform::ui::RunGuarded(this, [this] { OnOutOfRange(); });
        else
            Beep();
        setFocus(Qt::OtherFocusReason);
        selectAll();
        return;
    }
    // Repaints so that the formatted text replaces the plain one.
    update();
    if (OnExit)
        platform::ui::RunGuarded(this, [this] { OnExit(); });
}

// Without focus the frame and text are drawn here, because QLineEdit would show the stored text,
// without the thousands separators of PaintedText().
void TNumEdit::paintEvent(QPaintEvent* event)
{
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this) - textMargins();
    // The edit's own margins: two pixels each side, one more on the right.
    area.adjust(2, 0, -3, 0);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(area, int(alignment_ | Qt::AlignVCenter), PaintedText());
}
