/*
 * Builds a lookup from Portuguese text to translation in one pass over the lines, each split at
 * its tab first and unescaped afterwards. A line that fails a check is reported, if the caller
 * wants errors, and skipped, so one bad line doesn't cost the rest.
 */
#include "platform/ui/TranslationTable.h"

namespace platform::ui {

namespace {

bool Unescape(const QString& field, QString& out)
{
    out.clear();
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field[i];
        if (c != u'\\') {
            out += c;
            continue;
        }
        // Steps onto the character after the backslash; a field that ends in a lone backslash is
        // refused.
        if (++i == field.size())
            return false;
        switch (field[i].unicode()) {
        case 'n': out += u'\n'; break;
        case 'r': out += u'\r'; break;
        case 't': out += u'\t'; break;
        case '\\': out += u'\\'; break;
        default: return false;
        }
    }
    return true;
}

}  // namespace

TranslationTable TranslationTable::Parse(const QString& text, QStringList* errors)
{
    TranslationTable table;
    auto report = [errors](qsizetype line, const QString& what) {
        if (errors)
            *errors << QStringLiteral("line %1: %2").arg(line).arg(what);
    };
    const QStringList lines = text.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // The line is still escaped here, so a written \t doesn't split it; only a real tab does.
        const QStringList fields = line.split(u'\t');
        QString portuguese, translation;
        if (fields.size() != 2 || fields[0].isEmpty() || fields[1].isEmpty()) {
            // n counts from zero, the reported lines from one.
            report(n + 1, QStringLiteral("expected two non-empty fields separated by one tab"));
            continue;
        }
        if (!Unescape(fields[0], portuguese) || !Unescape(fields[1], translation)) {
            report(n + 1, QStringLiteral("bad escape sequence"));
            continue;
        }
        // Compared after unescaping, the form in which Find looks texts up.
        if (table.entries_.contains(portuguese)) {
            report(n + 1, QStringLiteral("repeated text \"%1\"").arg(portuguese));
            continue;
        }
        table.entries_.insert(portuguese, translation);
    }
    return table;
}

}  // namespace platform::ui
