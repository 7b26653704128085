#pragma once

#include <string>

namespace korva::detail {

// A finite double as decimal digits: value = 0.digits x 10^exponent. The
// digits carry no leading or trailing zeros; zero has no digits.
struct TextoDecimal {
    bool negativo = false;
    std::string digitos;
    int expoente = 0;

    bool Zero() const { return digitos.empty(); }
};

// The value written with at most `significativos` significant digits (round
// to nearest, as printf does on the exact binary value).
TextoDecimal ParaTextoDecimal(double valor, int significativos = 15);

// Rounds the decimal text half away from zero, keeping `casas` decimals or
// `digitos` significant digits.
TextoDecimal ArredondaCasas(TextoDecimal numero, int casas);
TextoDecimal ArredondaDigitos(TextoDecimal numero, int digitos);

}  // namespace korva::detail
