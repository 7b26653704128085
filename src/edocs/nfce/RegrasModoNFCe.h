#pragma once

#include "src/edocs/TiposEDoc.h"

#include <QString>

// What the point of sale's status, mode and contingency operations decide
// without the window: the status readers, the mode values the manager takes
// and the words of the issue-type log.
namespace korva::edoc::nfce {

// The NFC-e status reply: environment before "MODOATUAL", the mode before
// "NORMAL=", SitScan after "SCAN=" (+8), SitSefaz after "NORMAL=" (+10)
// before "[Estatística]". A missing marker cuts the first characters anyway.
TStatusNFCe ValidarStatusNFCe(const QString& Retorno);
// The NF-e reading: the mode before "SCAN=", cuts of 17 and 19, and the NF-e
// mode numbers (SVCAN/EPEC 4, SVCRS 5).
TStatusNFCe ValidarStatusNFeParametros(const QString& Retorno);

// The value of the NFC-e mode switch: "1" → "1", "5" → "FSDA", "9" → "10",
// anything else (also "2") an empty mode.
QString ValorModoNFCe(const QString& Modo);
// The NF-e mode at the manager: "FS-DA" → "FSDA", the others as they come.
QString ValorModoNFe(const QString& Modo);
// "Modo de Emissão alterado com sucesso para " (+ "Contingência " unless
// Normal) + the mode.
QString MensagemModoNFeAlterado(const QString& Modo);

// The reason logged for the PDVs other than the one that made the change:
// the first 256 characters of "Tipo Emissão Alterado pelo PDV:  " + the PDV +
// " Motivo: " + the reason.
QString MotivoOutroPDV(double SequencialPDV, const QString& Motivo);
// A number as the default number format writes it (1 → "1", 2.5 → "2,5").
QString NumeroPadrao(double Valor);

}  // namespace korva::edoc::nfce
