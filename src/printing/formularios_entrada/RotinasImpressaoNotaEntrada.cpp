/*
 * Prints an incoming invoice on a customer's pre-printed form by pairing that form's description
 * with one shared engine, ImprimeNotaEntrada, and finds the right routine from a name. Each
 * wrapper fixes a single form and hands the list, the printer and the key through unchanged, so
 * the wrappers hold no layout and no state. A caller either calls a wrapper directly or gives
 * RotinaDaExportacao a name and calls the pointer it returns. That search and RotinasExportadas
 * read the same constant table, so every name that is listed can also be found.
 */
#include "src/printing/formularios_entrada/RotinasImpressaoNotaEntrada.h"

#include "src/printing/formularios_entrada/FormulariosClientes.h"
#include "src/printing/formularios_entrada/MotorFormulario.h"

namespace korva::formularios_entrada {

// The arguments reach the engine as they came: no wrapper tests AOwner, which may be nullptr, or
// the key. The key travels as a double, which holds whole numbers exactly up to 9007199254740992
// (2 to the 53rd); above that, two neighbouring keys could become the same value.
void ImprimeNotaEntradaCorvane(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                               double SequencialNotaEntrada)
{
    // The form is fixed here in code, not read from the configuration. A further form needs its
    // own wrapper, a declaration in the header and, if it is to be found by name, a row in
    // kRotinas.
    ImprimeNotaEntrada(FormularioCorvane(), AOwner, Impressora, SequencialNotaEntrada);
}

void ImprimeNotaEntradaPlunet(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                              double SequencialNotaEntrada)
{
    ImprimeNotaEntrada(FormularioPlunet(), AOwner, Impressora, SequencialNotaEntrada);
}

void ImprimeNotaEntradaGelvorin(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                                double SequencialNotaEntrada)
{
    ImprimeNotaEntrada(FormularioGelvorin(), AOwner, Impressora, SequencialNotaEntrada);
}

// The six Ostrel routines differ only in the form they pass. This one is no fallback for the other
// five: a variant name that is not in the table gives nullptr, not this form.
void ImprimeNotaEntradaOstrel(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                              double SequencialNotaEntrada)
{
    ImprimeNotaEntrada(FormularioOstrel(), AOwner, Impressora, SequencialNotaEntrada);
}

void ImprimeNotaEntradaOstrelContinuo(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                                      double SequencialNotaEntrada)
{
    ImprimeNotaEntrada(FormularioOstrelContinuo(), AOwner, Impressora, SequencialNotaEntrada);
}

void ImprimeNotaEntradaOstrelNorvale(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                                     double SequencialNotaEntrada)
{
    ImprimeNotaEntrada(FormularioOstrelNorvale(), AOwner, Impressora, SequencialNotaEntrada);
}

void ImprimeNotaEntradaOstrelPasseira(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                                      double SequencialNotaEntrada)
{
    ImprimeNotaEntrada(FormularioOstrelPasseira(), AOwner, Impressora, SequencialNotaEntrada);
}

void ImprimeNotaEntradaOstrelBrondel(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                                     double SequencialNotaEntrada)
{
    ImprimeNotaEntrada(FormularioOstrelBrondel(), AOwner, Impressora, SequencialNotaEntrada);
}

void ImprimeNotaEntradaOstrelQuelvora(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                                      double SequencialNotaEntrada)
{
    ImprimeNotaEntrada(FormularioOstrelQuelvora(), AOwner, Impressora, SequencialNotaEntrada);
}

void ImprimeNotaEntradaVarnocCP(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                                double SequencialNotaEntrada)
{
    ImprimeNotaEntrada(FormularioVarnocCP(), AOwner, Impressora, SequencialNotaEntrada);
}

void ImprimeNotaEntradaDalmero(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                               double SequencialNotaEntrada)
{
    ImprimeNotaEntrada(FormularioDalmero(), AOwner, Impressora, SequencialNotaEntrada);
}

void ImprimeNotaEntradaNurvest(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                               double SequencialNotaEntrada)
{
    ImprimeNotaEntrada(FormularioNurvest(), AOwner, Impressora, SequencialNotaEntrada);
}

void ImprimeNotaEntradaSelbar(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                              double SequencialNotaEntrada)
{
    ImprimeNotaEntrada(FormularioSelbar(), AOwner, Impressora, SequencialNotaEntrada);
}

void ImprimeNotaEntradaTovrin(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                              double SequencialNotaEntrada)
{
    ImprimeNotaEntrada(FormularioTovrin(), AOwner, Impressora, SequencialNotaEntrada);
}

void ImprimeNotaEntradaQuimel(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                              double SequencialNotaEntrada)
{
    ImprimeNotaEntrada(FormularioQuimel(), AOwner, Impressora, SequencialNotaEntrada);
}

// Has no row in kRotinas, so RotinaDaExportacao cannot return it whatever name it is given. Code
// that wants this form must call the function itself.
void ImprimeNotaEntradaBrevan(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                              double SequencialNotaEntrada)
{
    ImprimeNotaEntrada(FormularioBrevan(), AOwner, Impressora, SequencialNotaEntrada);
}

// Follows the same path as the other wrappers. Nothing about the invoice's number is done at this
// level, so that behaviour has to be looked for in the form and the engine.
void ImprimeNotaEntradaLurdane(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                               double SequencialNotaEntrada)
{
    ImprimeNotaEntrada(FormularioLurdane(), AOwner, Impressora, SequencialNotaEntrada);
}

void ImprimeNotaEntradaLurdaneNovo(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                                   double SequencialNotaEntrada)
{
    ImprimeNotaEntrada(FormularioLurdaneNovo(), AOwner, Impressora, SequencialNotaEntrada);
}

void ImprimeNotaEntradaPelvaro(korva::host::InvoiceListForm* AOwner, platform::dotmatrix::TRDprint& Impressora,
                               double SequencialNotaEntrada)
{
    ImprimeNotaEntrada(FormularioPelvaro(), AOwner, Impressora, SequencialNotaEntrada);
}

namespace {

// The names are a contract with whoever looks them up, and they follow no single pattern: some are
// in mixed case, some use underscores. Keep each one character for character, since a respelled
// name is no longer found. The compiler checks that each routine has the RotinaImpressaoNota
// signature, but not that a name stands beside the right routine.
constexpr RotinaExportada kRotinas[] = {
    {"ex_ImpressaoNotaEntradaCorvane", &ImprimeNotaEntradaCorvane},
    {"ex_imprime_nota_entrada_plunet", &ImprimeNotaEntradaPlunet},
    {"ex_ImpressaoNotaEntradaGelvorin", &ImprimeNotaEntradaGelvorin},
    {"ex_imprime_nota_entrada_lurdane", &ImprimeNotaEntradaLurdane},
    {"ex_ImprimeNotaEntradaLurdaneNovo", &ImprimeNotaEntradaLurdaneNovo},
    {"ex_imprime_nota_entrada_ostrel", &ImprimeNotaEntradaOstrel},
    {"ex_imprime_nota_entrada_ostrel_continuo", &ImprimeNotaEntradaOstrelContinuo},
    {"ex_imprime_nota_entrada_ostrel_norvale", &ImprimeNotaEntradaOstrelNorvale},
    {"ex_imprime_nota_entrada_ostrel_passeira", &ImprimeNotaEntradaOstrelPasseira},
    {"ex_imprime_nota_entrada_ostrel_brondel", &ImprimeNotaEntradaOstrelBrondel},
    {"ex_imprime_nota_entrada_ostrel_quelvora", &ImprimeNotaEntradaOstrelQuelvora},
    {"ex_imprime_nota_entrada_varnocCP", &ImprimeNotaEntradaVarnocCP},
    {"ex_imprime_nota_entrada_dalmero", &ImprimeNotaEntradaDalmero},
    {"ex_imprime_nota_entrada_nurvest", &ImprimeNotaEntradaNurvest},
    {"ex_ImprimeNotaEntradaSelbar", &ImprimeNotaEntradaSelbar},
    {"ex_imprime_nota_entrada_tovrin", &ImprimeNotaEntradaTovrin},
    {"ex_imprime_nota_entrada_quimel", &ImprimeNotaEntradaQuimel},
    {"ex_imprime_nota_entrada_pelvaro", &ImprimeNotaEntradaPelvaro},
};

}  // namespace

// The span only points at kRotinas and copies nothing. The table has static storage, so the span
// stays valid for the whole run.
std::span<const RotinaExportada> RotinasExportadas() { return kRotinas; }

// Compares whole names, case included. "ex_imprime_nota_entrada_varnocCP" matches the twelfth row
// and returns ImprimeNotaEntradaVarnocCP; the same name ending in "cp" passes all the rows and
// returns nullptr.
RotinaImpressaoNota RotinaDaExportacao(const QString& nome)
{
    // The first equal name wins, so a duplicate further down would never be reached. Comparing
    // whole strings also keeps "ex_imprime_nota_entrada_ostrel" apart from the longer names that
    // begin with it.
    for (const RotinaExportada& r : kRotinas)
        if (nome == QLatin1String(r.exportacao))
            return r.rotina;
    // An empty name ends here too, as no row has one. The caller must test the result before
    // calling it, because calling a null function pointer is undefined behaviour.
    return nullptr;
}

}  // namespace korva::formularios_entrada
