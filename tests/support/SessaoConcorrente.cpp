/*
 * Drives a second database session for lock tests, with a separate monitor connection that asks
 * the server who blocks whom. Statements run on the caller's thread or on one background thread,
 * and both use the same connection. After AoBloquear or EmSegundoPlano, Aguarda must therefore
 * come before any other statement on this session.
 */
#include "tests/support/SessaoConcorrente.h"

#include "platform/db/Database.h"
#include "tests/support/TestDatabase.h"

#include <chrono>
#include <stdexcept>

namespace korva::test {

namespace {

// Returns the error text, empty on success, so callers may throw it or hand it back. The fallback
// text keeps a failure without a message from passing for success. `valor` is written on success
// only, and is empty when there is no row or the value is NULL.
std::string Roda(PGconn* conexao, const std::string& sql, std::string* valor = nullptr)
{
    PGresult* res = PQexec(conexao, sql.c_str());
    const auto status = PQresultStatus(res);
    std::string erro;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const char* primaria = PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY);
        erro = primaria ? primaria : PQerrorMessage(conexao);
        if (erro.empty())
            erro = "falha sem mensagem";
    } else if (valor) {
        *valor = PQntuples(res) > 0 && PQnfields(res) > 0 ? PQgetvalue(res, 0, 0) : "";
    }
    PQclear(res);
    return erro;
}

}  // namespace

int PidDe(const platform::db::Database& banco) { return PQbackendPID(banco.Handle()); }

bool SessaoConcorrente::Bloqueia(int bloqueada, int bloqueadora) const
{
    // The server answers for direct waits and as text: "t" when the second pid is among those
    // holding up the first.
    std::string valor;
    const std::string erro = Roda(monitor_, "SELECT " + std::to_string(bloqueadora) + " = ANY (pg_blocking_pids(" +
                                                std::to_string(bloqueada) + "))",
                                  &valor);
    if (!erro.empty())
        throw std::runtime_error(erro);
    return valor == "t";
}

SessaoConcorrente::SessaoConcorrente() : conexao_(Connect()), monitor_(Connect())
{
    PQsetNoticeProcessor(conexao_, [](void*, const char*) {}, nullptr);
    PQsetNoticeProcessor(monitor_, [](void*, const char*) {}, nullptr);
    pid_ = PQbackendPID(conexao_);
    Executa("CALL korva.set_nls_parameters()");
}

SessaoConcorrente::~SessaoConcorrente()
{
    // The join comes first because the thread may still be using the connections closed below.
    if (fio_.joinable())
        fio_.join();
    PQfinish(conexao_);
    PQfinish(monitor_);
}

void SessaoConcorrente::Executa(const std::string& sql)
{
    const std::string erro = Roda(conexao_, sql);
    if (!erro.empty())
        throw std::runtime_error(erro);
}

std::string SessaoConcorrente::Tenta(const std::string& sql) { return Roda(conexao_, sql); }

std::string SessaoConcorrente::Valor(const std::string& sql)
{
    std::string valor;
    const std::string erro = Roda(conexao_, sql, &valor);
    if (!erro.empty())
        throw std::runtime_error(erro);
    return valor;
}

bool SessaoConcorrente::EsperaBloqueadaPor(int pidOutro, int limiteMs) const
{
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(limiteMs);
    while (std::chrono::steady_clock::now() < limite) {
        // Here this session is the one waiting; AoBloquear asks the reverse.
        if (Bloqueia(pid_, pidOutro))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

void SessaoConcorrente::AoBloquear(int pidOutro, std::string sql, int limiteMs)
{
    // Assigning over a joinable std::thread would terminate the program, so an earlier thread must
    // be ended by Aguarda first.
    if (fio_.joinable())
        throw std::logic_error("SessaoConcorrente: um fio já está em curso");
    viuBloqueio_ = false;
    erroDoFio_.clear();
    fio_ = std::thread([this, pidOutro, sql = std::move(sql), limiteMs] {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(limiteMs);
        while (std::chrono::steady_clock::now() < limite) {
            bool bloqueada = false;
            // An exception leaving the thread would end the program; a failed query counts as not
            // blocked yet and is asked again until the limit.
            try {
                bloqueada = Bloqueia(pidOutro, pid_);
            } catch (const std::exception&) {
            }
            if (bloqueada) {
                viuBloqueio_ = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Runs even when the limit passed with no block seen, so a COMMIT here still frees the
        // locks; viuBloqueio_ tells the two cases apart.
        erroDoFio_ = Roda(conexao_, sql);
    });
}

void SessaoConcorrente::EmSegundoPlano(std::string sql)
{
    if (fio_.joinable())
        throw std::logic_error("SessaoConcorrente: um fio já está em curso");
    erroDoFio_.clear();
    fio_ = std::thread([this, sql = std::move(sql)] { erroDoFio_ = Roda(conexao_, sql); });
}

std::string SessaoConcorrente::Aguarda()
{
    // The join makes the thread's result visible here. A repeated call finds nothing to join and
    // returns the same text.
    if (fio_.joinable())
        fio_.join();
    return erroDoFio_;
}

}  // namespace korva::test
