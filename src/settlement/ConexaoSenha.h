#pragma once

#include <QString>

#include <libpq-fe.h>

#include <memory>

namespace korva::liquidacao {

// Proves the current user by the password typed, as the login confirmation
// does: a second connection with the shared connection's server, database
// and login, and the password exactly as typed (never changed, kept or
// logged; the server compares it as it is, so a password with capitals is
// typed with them). The connection stays open until the object goes.
class ConexaoSenha {
public:
    // False on any failure (empty password, wrong password, no server).
    bool Conecta(const QString& senha);
    bool Conectada() const;

private:
    struct Fecha {
        void operator()(PGconn* c) const { PQfinish(c); }
    };
    std::unique_ptr<PGconn, Fecha> conexao_;
};

}  // namespace korva::liquidacao
