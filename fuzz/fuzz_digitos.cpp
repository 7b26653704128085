// Typeable lines and bar codes of any text: the printed-line check agrees
// with the digits-only check, and the checks refuse a non-digit only by
// their conversion error.
#include "fuzz/FuzzText.h"
#include "src/foundation/core/DigitosVerificadores.h"
#include "src/foundation/core/EConvertError.h"
#include "src/foundation/core/Texto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QString texto = TextoDosBytes(dados, tamanho);
    const QString digitos = korva::SomenteNumeros(texto);
    if (korva::ValidaLinhaDigitavelImpressa(texto) != korva::ValidaLinhaDigitavel(digitos))
        Achado("the printed line and its digits disagree", texto);
    const int dv = korva::CalculaDVCodigoBarras(texto);
    if (dv < 1 || dv > 9)
        Achado("a bar code digit out of 1..9", texto);
    for (const QString& codigo : {texto, digitos}) {
        try {
            (void)korva::ValidaCodigoBarras(codigo);
            (void)korva::ValidaLinhaDigitavel(codigo);
        } catch (const korva::EConvertError&) {
            if (codigo == digitos)
                Achado("digits refused as non-digits", codigo);
        }
    }
    return 0;
}
