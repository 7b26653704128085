#pragma once

#include "src/printing/boleto/TituloBoleto.h"

#include <QString>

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
// without a layout here or a number that does not fit its field.
QString CampoLivre(const TituloBoleto& titulo);
// Whether a bank (three digits or fewer, as drawn) has a free-field layout.
bool BancoComLeiaute(const QString& codigoBanco);

CodigoBarra MontaCodigoBarra(const TituloBoleto& titulo);

// The typeable line of a bar code, and back.
QString LinhaDigitavelDoCodigo(const QString& codigo);
QString CodigoDaLinhaDigitavel(const QString& linha);
// The line as printed: "BBBMC.CCCCD CCCCC.CCCCCD CCCCC.CCCCCD D FFFFVVVVVVVVVV".
QString LinhaFormatada(const QString& linha);

}  // namespace korva::boleto
