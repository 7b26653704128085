#pragma once

#include "src/payables/api/TitulosPagarDaNota.h"

#include <QVariant>

// The titles-payable windows as the incoming-invoice windows use them: a
// title of the invoice looked up, changed, or made by hand. The invoice
// window is registered (RegistraJanelaNota) around these calls; the other
// subsystems reach them through TitulosPagarDaNota.
namespace korva::titulo_pagar {

// The user may see the title in the titles list.
bool TituloVisivelNaLista(const QVariant& sequencialTitulo);
// Makes the title and returns its key; saved at once only with a value above 0.
QVariant IncluiTituloManualDaNota(const TituloManualDaNota& titulo);
// Opens the title's detail window to change it, the invoice's title kept
// read-only where the invoice is closed; false when the user may not see it.
bool AlteraTituloDaNota(const QVariant& sequencialTitulo, bool notaFechada);

}  // namespace korva::titulo_pagar
