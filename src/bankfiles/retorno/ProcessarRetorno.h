#pragma once

namespace korva::host {
class TF_Processar_Retorno;
}

// The bank return readers: each reads the payment return file named in the
// host's return window into the window's result rows. A file of another
// layout or bank is refused with a warning; a file that cannot be read whole
// raises; in both cases the window keeps what it had.
namespace korva::retorno {

using host::TF_Processar_Retorno;

void ProcessarRetornoCNAB240(TF_Processar_Retorno*& FormRetorno);
void ProcessarRetornoBrasil(TF_Processar_Retorno*& FormRetorno);
void ProcessarRetornoBradescoCNAB240(TF_Processar_Retorno*& FormRetorno);
void ProcessarRetornoReal(TF_Processar_Retorno*& FormRetorno);
void ProcessarRetornoItau(TF_Processar_Retorno*& FormRetorno);
void ProcessarRetornoSantander(TF_Processar_Retorno*& FormRetorno);
void ProcessarRetornoHSBC(TF_Processar_Retorno*& FormRetorno);
void ProcessarRetornoBradesco(TF_Processar_Retorno*& FormRetorno);
void ProcessarRetornoUnibanco(TF_Processar_Retorno*& FormRetorno);
void ProcessarRetornoSafra(TF_Processar_Retorno*& FormRetorno);

}  // namespace korva::retorno
