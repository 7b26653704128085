/*
 * Gives database tests a fixture whose Database works on a connection opened for each test, along
 * with a recorder for dataset events. SetUp opens the connection and hands it to db, and the SQL
 * helpers run through that same Database, so they also see its uncommitted changes. A fixture that
 * overrides SetUp or TearDown must call these versions, first in SetUp and last in TearDown.
 */
#pragma once

#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dbtest {

// A Database adopting a connection of the test's own, as the library adopts the host's.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        conn_ = korva::test::Connect();
        db.SetHandle(conn_);
    }
    void TearDown() override
    {
        // Detached before PQfinish frees the connection, so that db doesn't keep a dangling
        // handle.
        db.SetHandle(nullptr);
        PQfinish(conn_);
    }
    // Runs SQL on the adopted connection.
    void Exec(const QString& sql) { db.Execute(sql); }
    // First column of the first row. No rows and SQL NULL both give a null QString, so a caller
    // can't tell them apart.
    QString Value(const QString& sql)
    {
        auto r = db.Execute(sql);
        return PQntuples(r.get()) && !PQgetisnull(r.get(), 0, 0) ? QString::fromUtf8(PQgetvalue(r.get(), 0, 0)) : QString();
    }

    platform::db::Database db{QStringLiteral("Data_Base")};
    PGconn* conn_ = nullptr;
};

// Records the dataset's events by name, in order.
inline void RecordEvents(platform::db::DataSet& ds, std::vector<std::string>& log)
{
    // The handlers hold log by reference: the vector must outlive the last event the dataset
    // fires.
    auto hook = [&log](const char* name) { return [&log, name](platform::db::DataSet&) { log.push_back(name); }; };
    ds.BeforeOpen = hook("BeforeOpen");
    ds.AfterOpen = hook("AfterOpen");
    ds.BeforeClose = hook("BeforeClose");
    ds.AfterClose = hook("AfterClose");
    ds.BeforeInsert = hook("BeforeInsert");
    ds.AfterInsert = hook("AfterInsert");
    ds.OnNewRecord = hook("OnNewRecord");
    ds.BeforeEdit = hook("BeforeEdit");
    ds.AfterEdit = hook("AfterEdit");
    ds.BeforePost = hook("BeforePost");
    ds.AfterPost = hook("AfterPost");
    ds.BeforeCancel = hook("BeforeCancel");
    ds.AfterCancel = hook("AfterCancel");
    ds.BeforeDelete = hook("BeforeDelete");
    ds.AfterDelete = hook("AfterDelete");
    ds.BeforeScroll = hook("BeforeScroll");
    ds.AfterScroll = hook("AfterScroll");
}

}  // namespace dbtest
