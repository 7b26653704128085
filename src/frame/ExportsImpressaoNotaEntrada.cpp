// Entry points of the incoming-invoice library that print an invoice on a
// customer's pre-printed form: each passes the caller's list, printer and key
// unchanged to its routine, and whatever the routine raises, the silent abort
// included, reaches the caller.
#include "host/host_api.h"
#include "src/frame/Export.h"
#include "src/printing/formularios_entrada/RotinasImpressaoNotaEntrada.h"

#include <type_traits>

using korva::host::InvoiceListForm;
using platform::dotmatrix::TRDprint;
namespace fe = korva::formularios_entrada;

// The name must stay exactly as spelled, capitals included, because dlsym matches it
// case-sensitively and the entry points here mix two naming styles. The owner is a pointer and
// goes on without a null check, whereas the printer is a reference and must exist. The invoice key
// travels as a double, which holds whole numbers exactly up to 9007199254740992 (2^53), so a key
// such as 12345 arrives as 12345.0 with nothing lost.
KORVA_EXPORT void ex_ImpressaoNotaEntradaCorvane(InvoiceListForm* AOwner, TRDprint& Impressora, double SequencialNotaEntrada)
{
    fe::ImprimeNotaEntradaCorvane(AOwner, Impressora, SequencialNotaEntrada);
}

// No state is kept between calls: list, printer and key arrive afresh with each one, so the same
// entry point can be called for one invoice after another.
KORVA_EXPORT void ex_imprime_nota_entrada_plunet(InvoiceListForm* AOwner, TRDprint& Impressora, double SequencialNotaEntrada)
{
    fe::ImprimeNotaEntradaPlunet(AOwner, Impressora, SequencialNotaEntrada);
}

KORVA_EXPORT void ex_ImpressaoNotaEntradaGelvorin(InvoiceListForm* AOwner, TRDprint& Impressora, double SequencialNotaEntrada)
{
    fe::ImprimeNotaEntradaGelvorin(AOwner, Impressora, SequencialNotaEntrada);
}

// First of six entry points sharing the ostrel prefix. Each has its own routine and none falls
// back to this one, so a change to this call does not carry over to the variants.
KORVA_EXPORT void ex_imprime_nota_entrada_ostrel(InvoiceListForm* AOwner, TRDprint& Impressora, double SequencialNotaEntrada)
{
    fe::ImprimeNotaEntradaOstrel(AOwner, Impressora, SequencialNotaEntrada);
}

// The suffix picks the routine at lookup time: the host chooses the variant by the symbol it asks
// for, not by an argument.
KORVA_EXPORT void ex_imprime_nota_entrada_ostrel_continuo(InvoiceListForm* AOwner, TRDprint& Impressora, double SequencialNotaEntrada)
{
    fe::ImprimeNotaEntradaOstrelContinuo(AOwner, Impressora, SequencialNotaEntrada);
}

KORVA_EXPORT void ex_imprime_nota_entrada_ostrel_norvale(InvoiceListForm* AOwner, TRDprint& Impressora, double SequencialNotaEntrada)
{
    fe::ImprimeNotaEntradaOstrelNorvale(AOwner, Impressora, SequencialNotaEntrada);
}

KORVA_EXPORT void ex_imprime_nota_entrada_ostrel_passeira(InvoiceListForm* AOwner, TRDprint& Impressora, double SequencialNotaEntrada)
{
    fe::ImprimeNotaEntradaOstrelPasseira(AOwner, Impressora, SequencialNotaEntrada);
}

KORVA_EXPORT void ex_imprime_nota_entrada_ostrel_brondel(InvoiceListForm* AOwner, TRDprint& Impressora, double SequencialNotaEntrada)
{
    fe::ImprimeNotaEntradaOstrelBrondel(AOwner, Impressora, SequencialNotaEntrada);
}

// Last of the ostrel variants. Their signatures are identical, so a call crossed with a sibling's
// routine would still compile; when copying one of these functions, check the exported name
// against the routine in its body.
KORVA_EXPORT void ex_imprime_nota_entrada_ostrel_quelvora(InvoiceListForm* AOwner, TRDprint& Impressora, double SequencialNotaEntrada)
{
    fe::ImprimeNotaEntradaOstrelQuelvora(AOwner, Impressora, SequencialNotaEntrada);
}

// The capital CP is part of the symbol, so a lookup written all in lower case does not find it.
KORVA_EXPORT void ex_imprime_nota_entrada_varnocCP(InvoiceListForm* AOwner, TRDprint& Impressora, double SequencialNotaEntrada)
{
    fe::ImprimeNotaEntradaVarnocCP(AOwner, Impressora, SequencialNotaEntrada);
}

KORVA_EXPORT void ex_imprime_nota_entrada_dalmero(InvoiceListForm* AOwner, TRDprint& Impressora, double SequencialNotaEntrada)
{
    fe::ImprimeNotaEntradaDalmero(AOwner, Impressora, SequencialNotaEntrada);
}

KORVA_EXPORT void ex_imprime_nota_entrada_nurvest(InvoiceListForm* AOwner, TRDprint& Impressora, double SequencialNotaEntrada)
{
    fe::ImprimeNotaEntradaNurvest(AOwner, Impressora, SequencialNotaEntrada);
}

// Uses the capitalised naming style without underscores between words, unlike the entries on
// either side of it.
KORVA_EXPORT void ex_ImprimeNotaEntradaSelbar(InvoiceListForm* AOwner, TRDprint& Impressora, double SequencialNotaEntrada)
{
    fe::ImprimeNotaEntradaSelbar(AOwner, Impressora, SequencialNotaEntrada);
}

KORVA_EXPORT void ex_imprime_nota_entrada_tovrin(InvoiceListForm* AOwner, TRDprint& Impressora, double SequencialNotaEntrada)
{
    fe::ImprimeNotaEntradaTovrin(AOwner, Impressora, SequencialNotaEntrada);
}

KORVA_EXPORT void ex_imprime_nota_entrada_quimel(InvoiceListForm* AOwner, TRDprint& Impressora, double SequencialNotaEntrada)
{
    fe::ImprimeNotaEntradaQuimel(AOwner, Impressora, SequencialNotaEntrada);
}

// This entry and ex_ImprimeNotaEntradaLurdaneNovo are exported side by side and lead to different
// routines; neither replaces the other, and a host that asks for this name keeps getting this
// routine.
KORVA_EXPORT void ex_imprime_nota_entrada_lurdane(InvoiceListForm* AOwner, TRDprint& Impressora, double SequencialNotaEntrada)
{
    fe::ImprimeNotaEntradaLurdane(AOwner, Impressora, SequencialNotaEntrada);
}

KORVA_EXPORT void ex_ImprimeNotaEntradaLurdaneNovo(InvoiceListForm* AOwner, TRDprint& Impressora, double SequencialNotaEntrada)
{
    fe::ImprimeNotaEntradaLurdaneNovo(AOwner, Impressora, SequencialNotaEntrada);
}

// A new form follows the same pattern: an exported function with these three parameters, a single
// forwarding call, and its own line among the assertions below.
KORVA_EXPORT void ex_imprime_nota_entrada_pelvaro(InvoiceListForm* AOwner, TRDprint& Impressora, double SequencialNotaEntrada)
{
    fe::ImprimeNotaEntradaPelvaro(AOwner, Impressora, SequencialNotaEntrada);
}

// The entry points match the signature the host calls them through.
static_assert(std::is_same_v<decltype(&ex_ImpressaoNotaEntradaCorvane), korva::host::InvoicePrintFn>);
// is_same_v demands an exact match, so even changing the key from double to float, or adding const
// to the list pointer, stops the build.
static_assert(std::is_same_v<decltype(&ex_imprime_nota_entrada_plunet), korva::host::InvoicePrintFn>);
static_assert(std::is_same_v<decltype(&ex_ImpressaoNotaEntradaGelvorin), korva::host::InvoicePrintFn>);
static_assert(std::is_same_v<decltype(&ex_imprime_nota_entrada_ostrel), korva::host::InvoicePrintFn>);
static_assert(std::is_same_v<decltype(&ex_imprime_nota_entrada_ostrel_continuo), korva::host::InvoicePrintFn>);
static_assert(std::is_same_v<decltype(&ex_imprime_nota_entrada_ostrel_norvale), korva::host::InvoicePrintFn>);
static_assert(std::is_same_v<decltype(&ex_imprime_nota_entrada_ostrel_passeira), korva::host::InvoicePrintFn>);
static_assert(std::is_same_v<decltype(&ex_imprime_nota_entrada_ostrel_brondel), korva::host::InvoicePrintFn>);
static_assert(std::is_same_v<decltype(&ex_imprime_nota_entrada_ostrel_quelvora), korva::host::InvoicePrintFn>);
static_assert(std::is_same_v<decltype(&ex_imprime_nota_entrada_varnocCP), korva::host::InvoicePrintFn>);
static_assert(std::is_same_v<decltype(&ex_imprime_nota_entrada_dalmero), korva::host::InvoicePrintFn>);
static_assert(std::is_same_v<decltype(&ex_imprime_nota_entrada_nurvest), korva::host::InvoicePrintFn>);
static_assert(std::is_same_v<decltype(&ex_ImprimeNotaEntradaSelbar), korva::host::InvoicePrintFn>);
static_assert(std::is_same_v<decltype(&ex_imprime_nota_entrada_tovrin), korva::host::InvoicePrintFn>);
static_assert(std::is_same_v<decltype(&ex_imprime_nota_entrada_quimel), korva::host::InvoicePrintFn>);
static_assert(std::is_same_v<decltype(&ex_imprime_nota_entrada_lurdane), korva::host::InvoicePrintFn>);
static_assert(std::is_same_v<decltype(&ex_ImprimeNotaEntradaLurdaneNovo), korva::host::InvoicePrintFn>);
// All eighteen entry points have an assertion of their own. They compare types only, so they prove
// that the host can make the call, not which routine it reaches.
static_assert(std::is_same_v<decltype(&ex_imprime_nota_entrada_pelvaro), korva::host::InvoicePrintFn>);
// The lists reach the same routines by name through the typed table; both are built from one list.
static_assert(std::is_same_v<fe::RotinaImpressaoNota, korva::host::InvoicePrintFn>);
