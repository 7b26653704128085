// Bank return entry points of the financial library: each hands the host's
// return window variable, unchanged, to its reader.
#include "host/host_api.h"
#include "src/bankfiles/retorno/ProcessarRetorno.h"
#include "src/frame/Export.h"

using korva::host::TF_Processar_Retorno;
namespace retorno = korva::retorno;

// The host passes the address of its window variable, so the code reads through one level of
// pointer and hands the reader the window itself. FormRetorno must therefore point to a live
// variable, since it is dereferenced at once; the variable keeps its value.
KORVA_EXPORT void ex_processar_retorno_bradesco(TF_Processar_Retorno** FormRetorno)
{
    retorno::ProcessarRetornoBradesco(*FormRetorno);
}

// Bradesco has two entry points because the layout is chosen by the export the host calls; nothing
// here looks at the window to tell them apart.
KORVA_EXPORT void ex_processar_retorno_bradescocnab240(TF_Processar_Retorno** FormRetorno)
{
    retorno::ProcessarRetornoBradescoCNAB240(*FormRetorno);
}

// Tied to the layout alone, with a reader of its own rather than the Bradesco one above.
KORVA_EXPORT void ex_processar_retorno_cnab240(TF_Processar_Retorno** FormRetorno)
{
    retorno::ProcessarRetornoCNAB240(*FormRetorno);
}

KORVA_EXPORT void ex_processar_retorno_brasil(TF_Processar_Retorno** FormRetorno)
{
    retorno::ProcessarRetornoBrasil(*FormRetorno);
}

KORVA_EXPORT void ex_processar_retorno_hsbc(TF_Processar_Retorno** FormRetorno)
{
    retorno::ProcessarRetornoHSBC(*FormRetorno);
}

KORVA_EXPORT void ex_processar_retorno_itau(TF_Processar_Retorno** FormRetorno)
{
    retorno::ProcessarRetornoItau(*FormRetorno);
}

KORVA_EXPORT void ex_processar_retorno_real(TF_Processar_Retorno** FormRetorno)
{
    retorno::ProcessarRetornoReal(*FormRetorno);
}

KORVA_EXPORT void ex_processar_retorno_unibanco(TF_Processar_Retorno** FormRetorno)
{
    retorno::ProcessarRetornoUnibanco(*FormRetorno);
}

KORVA_EXPORT void ex_processar_retorno_santander(TF_Processar_Retorno** FormRetorno)
{
    retorno::ProcessarRetornoSantander(*FormRetorno);
}

KORVA_EXPORT void ex_processar_retorno_safra(TF_Processar_Retorno** FormRetorno)
{
    retorno::ProcessarRetornoSafra(*FormRetorno);
}
