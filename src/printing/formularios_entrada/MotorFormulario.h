#pragma once

#include "src/printing/formularios_entrada/LayoutFormulario.h"

#include <QString>

namespace korva::host {
class InvoiceListForm;
}
namespace platform::dotmatrix {
class TRDprint;
}

namespace korva::formularios_entrada {

// Prints one incoming invoice on a form, on the caller's printer component.
//
// The run opens one job and ends it on every exit: a completed form is sent
// (Fechar) and the invoice marked as printed once it went out; a run that
// stops (the line limit, a refused set-up, an error) drops its job; a key
// without a header row on this form says so and sends nothing. An invoice of
// a company the form hands to another form prints there, and the call then
// ends in the silent abort. `AOwner` is the calling invoice list, which the
// client forms read; nullptr when the caller is no list.
void ImprimeNotaEntrada(const Formulario& formulario, korva::host::InvoiceListForm* AOwner,
                        platform::dotmatrix::TRDprint& Impressora, double SequencialNotaEntrada);

// What the runs show.
QString MensagemLimiteItens();
QString MensagemNotaNaoEncontrada();
QString MensagemSemCabecalho(const Formulario& formulario);
QString MensagemSemListaDeNotas();

}  // namespace korva::formularios_entrada
