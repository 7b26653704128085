#pragma once

#include <libpq-fe.h>

#include <atomic>
#include <string>
#include <thread>

// A second clerk on the program's database: a connection of its own that can
// hold its transaction open while the library's connection posts, and let go
// (or post itself) from a thread once the other session is seen waiting for
// one of its locks. What each side waited for is recorded, so a test can tell
// that the lock was really taken, not only that the outcome came right.
namespace platform::db {
class Database;
}

namespace korva::test {

class SessaoConcorrente {
public:
    SessaoConcorrente();
    ~SessaoConcorrente();
    SessaoConcorrente(const SessaoConcorrente&) = delete;
    SessaoConcorrente& operator=(const SessaoConcorrente&) = delete;

    int Pid() const { return pid_; }

    // Runs the statements on this session; throws std::runtime_error with the
    // server's message on failure (an open transaction is then left aborted:
    // end it with "ROLLBACK").
    void Executa(const std::string& sql);
    // The same, returning the server's message ("" when it passed).
    std::string Tenta(const std::string& sql);
    // First value of the first row.
    std::string Valor(const std::string& sql);

    // From a thread: waits until the session of `pidOutro` is blocked by this
    // one (at most `limiteMs`), then runs `sql` here (a COMMIT, or the rest of
    // this clerk's work). Ended by Aguarda.
    void AoBloquear(int pidOutro, std::string sql, int limiteMs = 10000);
    // From a thread: runs `sql` here (a post that has to wait for the other
    // session's lock). Ended by Aguarda.
    void EmSegundoPlano(std::string sql);
    // True once this session is blocked by the session of `pidOutro`; false
    // after `limiteMs`.
    bool EsperaBloqueadaPor(int pidOutro, int limiteMs = 10000) const;
    // Ends the thread; the server's message of its statement ("" when it
    // passed).
    std::string Aguarda();
    // Whether the thread of AoBloquear saw the other session wait.
    bool ViuBloqueio() const { return viuBloqueio_; }

private:
    // Asked on a connection of its own: the two sessions are busy or waiting.
    bool Bloqueia(int bloqueada, int bloqueadora) const;

    PGconn* conexao_ = nullptr;
    PGconn* monitor_ = nullptr;
    int pid_ = 0;
    std::thread fio_;
    std::string erroDoFio_;
    std::atomic<bool> viuBloqueio_{false};
};

// The backend pid of a library's connection (its shared "Data_Base").
int PidDe(const platform::db::Database& banco);

}  // namespace korva::test
