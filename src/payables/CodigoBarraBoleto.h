#pragma once

#include "src/payables/RecusaModalidade.h"

#include <QString>

#include <optional>

// The boleto entry of a paying bank's tab: the 44-digit bar code or the
// 47-digit typeable line, with the general and field check digits.
namespace korva::titulo_pagar {

// Item index of a tab's " Tipo Lay-Out " group; also the TIPO of the layout rows.
enum class LeiauteBoleto { CodigoBarra = 0, LinhaDigitavel = 1 };

// The bar code of a typeable line: line 1-3, 4, 33, 34-47, 5-9, 11-20, 22-31.
// A line shorter than 47 gives the positions it has.
QString ConverteLinhaDigitavelCodigoBarra(const QString& linha);

// Whether the paying bank checks the boleto text of this modality on leaving
// the edit; bank 237 by its layout ("CNAB 240" or the older one).
bool ModalidadeValidaBoleto(int bancoPagador, bool bradescoCnab240, const QString& modalidade);

// The refusal of a wrong text in the entry of this layout.
RecusaModalidade RecusaTextoBoleto(LeiauteBoleto leiaute);

// The check of the text on leaving the edit, for a validated modality. A
// non-digit, or a text too short to hold its check digits, is refused with
// the same message as a wrong digit.
TalvezRecusa VerificaTextoBoleto(const QString& texto, LeiauteBoleto leiaute);

// The whole exit check: nothing for an empty text or a modality the bank does
// not validate.
TalvezRecusa VerificaSaidaBoleto(int bancoPagador, bool bradescoCnab240, const QString& modalidade,
                                 const QString& texto, LeiauteBoleto leiaute);

// What a complete boleto text that passes its check digits stands for: its
// bar code and, typed as a line, the line itself (empty when typed as a bar
// code). Nothing for a text that is incomplete or wrong.
struct BoletoDigitado {
    QString codigoBarra;
    QString linhaDigitavel;
};
std::optional<BoletoDigitado> BoletoCompleto(const QString& texto, LeiauteBoleto leiaute);

}  // namespace korva::titulo_pagar
