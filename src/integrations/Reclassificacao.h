#pragma once

#include "src/integrations/api/WebhookReclassificacao.h"

#include <QString>

// The webhook of reclassifications: tells the outside webhook API, through
// its resource "Reclassificacao", which materials a document turned into
// which others: a production order ("OP"), an incoming invoice ("NF"), an
// invoiced load list ("FAT") or a deboning production order ("EP"). The
// register reaches it through WebhookReclassificacao.
namespace korva::integracoes {

class TReclassificacao {
public:
    // Limit of the whole exchange; the caller's save waits for it.
    int TempoLimiteMs = 15000;

    // Sends the reclassification of document AId_Reclassificacao (its key as
    // text) of kind ATipoReclassificacao for the operation letter AOperacao
    // ('I' insert, 'D' delete, else update). "OK" when the API accepted it,
    // when the resource is switched off or when the document reclassifies
    // nothing; otherwise the text of what went wrong. AJsonRetorno "N" asks
    // for the reply's "status" to be "OK".
    QString Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao, const QString& AJsonRetorno,
                                 const QString& ATipoReclassificacao);
};

}  // namespace korva::integracoes
