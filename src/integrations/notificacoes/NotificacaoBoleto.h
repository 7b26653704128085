#pragma once

#include <QtGlobal>

// The e-mail of a title receivable's boleto: the title's newest stored boleto
// is attached to the notification window for the title's customer, with the
// title's placeholders and, when the company asks for it, its automatic text.
namespace korva::integracoes::notificacao {

// Shows the window modally; the user records or cancels there.
void NotificaBoletoTitulo(qint64 sequencialTituloReceber);

}  // namespace korva::integracoes::notificacao
