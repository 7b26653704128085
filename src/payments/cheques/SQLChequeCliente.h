#pragma once

#include "src/payments/cheques/RegrasChequeCliente.h"

#include <optional>
#include <vector>

// What the customer cheque printing reads of banks, movements and the titles
// they pay.
namespace korva::pagamento::cheques {

// The bank's cheque form; none for an unknown bank.
std::optional<LayoutChequeBanco> LayoutDoBanco(qint64 codigoBanco);

// Whether the company of the movement prints figures before the words (no
// parameter row counts as no).
bool ImprimeValorNumerico(qint64 sequencialMovimento);

// The titles a cheque pays, in the order of their numbers.
std::vector<TituloVerso> TitulosDoCheque(qint64 sequencialMovimento);

// The copy of a movement's cheque: its paid titles, or the commitment of a
// cheque without titles; none when it has neither. `valor` is the listed value.
std::optional<CopiaCheque> CopiaDoMovimento(qint64 sequencialMovimento, qint64 codigoBanco, const QString& agencia,
                                            int numeroCopia, const platform::Decimal& valor);

// The company's city; empty when there is no company.
QString CidadeDaEmpresa(qint64 codigoEmpresa);

}  // namespace korva::pagamento::cheques
