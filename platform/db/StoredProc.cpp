/*
 * Calls a stored routine and puts what it returns into the output parameters. ExecProc checks the
 * name, asks the catalog through IsProcedure which call form fits, builds the argument list and
 * the bound values in parameter order, and executes. Only the first returned row is read. Its
 * columns go to output parameters by name first; the columns left over then go, in order, to the
 * parameters that found none.
 */
#include "platform/db/StoredProc.h"

#include "platform/db/MensagensServidor.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/ServerTypes.h"

#include <QRegularExpression>

namespace platform::db {

namespace {

bool IsOutput(ParamDirection d)
{
    return d == ParamDirection::Output || d == ParamDirection::InputOutput || d == ParamDirection::Result;
}

bool IsInput(ParamDirection d)
{
    // Unknown counts as input, so a parameter of that direction is still bound and sent.
    return d == ParamDirection::Input || d == ParamDirection::InputOutput || d == ParamDirection::Unknown;
}

BoundValue Text(const QString& text)
{
    BoundValue value;
    value.null = false;
    value.data = text.toUtf8();
    value.type = FieldType::String;
    return value;
}

}  // namespace

StoredProc::StoredProc(Database* database, const QString& name) : StoredProcName(name), database_(database) {}

bool StoredProc::IsProcedure(Database& database, const QString& name) const
{
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString schema = dot < 0 ? QString() : name.left(dot);
    const QString routine = dot < 0 ? name : name.mid(dot + 1);
    // lower() matches how PostgreSQL folds the unquoted name that ExecProc writes into the call.
    const server::ResultPtr result = database.Execute(
        QStringLiteral("SELECT p.prokind FROM pg_catalog.pg_proc p "
                       "JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace "
                       "WHERE p.proname = lower($1) "
                       "AND (n.nspname = lower($2) OR ($2 = '' AND n.nspname = ANY (current_schemas(true)))) "
                       "LIMIT 1"),
        {Text(routine), Text(schema.isEmpty() ? QStringLiteral("") : schema)});
    if (PQntuples(result.get()) == 0)
        throw EDatabaseError(QStringLiteral("A rotina '%1' não existe no banco de dados.").arg(name));
    return PQgetvalue(result.get(), 0, 0)[0] == 'p';
}

void StoredProc::ExecProc()
{
    if (!database_)
        throw EDatabaseError(QStringLiteral("%1: nenhum banco de dados foi indicado.").arg(StoredProcName));
    // The name is written into the statement: only a plain (schema.)name may pass.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)?$"));
    if (!plainName.match(StoredProcName).hasMatch())
        throw EDatabaseError(QStringLiteral("Nome de rotina inválido: '%1'.").arg(StoredProcName));

    const bool procedure = IsProcedure(*database_, StoredProcName);
    QStringList arguments;
    std::vector<BoundValue> values;
    QStringList names;
    for (int i = 0; i < params_.Count(); ++i) {
        const Param* p = params_.Items(i);
        // The result is no argument of the call; it is only filled from the returned row.
        if (p->Direction == ParamDirection::Result)
            continue;
        if (IsInput(p->Direction)) {
            values.push_back(p->Bind());
            names << p->Name();
            // Numbered by the values bound so far, not by the parameter's position: input a,
            // output b, input c give CALL r($1, NULL, $2) for a procedure and SELECT * FROM r($1,
            // $2) for a function.
            arguments << QStringLiteral("$%1").arg(values.size());
        } else if (procedure) {
            arguments << QStringLiteral("NULL");  // an OUT argument of a procedure takes a placeholder
        }
    }
    const QString call = procedure
        ? QStringLiteral("CALL %1(%2)").arg(StoredProcName, arguments.join(QStringLiteral(", ")))
        : QStringLiteral("SELECT * FROM %1(%2)").arg(StoredProcName, arguments.join(QStringLiteral(", ")));
    const NomesDosValores nomes(names);
    const server::ResultPtr result = database_->Execute(call, values);
    // The commit can come before the row is read, because a PGresult holds its rows in client
    // memory, apart from the connection.
    if (EndsWithCommit)
        database_->CommitWork();
    PGresult* r = result.get();
    // Without a row the output parameters keep the values they had.
    if (PQresultStatus(r) != PGRES_TUPLES_OK || PQntuples(r) == 0)
        return;

    std::vector<Param*> outputs;
    for (int i = 0; i < params_.Count(); ++i)
        if (IsOutput(params_.Items(i)->Direction))
            outputs.push_back(params_.Items(i));
    std::vector<bool> taken(PQnfields(r), false);
    auto assign = [&](Param* p, int column) {
        int size = 0;
        const FieldType type = server::FieldTypeOf(PQftype(r, column), PQfmod(r, column), &size);
        const QVariant stored = PQgetisnull(r, 0, column)
                                    ? QVariant()
                                    : server::FromText(type, PQgetvalue(r, 0, column), PQgetlength(r, 0, column));
        p->SetStored(type, stored);
        taken[column] = true;
    };
    std::vector<Param*> unmatched;
    for (Param* p : outputs) {
        // PQfnumber lowercases an unquoted name itself; the quotes make it take the already
        // lowered name literally. It gives -1 when no column matches.
        const int column = PQfnumber(r, ('"' + p->Name().toLower() + '"').toUtf8().constData());
        if (column >= 0 && !taken[column])
            assign(p, column);
        else
            unmatched.push_back(p);
    }
    // With columns id, msg and outputs Result, Id, the name pass gives id to Id, and Result then
    // takes msg. Parameters beyond the last free column keep their values.
    int column = 0;
    for (Param* p : unmatched) {
        while (column < int(taken.size()) && taken[column])
            ++column;
        if (column >= int(taken.size()))
            break;
        assign(p, column);
    }
}

}  // namespace platform::db
