/*
 * Turns a dataset edit mask into the string QLineEdit::setInputMask takes, and turns the edit's
 * display text back into the text to store. The constructor does all the parsing: it splits the
 * sections, walks the mask once and fills inputMask_ and literal_ together, one flag per visible
 * position. StoredText reads those flags by index, so code that adds a visible position to the
 * mask must add its flag as well.
 */
#include "platform/ui/data/EditMask.h"

#include <QStringList>

namespace platform::ui {

namespace {

// Splits at the ';' that are not escaped by '\'.
QStringList Sections(const QString& text)
{
    // Starting with one empty section keeps sections[0] valid even for an empty text.
    QStringList sections{QString()};
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            // The backslash is kept because the constructor reads the escape again when it walks
            // the mask.
            sections.back() += text[i];
            sections.back() += text[++i];
        } else if (text[i] == u';') {
            sections << QString();
        } else {
            sections.back() += text[i];
        }
    }
    return sections;
}

// Qt's input character for one of the dataset's; a null QChar when it is a literal.
QChar QtInputChar(QChar c)
{
    switch (c.unicode()) {
    case u'L': return u'A';
    case u'l': return u'a';
    case u'A': return u'N';
    case u'a': return u'n';
    case u'C': return u'X';
    case u'c': return u'x';
    // The digits swap: Qt requires a digit at '9' and leaves it optional at '0', the reverse of
    // the dataset's notation.
    case u'0': return u'9';
    case u'9': return u'0';
    case u'#': return u'#';
    default: return QChar();
    }
}

bool IsQtMetaChar(QChar c) { return QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\;").contains(c); }

}  // namespace

EditMask::EditMask(const QString& text)
{
    const QStringList sections = Sections(text);
    const QString& mask = sections[0];
    if (sections.size() > 1 && sections[1].trimmed() == u"0")
        saveLiterals_ = false;
    if (sections.size() > 2 && !sections[2].isEmpty())
        blank_ = sections[2][0];
    // "!99/99/0000;1;_" becomes "00/00/9999;_", with literal_ true at positions 2 and 5 only.
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u'!')
            continue;
        // Tested before the single '<', which would otherwise switch to lower case; Qt's '!' ends
        // case conversion.
        if (c == u'<' && i + 1 < mask.size() && mask[i + 1] == u'>') {
            inputMask_ += u'!';
            ++i;
            continue;
        }
        if (c == u'>' || c == u'<') {
            inputMask_ += c;
            continue;
        }
        QChar literal = c;
        if (c == u'\\' && i + 1 < mask.size()) {
            literal = mask[++i];
        } else if (const QChar input = QtInputChar(c); !input.isNull()) {
            inputMask_ += input;
            literal_.push_back(false);
            continue;
        } else if (c == u'_') {
            literal = u' ';  // '_' stands for a blank in the text
        }
        if (IsQtMetaChar(literal))
            inputMask_ += u'\\';
        inputMask_ += literal;
        literal_.push_back(true);
    }
    if (literal_.empty())
        inputMask_.clear();  // case switches alone mask nothing
    else
        inputMask_ += u';' + QString(blank_);
}

QString EditMask::StoredText(const QString& displayText) const
{
    QString typed;
    QString withLiterals;
    // With '_' as blank, "12/__/____" gives "12//" when literals are saved and "12" when they are
    // not.
    for (qsizetype i = 0; i < displayText.size(); ++i) {
        const QChar c = displayText[i];
        const bool literal = i < qsizetype(literal_.size()) && literal_[size_t(i)];
        if (literal) {
            withLiterals += c;
        } else if (c != blank_) {
            typed += c;
            withLiterals += c;
        }
    }
    if (typed.isEmpty())
        return QString();
    return saveLiterals_ ? withLiterals : typed;
}

}  // namespace platform::ui
