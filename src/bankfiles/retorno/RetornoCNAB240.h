#pragma once

#include "src/bankfiles/retorno/LeituraRetorno.h"

namespace korva::retorno {

// FEBRABAN CNAB 240 return of any bank (also Banco do Brasil's): segments A,
// J (not J-52), O and N; "00" paid, "BD" scheduled.
ResultadoLeitura LeRetornoCNAB240(ContextoLeitura& contexto);

// The same for bank 237, whose matching numbers are read as numbers and whose
// J-52 is recognised by positions 18-19 alone.
ResultadoLeitura LeRetornoBradescoCNAB240(ContextoLeitura& contexto);

// Both readers read the file's bytes without decoding it. These read its
// decoded text instead, and give the same rows and messages.
ResultadoLeitura LeRetornoCNAB240PeloTexto(ContextoLeitura& contexto);
ResultadoLeitura LeRetornoBradescoCNAB240PeloTexto(ContextoLeitura& contexto);

}  // namespace korva::retorno
