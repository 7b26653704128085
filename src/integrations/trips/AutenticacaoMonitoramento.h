#pragma once

#include "src/integrations/trips/SessaoMonitoramento.h"

// The login before every action: Basic credentials for "T", a bearer token
// for "X" and "P" (reused while it lasts, else requested and kept).
namespace korva::integracoes::viagens {

inline const QString RecursoAutenticacao = QStringLiteral("Authenticate");

// True when the calls may go on; false after a failed token request (line
// and log row written). A missing resource or credentials, or an error left
// by an earlier action, ends with a silent abort after its lines.
bool Autenticacao(SessaoMonitoramento& sessao);

}  // namespace korva::integracoes::viagens
