#pragma once

#include "src/edocs/RegrasManager.h"

#include <QString>
#include <QStringList>

// What the MDF-e page decides without a window: its mode list, the emission
// form of a list position, the status reply, the chosen printer and the
// refusal of a document an open manifest carries.
namespace korva::edoc {

// "Normal" and "Contingência".
QStringList ModosEmissaoMDFe();
// The second entry: 2 "CONTINGENCIA"; anything else 1 "NORMAL".
TFormaEmissao FormaEmissaoMDFe(int Indice);

// The manager's MDF-e status reply: the environment before "MODOATUAL", the
// mode of the first 6 characters when the first 10 hold "NORMAL" (else 12),
// the authority state after "NORMAL=" and four more characters. posicao is 0
// only for "Normal" as written: "NORMAL" in capitals reads as contingency.
StatusServico LeStatusMDFe(const QString& Resposta);

// The combo's printer when the manager prints and an entry past the first
// ("Impressora Padrão eDoc") is chosen; otherwise empty.
QString ImpressoraEdoc(bool UtilizaImpressaoEdoc, int Indice, const QString& Texto);

// Whether a manifest in this situation keeps its documents from being
// cancelled: any but typed (D) and cancelled (C).
bool MDFeAtivo(const QString& Situacao);
// The refusal of an NF-e cancellation carried by an open manifest.
QString MensagemDocumentoEmMDFe(const QString& DescricaoSituacao);

}  // namespace korva::edoc
