#pragma once

#include <QString>

#include <span>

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
// The numbering customers' forms: the invoice gets its number at its first print.
void ImprimeNotaEntradaLurdane(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                               double SequencialNotaEntrada);
void ImprimeNotaEntradaLurdaneNovo(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                                   double SequencialNotaEntrada);
void ImprimeNotaEntradaPelvaro(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                               double SequencialNotaEntrada);

// The print routines by the name of the entry point each stands behind: the
// names the configuration (KORVA.CONFIG_KORVA.IMPRIME_NOTA_ENTRADA) may give
// the incoming-invoice lists. A typed table, not a look-up of the library's
// symbols: a name is found only when it is one of these entry points.
using RotinaImpressaoNota = void (*)(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                                     double SequencialNotaEntrada);
struct RotinaExportada {
    const char* exportacao;
    RotinaImpressaoNota rotina;
};
std::span<const RotinaExportada> RotinasExportadas();
// nullptr when no entry point has that exact name.
RotinaImpressaoNota RotinaDaExportacao(const QString& nome);

}  // namespace korva::formularios_entrada
