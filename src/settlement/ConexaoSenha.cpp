#include "src/settlement/ConexaoSenha.h"

#include "src/foundation/data/BancoCompartilhado.h"

namespace korva::liquidacao {

bool ConexaoSenha::Conecta(const QString& senha)
{
    conexao_.reset();
    // An empty password would let libpq look for one elsewhere.
    if (senha.isEmpty())
        return false;
    PGconn* compartilhada = BancoCompartilhado().Handle();
    if (!compartilhada)
        return false;
    const QByteArray host = PQhost(compartilhada);
    const QByteArray porta = PQport(compartilhada);
    const QByteArray banco = PQdb(compartilhada);
    // The shared connection's own login, as the server knows it (a role name
    // may have capitals); the password exactly as typed: the server compares
    // both as they are.
    const QByteArray login = PQuser(compartilhada);
    const QByteArray segredo = senha.toUtf8();
    const char* chaves[] = {"host", "port", "dbname", "user", "password", "passfile", "connect_timeout", nullptr};
    const char* valores[] = {host.constData(), porta.constData(), banco.constData(), login.constData(),
                             segredo.constData(), "/dev/null", "10", nullptr};
    conexao_.reset(PQconnectdbParams(chaves, valores, 0));
    if (!Conectada()) {
        conexao_.reset();
        return false;
    }
    return true;
}

bool ConexaoSenha::Conectada() const { return conexao_ && PQstatus(conexao_.get()) == CONNECTION_OK; }

}  // namespace korva::liquidacao
