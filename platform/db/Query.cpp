/*
 * Runs a SQL statement through a Database and presents its result as dataset rows. A change of the
 * SQL text closes the query and parses the parameters again; Run then binds their values in the
 * order of the parsed names and executes the parsed text, for both InternalOpen and ExecSQL. Cells
 * are converted from the held server result only when read. Edits leave through ApplyRow, which
 * hands the update object a callback for the field values.
 */
#include "platform/db/Query.h"

#include "platform/db/MensagensServidor.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/ServerTypes.h"

namespace platform::db {

namespace {

// Rows of a result, converted when read. An empty text is read as NULL.
class ResultRows : public RowSource {
public:
    // Shares ownership of the result, so the server's data lives as long as the rows that read
    // from it.
    explicit ResultRows(server::ResultPtr result) : result_(std::move(result)) {}

    int RowCount() const override { return PQntuples(result_.get()); }

    QVariant Value(int row, int column, FieldType type) const override
    {
        PGresult* r = result_.get();
        if (PQgetisnull(r, row, column))
            return {};
        const int length = PQgetlength(r, row, column);
        if (length == 0 && (type == FieldType::String || type == FieldType::Memo))
            return {};
        return server::FromText(type, PQgetvalue(r, row, column), length);
    }

    std::optional<QString> Text(int row, int column, FieldType type) const override
    {
        PGresult* r = result_.get();
        return server::AsText(type, PQgetvalue(r, row, column), PQgetlength(r, row, column),
                              PQgetisnull(r, row, column));
    }

    bool IsNull(int row, int column, FieldType type) const override
    {
        // A moment the client cannot hold (infinity, before Christ) reads as null.
        if (type == FieldType::Date || type == FieldType::DateTime || type == FieldType::Time)
            return RowSource::IsNull(row, column, type);
        PGresult* r = result_.get();
        return PQgetisnull(r, row, column)
               || (PQgetlength(r, row, column) == 0 && (type == FieldType::String || type == FieldType::Memo));
    }

private:
    server::ResultPtr result_;
};

// The original database gives unquoted names in upper case; PostgreSQL folds
// them to lower case. A name without capitals was unquoted.
QString FieldNameOf(const char* columnName)
{
    // "total" becomes "TOTAL" and "Total" stays. A quoted name in lower case cannot be told apart
    // and is raised too.
    const QString name = QString::fromUtf8(columnName);
    return name == name.toLower() ? name.toUpper() : name;
}

}  // namespace

Query::Query(Database* database) : sql_([this] { SqlChanged(); })
{
    SetDatabase(database);
}

Query::~Query() = default;

void Query::SqlChanged()
{
    // Closed first, because the open rows belong to the old statement.
    Close();
    parsed_ = ParseSqlParameters(sql_.Text());
    params_.Rebuild(parsed_.names);
}

Database& Query::RequireDatabase() const
{
    if (!GetDatabase())
        Error(QStringLiteral("Nenhum banco de dados foi indicado."));
    return *GetDatabase();
}

std::vector<BoundValue> Query::BoundParams() const
{
    std::vector<BoundValue> values;
    values.reserve(parsed_.names.size());
    // One value per name, so position i here is position i of the names Run puts in force.
    for (const QString& name : parsed_.names)
        values.push_back(params_.ParamByName(name)->Bind());
    return values;
}

server::ResultPtr Query::Run()
{
    Database& database = RequireDatabase();
    // A named object, since the names must stay in force while the values are bound and the
    // statement runs.
    const NomesDosValores nomes(parsed_.names);
    server::ResultPtr result = RunsReadOnly ? database.ExecuteReadOnly(parsed_.text, BoundParams())
                                            : database.Execute(parsed_.text, BoundParams());
    // Reached only when execution returned without throwing.
    if (EndsWithCommit)
        database.CommitWork();
    return result;
}

void Query::InternalOpen()
{
    const server::ResultPtr result = Run();
    // The status is known only after the statement has run, so one that returns no rows has
    // already been executed when this error is raised.
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
        Error(QStringLiteral("A instrução não devolve registros: use ExecSQL."));
    std::vector<ColumnDef> columns;
    const int count = PQnfields(result.get());
    columns.reserve(count);
    for (int i = 0; i < count; ++i) {
        int size = 0;
        const FieldType type = server::FieldTypeOf(PQftype(result.get(), i), PQfmod(result.get(), i), &size);
        columns.push_back({FieldNameOf(PQfname(result.get(), i)), type, size});
    }
    BindFields(columns);
    SetRows(std::make_shared<ResultRows>(result));
}

void Query::SetIndexFieldNames(const QString& names)
{
    if (names == indexFieldNames_)
        return;
    indexFieldNames_ = names;
    if (Active()) {
        CheckBrowseMode();
        Resort();
    }
}

void Query::ExecSQL()
{
    const server::ResultPtr result = Run();
    // PQcmdTuples gives an empty text for commands that count no rows, read here as 0.
    const char* tuples = PQcmdTuples(result.get());
    rowsAffected_ = tuples && *tuples ? QByteArray(tuples).toInt() : 0;
}

void Query::ApplyRow(UpdateKind kind, int row)
{
    if (!UpdateObject) {
        if (CachedUpdates())
            return;  // without an update object changes stay in the cache
        Error(QStringLiteral("Esta consulta é somente leitura: seus registros não podem ser alterados."));
    }
    // The update object asks for values by field name; `old` picks the one from before the edit
    // instead of the current one.
    UpdateObject->Apply(RequireDatabase(), kind, [&](const QString& name, bool old) {
        const Field* field = FieldByName(name);
        UpdateSQL::Value value;
        value.type = field->DataType();
        value.stored = old ? RowOldValue(row, *field) : RowValue(row, *field);
        return value;
    });
}

}  // namespace platform::db
