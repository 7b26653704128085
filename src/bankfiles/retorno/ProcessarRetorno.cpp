/*
 * Ties the window's entry points to the readers of the bank layouts: every function passes the
 * window and one reader function to ProcessaRetorno and keeps no state or logic of its own. The
 * caller picks the layout by the function it calls; nothing here looks at the file.
 */
#include "src/bankfiles/retorno/ProcessarRetorno.h"

#include "src/bankfiles/retorno/LeituraRetorno.h"
#include "src/bankfiles/retorno/RetornoBradescoPagFor.h"
#include "src/bankfiles/retorno/RetornoCNAB240.h"
#include "src/bankfiles/retorno/RetornoHSBC.h"
#include "src/bankfiles/retorno/RetornoItau.h"
#include "src/bankfiles/retorno/RetornoReal.h"
#include "src/bankfiles/retorno/RetornoSafra.h"
#include "src/bankfiles/retorno/RetornoSantander.h"
#include "src/bankfiles/retorno/RetornoUnibanco.h"

namespace korva::retorno {

void ProcessarRetornoCNAB240(TF_Processar_Retorno*& FormRetorno) { ProcessaRetorno(FormRetorno, LeRetornoCNAB240); }

// Banco do Brasil sends the generic CNAB 240 return.
void ProcessarRetornoBrasil(TF_Processar_Retorno*& FormRetorno) { ProcessaRetorno(FormRetorno, LeRetornoCNAB240); }

// Unlike the generic reader, this one gives the file check a bank code, "237".
void ProcessarRetornoBradescoCNAB240(TF_Processar_Retorno*& FormRetorno)
{
    ProcessaRetorno(FormRetorno, LeRetornoBradescoCNAB240);
}

void ProcessarRetornoReal(TF_Processar_Retorno*& FormRetorno) { ProcessaRetorno(FormRetorno, LeRetornoReal); }

void ProcessarRetornoItau(TF_Processar_Retorno*& FormRetorno) { ProcessaRetorno(FormRetorno, LeRetornoItau); }

void ProcessarRetornoSantander(TF_Processar_Retorno*& FormRetorno)
{
    ProcessaRetorno(FormRetorno, LeRetornoSantander);
}

void ProcessarRetornoHSBC(TF_Processar_Retorno*& FormRetorno) { ProcessaRetorno(FormRetorno, LeRetornoHSBC); }

// Reads the 500-position PagFor layout, not CNAB 240. A CNAB 240 file of bank 237 begins with "2"
// where a PagFor header has "0", so it is refused here.
void ProcessarRetornoBradesco(TF_Processar_Retorno*& FormRetorno)
{
    ProcessaRetorno(FormRetorno, LeRetornoBradescoPagFor);
}

void ProcessarRetornoUnibanco(TF_Processar_Retorno*& FormRetorno)
{
    ProcessaRetorno(FormRetorno, LeRetornoUnibanco);
}

void ProcessarRetornoSafra(TF_Processar_Retorno*& FormRetorno) { ProcessaRetorno(FormRetorno, LeRetornoSafra); }

}  // namespace korva::retorno
