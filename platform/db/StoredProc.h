#pragma once

#include "platform/db/Param.h"

#include <QString>

namespace platform::db {

class Database;

// A server routine called with parameters. A procedure runs as CALL (its
// INOUT and OUT arguments come back as a row), a function as SELECT * FROM;
// output parameters are matched to the returned columns by name, else by
// position, and can be read after ExecProc.
class StoredProc {
public:
    explicit StoredProc(Database* database = nullptr, const QString& name = {});

    Database* GetDatabase() const { return database_; }
    void SetDatabase(Database* database) { database_ = database; }

    // "schema.routine", or "routine" found through the search path.
    QString StoredProcName;

    // Declared in the routine's argument order.
    ParamList& Params() { return params_; }
    Param* ParamByName(const QString& name) const { return params_.ParamByName(name); }

    // The routine ends with COMMIT on the original database: after each call
    // the connection's transaction is committed (Database::CommitWork).
    bool EndsWithCommit = false;

    void ExecProc();

private:
    bool IsProcedure(Database& database, const QString& name) const;

    Database* database_;
    ParamList params_;
};

}  // namespace platform::db
