/*
 * Fixes how tax numbers, amounts and integers become text for the printed forms. FormataCNPJ and
 * FormataCPF return the masked text and also write it back into their argument, so the tests hand
 * them copies.
 */
#include "src/finance/boleto_duplicata/FormatacaoImpressao.h"

#include "src/foundation/core/EConvertError.h"

#include <gtest/gtest.h>

namespace korva {
namespace {

TEST(FormatacaoImpressao, TaxNumbersAreReadAsNumbersAndMasked)
{
    struct Caso {
        QString texto;
        bool cnpj;
        QString esperado;
    };
    // The digits are filled with zeros on the left up to the full length, 14 for a CNPJ and 11 for
    // a CPF. So "0009" is the number 9 and becomes 000.000.000-09, and a CNPJ of 13 digits gains
    // one zero.
    const Caso casos[] = {
        {"11.222.333/0001-81", true, "11.222.333/0001-81"},
        {"1222333000181", true, "01.222.333/0001-81"},
        {"12345678909", true, "00.012.345/6789-09"},  // a company registered with 11 digits
        {"123.456.789-09", false, "123.456.789-09"},
        {"0009", false, "000.000.000-09"},
        {"0", false, "000.000.000-00"},
    };
    for (const Caso& caso : casos) {
        QString texto = caso.texto;
        const QString resultado = caso.cnpj ? FormataCNPJ(texto) : FormataCPF(texto);
        EXPECT_EQ(resultado.toStdString(), caso.esperado.toStdString()) << caso.texto.toStdString();
        EXPECT_EQ(texto, resultado) << "the text is replaced too";
    }
}

TEST(FormatacaoImpressao, ATextWithoutDigitsIsNoNumber)
{
    for (const QString& texto : {QString(), QStringLiteral("ISENTO")}) {
        QString cnpj = texto;
        QString cpf = texto;
        EXPECT_THROW(FormataCNPJ(cnpj), EConvertError);
        EXPECT_THROW(FormataCPF(cpf), EConvertError);
        // A failed conversion leaves the argument as it was.
        EXPECT_EQ(cnpj, texto);
    }
}

TEST(FormatacaoImpressao, NumbersAndCurrencyUseTheBrazilianConventions)
{
    const auto d = [](const char* texto) { return platform::Decimal::Parse(QString::fromLatin1(texto)); };
    EXPECT_EQ(ComoNumero(d("1234567.891")).toStdString(), "1.234.567,89");
    // Half a cent rounds up, so 0.005 gives 0,01.
    EXPECT_EQ(ComoNumero(d("0.005")).toStdString(), "0,01");
    EXPECT_EQ(ComoMoeda(d("12.5")).toStdString(), "R$ 12,50");
    EXPECT_EQ(ComoMoeda(d("-1234.5")).toStdString(), "-R$ 1.234,50");
    // An amount that rounds to zero loses its minus sign.
    EXPECT_EQ(ComoMoeda(d("-0.001")).toStdString(), "R$ 0,00");
    EXPECT_EQ(ComoInteiro(1000).toStdString(), "1.000");
    EXPECT_EQ(ComoInteiro(999).toStdString(), "999");
}

}  // namespace
}  // namespace korva
