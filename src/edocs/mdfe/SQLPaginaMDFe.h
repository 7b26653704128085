#pragma once

#include <QString>

// The statements of the MDF-e page and of the trip and romaneio helpers
// around it, written once.
namespace korva::edoc {

// The closed manifests under key 16, each marked, by number.
QString SQLMDFe();
// The manifests under key 1 (the selection), with the authorisation moment as
// the event text the manager expects.
QString SQLMDFeSelecionado();
// The manifests of a romaneio's master romaneio (the romaneio itself when it
// has none) and of a trip.
QString SQLVerificaFatViaMDFe();
// The page's list for a romaneio or trip, in place of the key-16 list.
QString SQLMDFeRomaneioViagem();
// The manifests that carry an NF-e (ID_CTE 0) or a CT-e (ID_NOTA_FISCAL 0).
QString SQLMDFeDocumentos();
QString SQLEmpresaModeloMDFe();
QString SQLRomaneioPossuiItemLote();

}  // namespace korva::edoc
