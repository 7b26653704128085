#include "platform/db/UpdateSQL.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Conversions.h"
#include "platform/db/Database.h"
#include "platform/db/MensagensServidor.h"
#include "platform/db/SqlParameters.h"

namespace platform::db {

SqlLines& UpdateSQL::SQL(UpdateKind kind)
{
    switch (kind) {
    case UpdateKind::Modify: return ModifySQL;
    case UpdateKind::Insert: return InsertSQL;
    case UpdateKind::Delete: return DeleteSQL;
    }
    return ModifySQL;
}

void UpdateSQL::Apply(Database& database, UpdateKind kind, const Resolver& resolve)
{
    const QString text = SQL(kind).Text();
    if (text.trimmed().isEmpty())
        throw EDatabaseError(QStringLiteral("No SQL statement available"));
    const ParsedSql parsed = ParseSqlParameters(text);
    std::vector<BoundValue> values;
    QStringList fields;
    for (const QString& name : parsed.names) {
        Value value;
        QString field = name;
        if (name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive) ||
            name.startsWith(QLatin1String("NEW_"), Qt::CaseInsensitive))
            field = name.mid(4);
        value = resolve(field, name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive));
        fields << field;
        BoundValue bound;
        bound.type = value.type;
        bound.null = !value.stored.isValid();
        if (!bound.null)
            bound.data = convert::ToServerText(value.type, value.stored);
        values.push_back(std::move(bound));
    }
    const NomesDosValores names(fields);
    const server::ResultPtr result = database.Execute(parsed.text, values);
    if (QByteArray(PQcmdTuples(result.get())) != "1")
        throw EDatabaseError(QStringLiteral("Update failed"));
}

}  // namespace platform::db
