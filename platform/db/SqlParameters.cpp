/*
 * Rewrites `:name` markers into PostgreSQL's `$n` in one pass from left to right. At each position
 * the parser either replaces a marker or finds the end of a stretch and copies it unchanged. The
 * Skip helpers find where literals, comments and dollar-quoted bodies end, so a colon inside them
 * is not read as a marker; one left open runs to the end of the text.
 */
#include "platform/db/SqlParameters.h"

namespace platform::db {

namespace {

bool IsNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }
bool IsNameStart(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Index just past a quoted run that starts at `i` with `quote`; a doubled quote stays inside.
qsizetype SkipQuoted(const QString& s, qsizetype i, QChar quote, bool backslashEscapes)
{
    for (++i; i < s.size(); ++i) {
        if (backslashEscapes && s.at(i) == u'\\') {
            // Steps onto the escaped character, which the loop then passes, so in E'it\'s' the
            // middle quote does not end the literal.
            ++i;
            continue;
        }
        if (s.at(i) == quote) {
            if (i + 1 < s.size() && s.at(i + 1) == quote) {
                ++i;
                continue;
            }
            return i + 1;
        }
    }
    return s.size();
}

qsizetype SkipBlockComment(const QString& s, qsizetype i)
{
    int depth = 0;  // PostgreSQL nests block comments
    while (i < s.size()) {
        if (s.at(i) == u'/' && i + 1 < s.size() && s.at(i + 1) == u'*') {
            ++depth;
            i += 2;
        } else if (s.at(i) == u'*' && i + 1 < s.size() && s.at(i + 1) == u'/') {
            i += 2;
            if (--depth == 0)
                return i;
        } else {
            ++i;
        }
    }
    return s.size();
}

// `$tag$ ... $tag$`; returns `i` unchanged when no dollar quote starts here.
qsizetype SkipDollarQuoted(const QString& s, qsizetype i)
{
    qsizetype j = i + 1;
    // A tag may not begin with a digit: for `$1` the scan stops at once, no second `$` is found,
    // and `i` comes back unchanged.
    while (j < s.size() && (s.at(j).isLetterOrNumber() || s.at(j) == u'_') && !s.at(i + 1).isDigit())
        ++j;
    if (j >= s.size() || s.at(j) != u'$')
        return i;
    const QString tag = s.mid(i, j - i + 1);
    const qsizetype close = s.indexOf(tag, j + 1);
    return close < 0 ? s.size() : close + tag.size();
}

}  // namespace

ParsedSql ParseSqlParameters(const QString& sql)
{
    ParsedSql parsed;
    QString& out = parsed.text;
    out.reserve(sql.size() + 16);
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql.at(i);
        qsizetype next = i + 1;
        if (c == u'\'') {
            // Backslashes escape only in an E'...' literal, and the E must stand alone: in
            // `date'\'` the e ends a longer word, so the backslash is plain text.
            const bool escapes = i > 0 && (sql.at(i - 1) == u'E' || sql.at(i - 1) == u'e') &&
                                 (i < 2 || !IsNameChar(sql.at(i - 2)));
            next = SkipQuoted(sql, i, c, escapes);
        } else if (c == u'"') {
            next = SkipQuoted(sql, i, c, false);
        } else if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
            next = sql.indexOf(u'\n', i);
            if (next < 0)
                next = n;
        } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
            next = SkipBlockComment(sql, i);
        } else if (c == u'$' && (i == 0 || !IsNameChar(sql.at(i - 1)))) {
            // A `$` after a name character belongs to that name, as in `a$b$c`, and does not get
            // here.
            next = SkipDollarQuoted(sql, i);
            if (next == i)
                next = i + 1;
        } else if (c == u':') {
            if (i + 1 < n && sql.at(i + 1) == u':') {
                // Both colons are passed together, so `:id::int` becomes `$1::int` and int is not
                // taken for a name.
                next = i + 2;  // a cast
            } else if (i + 1 < n && IsNameStart(sql.at(i + 1))) {
                qsizetype end = i + 1;
                while (end < n && IsNameChar(sql.at(end)))
                    ++end;
                const QString name = sql.mid(i + 1, end - i - 1);
                // `a = :Id OR b = :ID` gives `$1` twice and keeps the first spelling, Id, in
                // names.
                qsizetype index = -1;
                for (qsizetype k = 0; k < parsed.names.size(); ++k)
                    if (parsed.names.at(k).compare(name, Qt::CaseInsensitive) == 0) {
                        index = k;
                        break;
                    }
                if (index < 0) {
                    parsed.names.append(name);
                    index = parsed.names.size() - 1;
                }
                out += u'$';
                out += QString::number(index + 1);
                i = end;
                continue;
            }
        }
        out += QStringView(sql).mid(i, next - i);
        i = next;
    }
    return parsed;
}

}  // namespace platform::db
