#pragma once

#include "platform/db/FieldType.h"
#include "platform/db/ServerTypes.h"

#include <libpq-fe.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace platform::db {

class DataSet;

// One value bound to a `$n` of a statement. Text is sent untyped so that the
// server infers the type from the statement; `type` types it only when the
// server cannot infer one (e.g. `$1 IS NULL`).
struct BoundValue {
    QByteArray data;
    bool null = true;
    FieldType type = FieldType::Unknown;
};

// The library's database connection: either the host's open session, adopted
// without logging in, or a connection of its own made from Params.
//
// Outside StartTransaction every statement commits on its own. While the
// session is inside a transaction every statement runs under a savepoint that
// is rolled back when the statement fails, so that the transaction goes on.
// Code outside the data layer frames its work with Transaction, not with
// StartTransaction, Commit and Rollback.
class Database {
public:
    explicit Database(const QString& databaseName = QStringLiteral("Data_Base"));
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The database a query names, e.g. "Data_Base" (case-insensitive).
    static Database* Find(const QString& databaseName);

    const QString& DatabaseName() const { return name_; }

    // "NAME=value" lines; ParamValue gives the value of the first line with that name.
    QStringList& Params() { return params_; }
    const QStringList& Params() const { return params_; }
    QString ParamValue(const QString& name) const;

    // Explicit libpq connection string; when empty, Open builds one from Params:
    // libpq keywords as they are, "SERVER NAME" as the database (a name or a
    // connection string), "USER NAME" and "PASSWORD" as the login.
    void SetConnInfo(const QString& conninfo) { conninfo_ = conninfo; }

    // Connects on its own, clears what an earlier session with the same
    // backend left in the scratch tables, then runs AfterConnect.
    void Open();
    // Closes every dataset; a connection of its own is finished, an adopted one only let go.
    void Close();
    bool Connected() const { return handle_ != nullptr; }

    // Adopts an open connection; never logs in, never runs AfterConnect, never
    // closes the connection it lets go. nullptr detaches.
    void SetHandle(PGconn* handle);
    PGconn* Handle() const { return handle_; }

    std::function<void(Database&)> AfterConnect;

    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const { return inTransaction_; }
    // For a server routine that ends with COMMIT on the original database: the
    // work done so far in the transaction is committed and a new transaction
    // goes on, so that InTransaction, Commit and Rollback keep their meaning;
    // the savepoints of joined guards are set again. Called by the data layer
    // after a statement or routine declared with EndsWithCommit.
    void CommitWork();

    void CloseDataSets();

    // Runs one statement with `$n` parameters; throws EDatabaseError with the
    // server's message and SQLSTATE on failure.
    server::ResultPtr Execute(const QString& sql, const std::vector<BoundValue>& values = {});
    // The same inside a read-only frame with standard_conforming_strings on,
    // always rolled back: its own transaction when the session is idle, else
    // a savepoint (the caller's transaction goes on untouched). For
    // statements that carry text a user typed.
    server::ResultPtr ExecuteReadOnly(const QString& sql, const std::vector<BoundValue>& values = {});

    // Datasets register themselves so that CloseDataSets reaches them.
    void RegisterDataSet(DataSet* dataSet);
    void UnregisterDataSet(DataSet* dataSet);

private:
    friend class Transaction;

    // Serial number of the open transaction, 0 outside one.
    std::uint64_t TransactionSerial() const { return inTransaction_ ? transactionSerial_ : 0; }
    // Savepoints of guards that joined the open transaction, innermost last.
    std::uint64_t OpenSavepoint();
    bool HasSavepoint(std::uint64_t savepoint) const;
    void ReleaseSavepoint(std::uint64_t savepoint);
    void RollbackToSavepoint(std::uint64_t savepoint);
    void TransactionEnded();

    void CheckConnected() const;
    server::ResultPtr Run(const QByteArray& sql, const std::vector<BoundValue>& values, bool typed);
    void RunPlain(const char* sql);
    [[noreturn]] void Fail(const PGresult* result) const;

    QString name_;
    QStringList params_;
    QString conninfo_;
    PGconn* handle_ = nullptr;
    bool ownsHandle_ = false;
    bool inTransaction_ = false;
    std::uint64_t transactionSerial_ = 0;
    std::uint64_t lastSavepoint_ = 0;
    std::vector<std::uint64_t> savepoints_;
    std::vector<DataSet*> dataSets_;
};

}  // namespace platform::db
