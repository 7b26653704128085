#pragma once

#include <QString>

// The audit trail (KORVA.LOG_KORVA) and the library-wide flag it depends on.
namespace korva {

// Whether a list window has been created in this library instance: false at
// load, set by the list base forms when they are created.
bool JanelaListaCriada();
void DefineJanelaListaCriada(bool criada);

// Writes one audit row (user, server time, Form, Acao, Log) when the
// configuration column ativa_log_auditoria is 0, the session user is not
// "KORVA" and a list window exists.
//
// The row is written and committed on a second connection of its own (same
// server, database and login as the shared one), so the work pending on the
// shared connection is neither committed nor lost with it; a failure to
// write it is ignored.
void GravaLogAuditoria(const QString& Log, const QString& Acao, const QString& Form);

}  // namespace korva
