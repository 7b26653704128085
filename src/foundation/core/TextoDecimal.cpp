#include "src/foundation/core/TextoDecimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace korva::detail {

namespace {

void TiraZerosDaDireita(TextoDecimal& numero)
{
    const auto fim = numero.digitos.find_last_not_of('0');
    if (fim == std::string::npos) {
        numero.digitos.clear();
        numero.expoente = 0;
        numero.negativo = false;
    } else {
        numero.digitos.erase(fim + 1);
    }
}

// Keeps the first `manter` digits, rounding on the next one.
TextoDecimal Corta(TextoDecimal numero, int manter)
{
    if (numero.Zero() || manter >= static_cast<int>(numero.digitos.size()))
        return numero;
    if (manter < 0)
        return {};
    const bool sobe = numero.digitos[static_cast<size_t>(manter)] >= '5';
    numero.digitos.erase(static_cast<size_t>(manter));
    if (sobe) {
        int i = manter - 1;
        while (i >= 0 && numero.digitos[static_cast<size_t>(i)] == '9') {
            numero.digitos[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++numero.digitos[static_cast<size_t>(i)];
        } else {
            numero.digitos.insert(numero.digitos.begin(), '1');
            ++numero.expoente;
        }
    }
    TiraZerosDaDireita(numero);
    return numero;
}

}  // namespace

TextoDecimal ParaTextoDecimal(double valor, int significativos)
{
    TextoDecimal numero;
    if (valor == 0 || !std::isfinite(valor))
        return numero;
    // Locale-free: "d.ddddde+xx".
    char buffer[64];
    const auto [fim, erro] = std::to_chars(buffer, buffer + sizeof buffer, valor,
                                           std::chars_format::scientific, significativos - 1);
    (void)erro;
    const std::string texto(buffer, fim);
    const auto e = texto.find('e');
    size_t i = 0;
    if (texto[0] == '-') {
        numero.negativo = true;
        i = 1;
    }
    for (; i < e; ++i)
        if (texto[i] != '.')
            numero.digitos += texto[i];
    numero.expoente = std::atoi(texto.c_str() + e + 1) + 1;
    TiraZerosDaDireita(numero);
    return numero;
}

TextoDecimal ArredondaCasas(TextoDecimal numero, int casas)
{
    const int manter = numero.expoente + casas;
    return Corta(std::move(numero), manter);
}

TextoDecimal ArredondaDigitos(TextoDecimal numero, int digitos)
{
    return Corta(std::move(numero), digitos);
}

}  // namespace korva::detail
