#pragma once

#include <QString>
#include <QStringView>

// Check digits of Brazilian bank and fiscal codes.
namespace korva {

// FEBRABAN general digit (position 5) of a 44-digit boleto bar code. A
// non-digit raises EConvertError; a text that is not 44 long is not valid.
bool ValidaCodigoBarras(QStringView CodigoBarras);
// The general digit computed: the trimmed text cut or zero-filled to 44, any
// non-digit counted as 0, position 5 left out; never raises.
int CalculaDVCodigoBarras(QStringView CodigoBarras);

// Modulo-10 digits of the three fields of a 47-digit typeable line (the
// general digit and the bar-code part are not checked). A non-digit raises
// EConvertError; a text that is not 47 long is not valid.
bool ValidaLinhaDigitavel(QStringView Linha);
// The same on the line as it is printed: its digits in their order, anything
// else (the dots and blanks between the fields) skipped; never raises.
// Allocates nothing.
bool ValidaLinhaDigitavelImpressa(QStringView Linha);

// Agency or account digit of bank 237 (at most 7 digits).
QString DigitoContaBradesco(const QString& Numero);

// Weights 2..PesoMaximo from the right, cycling; r = sum mod 11. With
// RetornaResto the result is r, else 11 - r (or "0" when r <= 1). A non-digit
// raises EConvertError.
QString Modulo11(const QString& Texto, int PesoMaximo, bool RetornaResto);

// The two check digits of a CPF (11 digits) or a CNPJ (14 digits); points,
// dashes and slashes are ignored, any other length is not valid.
bool ValidaCPF(const QString& CPF);
bool ValidaCNPJ(const QString& CNPJ);

// Modulo 10 or 11 over the digits of Numero (other characters skipped).
int CalculaDigitoModulo(const QString& Numero, int Modulo);

}  // namespace korva
