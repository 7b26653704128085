/*
 * Writes one row back by running the statement kept for the kind of change. The text's markers
 * become numbered parameters, the caller's resolver gives a value for each distinct name, and the
 * values are bound in the order of those numbers. The count of changed rows then decides between
 * success and an exception.
 */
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
        throw EDatabaseError(QStringLiteral("Não há instrução para gravar esta alteração do registro."));
    const ParsedSql parsed = ParseSqlParameters(text);
    std::vector<BoundValue> values;
    QStringList fields;
    for (const QString& name : parsed.names) {
        Value value;
        QString field = name;
        // Both prefixes are four characters long and come off the name, but only OLD_ asks for the
        // value as read: :OLD_CODE resolves CODE with old true, :NEW_CODE and :CODE with old
        // false.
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
    const int rows = QByteArray(PQcmdTuples(result.get())).toInt();
    if (rows == 0)
        throw EDatabaseError(QStringLiteral("O registro não foi encontrado para gravar: outro usuário pode tê-lo "
                                            "excluído. Feche e abra novamente."));
    // The statement has already run by this point. Apply itself neither opens nor rolls back a
    // transaction, so undoing a write to several rows rests with the caller.
    if (rows != 1)
        throw EDatabaseError(
            QStringLiteral("A gravação alcançou %1 registros em vez de um. Feche e abra novamente.").arg(rows));
}

}  // namespace platform::db
