#pragma once

#include "src/edocs/TiposEDoc.h"

#include <QString>

// What the coupon resolve, resend, consult and discard decide without the
// window: the word of the kind of send, which consulted
// situations may be resolved, and what a failure or a rejection leads to.
namespace korva::edoc::nfce {

// "NFCe" for teNFCE, "NFe" for the others (the tape's word).
QString NomeDocumento(TTipoEnvioNFCe TipoEnvio);

// P, REGISTRADA, ENVIADA, RECEBIDA and REJEITADA may be resolved.
bool SituacaoResolvivel(const QString& Situacao);
// Whether a resolve that failed with this text still discards the coupon on
// the manager: not for a missing handle, the contingency mode (with or
// without its accents) or the stand-by.
bool DescartaAposFalhaResolve(const QString& Falha);
// The manager's stand-by exception, in any case.
bool FalhaStandBy(const QString& Texto);
// A resolve reply about a late issue date or the stand-by clears the coupon's
// offline-contingency resolve mark.
bool LimpaResolucaoContingencia(const QString& Retorno);
// The consult-by-key's words of an authorised document ("100", 100 or 150);
// the text unchanged otherwise.
QString DescricaoAutorizacao(const QString& Descricao, const QString& Codigo, bool NFe);

// The accent-free copy of a text: the accented vowels and cedilla of
// Portuguese (and ë, ü) by their plain letters, º and ª by ".".
QString ReplaceCaracteres(const QString& Texto);

}  // namespace korva::edoc::nfce
