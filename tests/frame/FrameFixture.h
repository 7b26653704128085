#pragma once

#include "platform/core/Clock.h"
#include "src/frame/LibraryFrame.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QString>

// A loaded library attached to a "host" session of the test's own.
class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        host_ = korva::test::Connect();
        Host("CALL korva.set_nls_parameters()");
        frame::LibInit();
    }

    void TearDown() override
    {
        frame::LibExit();
        platform::Clock::Unpin();
        PQfinish(host_);
    }

    // Runs SQL on the host's session (the one the library adopts).
    std::string Host(const std::string& sql)
    {
        PGresult* res = PQexec(host_, sql.c_str());
        const auto status = PQresultStatus(res);
        std::string value;
        if (status == PGRES_TUPLES_OK && PQntuples(res) > 0 && !PQgetisnull(res, 0, 0))
            value = PQgetvalue(res, 0, 0);
        const std::string error = PQerrorMessage(host_);
        PQclear(res);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            ADD_FAILURE() << error << " in: " << sql;
        return value;
    }

    void Attach() { frame::DBSync(nullptr, host_, nullptr); }

    PGconn* host_ = nullptr;
};
