#pragma once

#include <QString>

#include <vector>

namespace platform::ui {

// A field's edit mask in the dataset's own notation, "mask;save literals;blank"
// (e.g. "!99/99/0000;1;_"), read for a QLineEdit. Mask characters: L/l letter,
// A/a letter or digit, C/c any character, 0/9 digit (upper case or 0:
// required), # digit or sign, > and < upper/lower case, <> no case change,
// \ the next character as it stands; "!" (blank-trimming side) has no Qt
// counterpart and is dropped. Save literals "0" keeps only what was typed.
class EditMask {
public:
    explicit EditMask(const QString& text);

    bool IsEmpty() const { return inputMask_.isEmpty(); }
    // QLineEdit::setInputMask's form, blank character included.
    const QString& InputMask() const { return inputMask_; }
    bool SavesLiterals() const { return saveLiterals_; }

    // The field's text from the edit's display text (one character per mask
    // position, blanks where nothing was typed). Blank positions are left
    // out; an edit with nothing typed gives an empty text.
    QString StoredText(const QString& displayText) const;

private:
    QString inputMask_;
    std::vector<bool> literal_;  // by position of the display text
    bool saveLiterals_ = true;
    QChar blank_ = u'_';
};

}  // namespace platform::ui
