#pragma once

#include "src/integrations/ConexaoWebhook.h"

#include <QString>

#include <memory>

namespace platform::db {
class Database;
}

// The card checkout's API connection: JSON requests to an API registered by
// key, with Basic or bearer authentication, each exchange logged. Its
// database connection is its own, opened on first use, so its log rows and
// order writes commit as they run whatever the shared connection does.
namespace korva::integracoes {

enum class TAutenticacao { BASIC, OAUTH2 };

class TMarvessaCheckoutConn {
public:
    TMarvessaCheckoutConn();
    ~TMarvessaCheckoutConn();

    int TempoLimiteMs = 30000;

    // The module's own connection; raises "Não foi possível conectar ao banco
    // de dados." when the library has no shared connection to copy.
    platform::db::Database& Conexao();

    bool RecursoHabilitado(const QString& AIdAPI, const QString& ANomeRecurso);
    // The resource's service path; the resource's name when there is none.
    QString RetornaNomeServico(const QString& AIdAPI, const QString& ANomeRecurso);

    // The error JSON refusing the API's URL when it would carry the user,
    // password or token unencrypted; empty when the URL may carry them.
    QString RecusaEnderecoSemCriptografia(const QString& AIdAPI);

    // One exchange; "OK" or an error JSON text, never raises. AJsonRetorno
    // gets the reply. The exchange is logged under ARecurso (nothing when
    // the resource is not registered). With AVerificaVigencia, a 404 with an
    // empty body for a link that is no longer valid (ADataVigente false)
    // reads as an expired payment.
    QString RequestJson(const QString& AIdAPI, const QString& AOperacao, const QString& AServico,
                        const QString& ARecurso, const QString& Aid_integracao, const JsonOrdenado& AJson,
                        const QString& AParametro, int& AStatusCode, QString& AJsonRetorno, const QString& AMetodoLog,
                        TAutenticacao AAutenticacao, bool AVerificaVigencia, bool ADataVigente);

    // The payment list of a link that expired: one order, status "EXPIRED", price "0".
    static QString RetornaJsonLinkExpirado();

private:
    // Never raises: a log that cannot be written does not undo the exchange.
    void GravaLogIntegracao(const QString& AIdAPI, const QString& ARecurso, const QString& retorno,
                            const QString& envio, const QString& chave, int codigo, const QString& operacao) noexcept;

    std::unique_ptr<platform::db::Database> conexao_;
};

}  // namespace korva::integracoes
