#pragma once

#include <QString>

#include <vector>

// The integration log of the trip-monitoring window: one row per exchange
// under its resource, on the shared connection.
namespace korva::integracoes::viagens {

struct RegistroLogViagem {
    QString nomeRecurso;
    int operacao = 0;  // 0 INCLUSÃO ... 4 PATCH
    QString identificador;
    QString jsonRetorno;
    QString jsonEnvio;
    QString chave;
    int statusCode = 0;
    double idApi = 0;
    QString layout;      // the company's LAYOUT_INTEGRACAO
    QString msgRetorno;  // the last layout-T call's "Sucesso"/"Falha"
};

// Writes the row and stamps the resource's pointer (except "obterRotas");
// a resource not registered under the API writes nothing. Returns whether a
// row was written; database failures raise.
bool GravaLogIntegracao(const RegistroLogViagem& registro);

// The same rows of one resource and API written together: one lookup, one
// insert, one pointer stamp. Rows of another resource or API than the
// first's raise. Returns how many rows were written.
int GravaLogIntegracaoLote(const std::vector<RegistroLogViagem>& registros);

}  // namespace korva::integracoes::viagens
