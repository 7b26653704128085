#pragma once

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QString>

#include <optional>

// The shared connection "Data_Base" adopting a connection of the test's own,
// as the library adopts the host's. Each test runs in a transaction that is
// rolled back at its end, so tests never see each other's rows.
class BancoDeTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        conexao_ = korva::test::Connect();
        banco_.SetHandle(conexao_);
        transacao_.emplace(banco_);
    }

    void TearDown() override
    {
        transacao_.reset();
        banco_.SetHandle(nullptr);
        PQfinish(conexao_);
    }

    void Executa(const QString& sql) { banco_.Execute(sql); }

    QString Valor(const QString& sql)
    {
        const auto resultado = banco_.Execute(sql);
        if (PQntuples(resultado.get()) == 0 || PQgetisnull(resultado.get(), 0, 0))
            return {};
        return QString::fromUtf8(PQgetvalue(resultado.get(), 0, 0));
    }

    platform::db::Database banco_{QStringLiteral("Data_Base")};
    std::optional<platform::db::Transaction> transacao_;
    PGconn* conexao_ = nullptr;
};
