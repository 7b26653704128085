#pragma once

#include <QString>
#include <QStringList>

namespace platform::db {

// A statement whose `:name` markers became `$n`. A name used twice is one
// parameter; string literals, quoted identifiers, comments, dollar-quoted
// bodies and `::` casts are copied as they are.
struct ParsedSql {
    QString text;
    QStringList names;  // in order of first use: names[n-1] binds $n
};

ParsedSql ParseSqlParameters(const QString& sql);

}  // namespace platform::db
