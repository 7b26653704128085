#pragma once

namespace korva::host {
class InvoiceListForm;
}
namespace platform::dotmatrix {
class TRDprint;
}

// The print routines of the customers' pre-printed incoming-invoice forms,
// one per form, each behind its entry point (Brevan's only through Dalmero
// and Selbar). Arguments: the calling invoice list (nullptr when the caller
// is no list), the caller's printer component and the invoice key.
namespace korva::formularios_entrada {

void ImprimeNotaEntradaCorvane(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                               double SequencialNotaEntrada);
void ImprimeNotaEntradaPlunet(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                              double SequencialNotaEntrada);
void ImprimeNotaEntradaGelvorin(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                                double SequencialNotaEntrada);
void ImprimeNotaEntradaOstrel(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                              double SequencialNotaEntrada);
void ImprimeNotaEntradaOstrelContinuo(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                                      double SequencialNotaEntrada);
void ImprimeNotaEntradaOstrelNorvale(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                                     double SequencialNotaEntrada);
void ImprimeNotaEntradaOstrelPasseira(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                                      double SequencialNotaEntrada);
void ImprimeNotaEntradaOstrelBrondel(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                                     double SequencialNotaEntrada);
void ImprimeNotaEntradaOstrelQuelvora(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                                      double SequencialNotaEntrada);
void ImprimeNotaEntradaVarnocCP(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                                double SequencialNotaEntrada);
void ImprimeNotaEntradaDalmero(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                               double SequencialNotaEntrada);
void ImprimeNotaEntradaNurvest(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                               double SequencialNotaEntrada);
void ImprimeNotaEntradaSelbar(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                              double SequencialNotaEntrada);
void ImprimeNotaEntradaTovrin(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                              double SequencialNotaEntrada);
void ImprimeNotaEntradaQuimel(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                              double SequencialNotaEntrada);
void ImprimeNotaEntradaBrevan(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                              double SequencialNotaEntrada);

}  // namespace korva::formularios_entrada
