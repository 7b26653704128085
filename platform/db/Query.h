#pragma once

#include "platform/db/DataSet.h"
#include "platform/db/Param.h"
#include "platform/db/SqlLines.h"
#include "platform/db/SqlParameters.h"
#include "platform/db/UpdateSQL.h"

namespace platform::db {

// A statement on the shared connection. Open for statements that return rows,
// ExecSQL for the others. Edits go to the cache with cached updates on, else
// straight through the update object; without either the query is read-only.
class Query : public DataSet {
public:
    explicit Query(Database* database = nullptr);
    ~Query() override;

    SqlLines& SQL() { return sql_; }
    const SqlLines& SQL() const { return sql_; }

    ParamList& Params() { return params_; }
    Param* ParamByName(const QString& name) const { return params_.ParamByName(name); }

    void ExecSQL();
    int RowsAffected() const { return rowsAffected_; }
    // Statements are prepared by the server on each run; kept for callers' symmetry.
    void Prepare() {}

    UpdateSQL* UpdateObject = nullptr;

    // The statement ends with COMMIT on the original database: after each run
    // the connection's transaction is committed (Database::CommitWork).
    bool EndsWithCommit = false;
    // Runs through Database::ExecuteReadOnly (a statement that carries a
    // condition the user typed).
    bool RunsReadOnly = false;

    // The rows' order kept on the client ("FIELD;OTHER:D", as a memory
    // table's): the rows held are ordered again without reading them, so a
    // cached query's unsaved edits stay; a later Open orders the same way.
    const QString& IndexFieldNames() const { return indexFieldNames_; }
    void SetIndexFieldNames(const QString& names);

protected:
    void InternalOpen() override;
    void ApplyRow(UpdateKind kind, int row) override;

private:
    void SqlChanged();
    std::vector<BoundValue> BoundParams() const;
    server::ResultPtr Run();
    Database& RequireDatabase() const;

    SqlLines sql_;
    ParamList params_;
    ParsedSql parsed_;
    int rowsAffected_ = -1;
};

}  // namespace platform::db
