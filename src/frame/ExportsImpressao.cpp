// Entry points of the financial library that print boletos and duplicates:
// each passes the host's objects unchanged to its printer.
#include "host/host_api.h"
#include "src/finance/boleto_duplicata/DuplicataHollivar.h"
#include "src/finance/boleto_duplicata/DuplicataLurdane.h"
#include "src/finance/boleto_duplicata/ImpressaoBoleto.h"
#include "src/frame/Export.h"

#include <type_traits>

using platform::db::DataSet;
using platform::dotmatrix::TRDprint;

// The exported name is the lookup key: extern "C" keeps it unmangled, so renaming the function
// still compiles but the host's dlsym no longer finds it. Both arguments are references, so the
// caller must supply live objects.
KORVA_EXPORT void ex_impressao_boleto_meskol(DataSet& Titulos, TRDprint& Impressora)
{
    korva::ImprimeBoletoMeskol(Titulos, Impressora);
}

KORVA_EXPORT void ex_imprime_boletos_nota_saida_banco_do_brasil(DataSet& Titulos, TRDprint& Impressora)
{
    korva::ImprimeBoletosNotaSaidaBancoDoBrasil(Titulos, Impressora);
}

KORVA_EXPORT void ex_imprime_boletos_nota_saida_bradesco(DataSet& Titulos, TRDprint& Impressora)
{
    korva::ImprimeBoletosNotaSaidaBradesco(Titulos, Impressora);
}

KORVA_EXPORT void ex_imprime_boletos_nota_saida_credinosp(DataSet& Titulos, TRDprint& Impressora)
{
    korva::ImprimeBoletosNotaSaidaCredinosp(Titulos, Impressora);
}

KORVA_EXPORT void ex_imprime_boletos_nota_saida_real(DataSet& Titulos, TRDprint& Impressora)
{
    korva::ImprimeBoletosNotaSaidaReal(Titulos, Impressora);
}

// Duplicates take the host's form instead of a dataset and a printer, so they are called through a
// different function type from the boletos.
KORVA_EXPORT void ex_impressao_duplicata_hollivar(korva::host::DuplicatePrintForm& FormDuplicata)
{
    korva::ImprimeDuplicataHollivar(FormDuplicata);
}

KORVA_EXPORT void ex_impressao_duplicata_lurdane(korva::host::DuplicatePrintForm& FormDuplicata)
{
    korva::ImprimeDuplicataLurdane(FormDuplicata);
}

// The entry points match the signatures the host calls them through.
static_assert(std::is_same_v<decltype(&ex_impressao_boleto_meskol), korva::host::BoletoPrintFn>);
// dlsym returns an untyped address, so a mismatched parameter list would show up only at run time;
// this comparison turns it into a build error.
static_assert(std::is_same_v<decltype(&ex_impressao_duplicata_lurdane), korva::host::DuplicatePrintFn>);
