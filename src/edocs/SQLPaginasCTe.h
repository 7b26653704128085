#pragma once

#include <QString>

// Statements of the CT-e and trip pages of the e-document window.
namespace korva::edoc {

// The closed CT-e under key 15, by number.
QString SQLCTe();
// The closed CT-e of the trips under key 14, by species, series, number.
QString SQLViagem();
// The closed CT-e of the trips of one romaneio's invoices (:SEQUENCIAL_ROMANEIO).
QString SQLViagemCteNfe();
// The trip whose order links point to invoices of a romaneio (:SEQUENCIAL_ROMANEIO).
QString SQLVerificaFatNFeCTe();
// The CT-e under key 1, in the order they were marked.
QString SQLCTeSelecionado();
// Freight letters of the selected CT-e (key 1) under key 6 (never printed)
// and key 5 (printed before), of subcontracted carriers.
QString SQLCartaFrete(int Chave);
// Whether an incoming invoice was made for a freight letter (:SEQUENCIAL_CARTA_FRETE).
QString SQLNotaEntradaDaCartaFrete();

}  // namespace korva::edoc
