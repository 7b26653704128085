#pragma once

#include <QString>

// The log of the exchanges with outside integrations (KORVA_MAT.INTEGRACAO_LOG),
// written on a connection of its own: the rows stay when the caller's save
// is rolled back.
namespace korva::integracoes {

struct TrocaIntegracao {
    QString nomeApi;
    QString servico;    // the resource's service path
    QString operacao;   // 'I', 'U', 'D'...
    QString chave;      // the caller's key of the exchange
    QString envio;      // request body
    QString retorno;    // reply or error text
    QString erro;       // the failure's text, when there was one
    int codigo = 0;     // HTTP status, or 10061 for a refused connection
};

// The operation word of a letter ("INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO", "PATCH").
QString IdentificadorOperacao(const QString& Operacao);

// Writes the row of an exchange under its resource (nothing when the
// resource is not registered); earlier pending rows of the same resource,
// operation and key are marked done by it, and when there were none the
// resource is stamped with the time and short status. Failures raise.
void GravaLogIntegracao(const TrocaIntegracao& Troca);

}  // namespace korva::integracoes
