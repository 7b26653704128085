/*
 * Finds the already registered connection named Data_Base and copies the login of its live session
 * into a second connection.
 */
#include "src/foundation/data/BancoCompartilhado.h"

#include "platform/core/Exceptions.h"

#include <libpq-fe.h>

#include <QStringList>

namespace korva {

platform::db::Database& BancoCompartilhado()
{
    platform::db::Database* banco = platform::db::Database::Find(QStringLiteral("Data_Base"));
    if (!banco)
        throw platform::Exception(QStringLiteral("Conexão com o banco de dados não encontrada (Data_Base)"));
    return *banco;
}

void AbreConexaoPropria(platform::db::Database& Conexao)
{
    // Read from the live libpq handle, so the values are those of the session in use.
    PGconn* compartilhada = BancoCompartilhado().Handle();
    QStringList linhas;
    // A null or empty value adds no line: a session without a password, for example, gets no
    // "password=" entry.
    auto adiciona = [&](const char* nome, const char* valor) {
        if (valor && *valor)
            linhas << QString::fromLatin1(nome) + u'=' + QString::fromUtf8(valor);
    };
    adiciona("host", PQhost(compartilhada));
    adiciona("port", PQport(compartilhada));
    adiciona("dbname", PQdb(compartilhada));
    adiciona("user", PQuser(compartilhada));
    adiciona("password", PQpass(compartilhada));
    Conexao.Params() = linhas;
    Conexao.Open();
}

}  // namespace korva
