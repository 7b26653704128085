#pragma once

#include "src/printing/boleto/TituloBoleto.h"

#include <QString>

#include <optional>

// The bar code and typeable line of a boleto (FEBRABAN): bank, currency "9",
// general digit, due-date factor, value in cents and the bank's free field of
// 25 digits. The free field follows each bank's published layout; a bank
// without one is refused.
namespace korva::boleto {

struct CodigoBarra {
    QString Codigo;          // 44 digits
    QString LinhaDigitavel;  // 47 digits, the fields without separators
};

// The 25 digits of the bank's free field. Raises, in Portuguese, for a bank
// without a layout here, a nosso número that is no number or a number that
// does not fit its field.
QString CampoLivre(const TituloBoleto& titulo);
// Whether a bank (three digits or fewer, as drawn) has a free-field layout.
bool BancoComLeiaute(const QString& codigoBanco);

// "Nosso Número em branco ou Inválido (…)" for a nosso número that is empty,
// zero or holds anything but the digits 0 to 9; nothing for a good one.
std::optional<QString> RecusaNossoNumero(const QString& nossoNumero);

CodigoBarra MontaCodigoBarra(const TituloBoleto& titulo);

// The nosso número as the bank prints it: its number at the layout's widths
// (with the portfolio where the bank prints it) and its check digit, empty
// when the bank's number carries none.
struct NossoNumeroBanco {
    QString numero;
    QString digito;
};
NossoNumeroBanco NossoNumeroDoBanco(const TituloBoleto& titulo);
// What the boleto prints in its "Nosso Número" boxes: with the account's
// ImprimirDigitoBoleto 1 the bank's form with its digit ("109/00000101-7"),
// with NossoNumeroRegraPadrao 1 the bank's form alone, else as stored.
QString NossoNumeroImpresso(const TituloBoleto& titulo);

// The typeable line of a bar code, and back.
QString LinhaDigitavelDoCodigo(const QString& codigo);
QString CodigoDaLinhaDigitavel(const QString& linha);
// The line as printed: "BBBMC.CCCCD CCCCC.CCCCCD CCCCC.CCCCCD D FFFFVVVVVVVVVV".
QString LinhaFormatada(const QString& linha);

}  // namespace korva::boleto
