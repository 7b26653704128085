/*
 * Ends PostgreSQL sessions on purpose, either at once by backend pid or from a trigger that
 * strikes inside a chosen write. Both ways send their SQL through ExecSql and QueryValue, which
 * open a connection for each call, so the set-up and the checks do not depend on the session that
 * dies.
 */
#include "tests/support/SessaoEncerrada.h"

#include "platform/db/Database.h"
#include "tests/support/TestDatabase.h"

#include <libpq-fe.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace korva::test {

namespace {

// Two guards alive in one process need different names: the first makes
// korva_encerramento_injetado_1, the next one _2.
int contador = 0;

}  // namespace

void EncerraSessao(platform::db::Database& banco)
{
    const int pid = PQbackendPID(banco.Handle());
    if (pid <= 0)
        throw std::runtime_error("EncerraSessao: the database has no session");
    const std::string alvo = std::to_string(pid);
    if (QueryValue("SELECT pg_terminate_backend(" + alvo + ")") != "t")
        throw std::runtime_error("EncerraSessao: the session was not ended");
    // pg_terminate_backend only signals the backend, so its exit is polled: 500 tries 10 ms apart,
    // about 5 seconds.
    for (int i = 0; i < 500; ++i) {
        if (QueryValue("SELECT count(*) FROM pg_stat_activity WHERE pid = " + alvo) == "0")
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    throw std::runtime_error("EncerraSessao: the session outlived its end");
}

EncerramentoInjetado::EncerramentoInjetado(const QString& tabela, const QString& condicao)
    : tabela_(tabela), nome_(QStringLiteral("korva_encerramento_injetado_%1").arg(++contador))
{
    // The sleep gives the signal time to take effect inside the statement. A DELETE must return
    // OLD, since NEW is null there and a null result would skip the row.
    ExecSql(QStringLiteral(R"SQL(CREATE FUNCTION public.%1() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF %2 THEN
        PERFORM pg_terminate_backend(pg_backend_pid());
        PERFORM pg_sleep(5);
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$)SQL")
                .arg(nome_, condicao)
                .toStdString());
    ExecSql(QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT OR UPDATE OR DELETE ON %2 FOR EACH ROW "
                           "EXECUTE FUNCTION public.%1()")
                .arg(nome_, tabela_)
                .toStdString());
}

EncerramentoInjetado::~EncerramentoInjetado()
{
    // The trigger goes first because it depends on the function. Errors stop here, as a destructor
    // must not throw.
    try {
        ExecSql(QStringLiteral("DROP TRIGGER IF EXISTS %1 ON %2").arg(nome_, tabela_).toStdString());
        ExecSql(QStringLiteral("DROP FUNCTION IF EXISTS public.%1()").arg(nome_).toStdString());
    } catch (...) {
    }
}

}  // namespace korva::test
