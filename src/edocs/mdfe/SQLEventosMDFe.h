#pragma once

#include <QString>

// The statements of the MDF-e events (cancellation, closing, a further
// driver), written once.
namespace korva::edoc::mdfe {

// One manifest (:ID_MDFE) as its cancellation needs it; DATA_HORA_EVENTO is
// the server's moment as the event text with the session's offset.
QString SQLCancelamentoMDFe();
// One manifest as its closing (and a driver event) needs it: the closing
// date or today, the authorisation protocol, the emitter's state and town.
QString SQLEncerramentoMDFe();
// The employee :CODIGO as a driver: entity, CPF (digits) and name.
QString SQLDadosCondutorMDFe();
// The search over the drivers: employees of the configured driver function.
QString SQLPesquisaCondutorMDFe();
// The cancellation recorded, in the caller's transaction.
QString SQLGravaCancelamentoMDFe();
// A driver row, its id from the sequence.
QString SQLInsereCondutorMDFe();

// Authorised to processing, re-checked under the row's lock, so that of two
// clerks cancelling one manifest only the first posts.
QString SQLIniciaCancelamentoMDFe();
// The manifest's situation, its row locked until the caller's transaction
// ends (a closing or a driver event of another clerk waits for it).
QString SQLTravaSituacaoMDFe();
// How many drivers of the manifest (:ID_MDFE) have the CPF :CPF.
QString SQLCondutorJaIncluidoMDFe();

}  // namespace korva::edoc::mdfe
