#pragma once

class QTextEdit;

namespace korva::impressao::plugboleto {

// The e-document form's road for the outgoing invoices of list 9: their open
// collected titles are registered with the boleto service (the outcome goes
// to Log), each is rendered and stored once, and all are printed as one batch.
void IncluirEImprimirBoletosNotas(QTextEdit* Log);

}  // namespace korva::impressao::plugboleto
