#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace platform::ui {

// Portuguese texts and their translation into one language, read from our
// own tab-separated files: one "Portuguese<TAB>translation" per line, lines
// starting with '#' and empty lines ignored; \n, \r, \t and \\ stand for a
// line feed, a carriage return, a tab and a backslash.
class TranslationTable {
public:
    // Malformed lines and repeated Portuguese texts are reported in errors
    // ("line N: ...") and skipped; the first translation of a text wins.
    static TranslationTable Parse(const QString& text, QStringList* errors = nullptr);

    // The translation, or a null string when the text has none.
    QString Find(const QString& portuguese) const { return entries_.value(portuguese); }
    qsizetype Size() const { return entries_.size(); }

private:
    QHash<QString, QString> entries_;
};

}  // namespace platform::ui
