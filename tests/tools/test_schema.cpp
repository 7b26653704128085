// Rules of the installed schema itself.
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

class SessionCleanUpTest : public ::testing::Test {
protected:
    void SetUp() override { conn_ = korva::test::Connect(); }
    void TearDown() override
    {
        Exec("DROP TABLE IF EXISTS korva.t_rascunho_novo, korva.t_registrada, korva.t_sem_pid_padrao");
        PQfinish(conn_);
    }
    // On the test's one session, whose backend pid the scratch rows carry.
    std::string Exec(const std::string& sql)
    {
        std::unique_ptr<PGresult, decltype(&PQclear)> res(PQexec(conn_, sql.c_str()), &PQclear);
        const auto status = PQresultStatus(res.get());
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
            throw std::runtime_error(PQerrorMessage(conn_));
        return status == PGRES_TUPLES_OK && PQntuples(res.get()) > 0 ? PQgetvalue(res.get(), 0, 0) : "";
    }

    PGconn* conn_ = nullptr;
};

TEST_F(SessionCleanUpTest, ClearsTheSessionsRowsOfEveryScratchTableIncludingANewOne)
{
    // A scratch table added later is found without being listed anywhere.
    Exec("CREATE UNLOGGED TABLE korva.t_rascunho_novo (pid integer NOT NULL DEFAULT pg_backend_pid(), n integer)");
    // Tables that only look alike are no scratch tables.
    Exec("CREATE TABLE korva.t_registrada (pid integer DEFAULT pg_backend_pid(), n integer)");
    Exec("CREATE UNLOGGED TABLE korva.t_sem_pid_padrao (pid integer, n integer)");
    // Rows of this session and of another backend (pid -1) in each.
    for (const char* table : {"korva.t_rascunho_novo", "korva.t_registrada", "korva.t_sem_pid_padrao"})
        Exec(std::string("INSERT INTO ") + table + " (pid, n) VALUES (pg_backend_pid(), 1), (-1, 2)");
    Exec("INSERT INTO korva.clausula_in_dados (pid, chave, numero) VALUES (pg_backend_pid(), 1, 1), (-1, 1, 2)");
    Exec("INSERT INTO korva_fis.inconsistencia_contabilizacao_dados (pid, chave) VALUES (pg_backend_pid(), 1), (-1, 2)");

    Exec("CALL korva.limpa_sessao()");

    EXPECT_EQ(Exec("SELECT string_agg(pid::text, ',') FROM korva.t_rascunho_novo"), "-1");
    EXPECT_EQ(Exec("SELECT string_agg(pid::text, ',') FROM korva.clausula_in_dados"), "-1");
    EXPECT_EQ(Exec("SELECT string_agg(pid::text, ',') FROM korva_fis.inconsistencia_contabilizacao_dados"), "-1");
    EXPECT_EQ(Exec("SELECT count(*) FROM korva.t_registrada"), "2");
    EXPECT_EQ(Exec("SELECT count(*) FROM korva.t_sem_pid_padrao"), "2");
}

}  // namespace
