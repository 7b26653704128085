#pragma once

#include <QString>

#include <cstdint>

namespace platform::db {
class Field;
}

// Exact amounts for the remittance files: the database's NUMERIC text is read
// as a decimal (never as a binary float), so that an amount becomes whole
// cents exactly once.
namespace korva::remessa {

class ValorDecimal {
public:
    ValorDecimal() = default;
    static ValorDecimal Inteiro(std::int64_t valor) { return ValorDecimal(valor, 0); }
    static ValorDecimal Centavos(std::int64_t centavos) { return ValorDecimal(centavos, 2); }
    // "1234.5", "-0.25", "7"; an empty text is 0. Anything else raises
    // EConvertError.
    static ValorDecimal DeTexto(const QString& texto);
    // The field's exact value; a null field is 0.
    static ValorDecimal DeCampo(const platform::db::Field& campo);

    ValorDecimal operator+(const ValorDecimal& outro) const;
    ValorDecimal operator-(const ValorDecimal& outro) const;
    ValorDecimal operator*(const ValorDecimal& outro) const;
    ValorDecimal operator*(std::int64_t fator) const { return *this * Inteiro(fator); }
    // Exact division by a whole number, kept to Casas decimals (rounded half
    // away from zero).
    ValorDecimal DivididoPor(std::int64_t divisor, int casas) const;

    bool Zero() const { return mantissa_ == 0; }
    bool Positivo() const { return mantissa_ > 0; }
    bool operator==(const ValorDecimal& outro) const { return Compara(outro) == 0; }
    bool operator<(const ValorDecimal& outro) const { return Compara(outro) < 0; }

    // Whole cents, half away from zero (the rounding of a "0.00" mask).
    std::int64_t EmCentavos() const;
    double ComoDouble() const;

private:
    ValorDecimal(__int128 mantissa, int casas) : mantissa_(mantissa), casas_(casas) {}
    int Compara(const ValorDecimal& outro) const;
    static __int128 Escala(__int128 mantissa, int casas);

    __int128 mantissa_ = 0;  // value = mantissa / 10^casas
    int casas_ = 0;
};

// Cents written as a "000…0" mask of Largura digits: "0000012345"; a negative
// amount gets its "-" in front, as the mask gives it, and so a longer field.
QString FormataCentavos(std::int64_t centavos, int largura);

// Integer division rounded half to even (for ratios written as whole numbers).
std::int64_t DivideArredondandoParaPar(std::int64_t dividendo, std::int64_t divisor);

}  // namespace korva::remessa
