#pragma once

#include <QString>

#include <optional>

// Statements of the trip-monitoring window on the shared connection.
namespace korva::integracoes::viagens {

// One resource of an API: its credentials, full endpoint and pointer.
struct RecursoIntegracao {
    double idRecurso = 0;
    QString integracao;
    QString operador;
    QString usuario;
    QString senha;
    QString token;
    QString nomeRecurso;  // upper case
    QString url;          // API address followed by the resource path
    QString ponteiro;     // "dd/mm/yyyy hh24:mi:ss"
};

// The resource of that name (without case) under the API, if registered.
std::optional<RecursoIntegracao> BuscaRecurso(const QString& nomeRecurso, double idApi);

// The refusal of the API's URL when it would carry the login, the password or
// the token unencrypted (plain http off this machine); empty when it may.
QString RecusaEnderecoApi(qint64 idApi);

// Keeps the API's last bearer token.
void GravaToken(double idApi, const QString& token);

}  // namespace korva::integracoes::viagens
