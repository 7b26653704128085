#pragma once

#include <QString>

namespace platform::db {
class Database;
}

// The server ending a session, as an administrator or a restart would.
namespace korva::test {

// Ends the session of `banco` from a second connection (pg_terminate_backend)
// and waits until the server has let it go.
void EncerraSessao(platform::db::Database& banco);

// While the guard lives, a write to `tabela` matching `condicao` (PL/pgSQL
// over NEW, OLD and TG_OP) ends the writing session in the middle of its
// statement. The trigger is made and dropped on connections of its own, so
// it outlives the session it ends.
class EncerramentoInjetado {
public:
    EncerramentoInjetado(const QString& tabela, const QString& condicao = QStringLiteral("true"));
    ~EncerramentoInjetado();
    EncerramentoInjetado(const EncerramentoInjetado&) = delete;
    EncerramentoInjetado& operator=(const EncerramentoInjetado&) = delete;

private:
    QString tabela_;
    QString nome_;
};

}  // namespace korva::test
