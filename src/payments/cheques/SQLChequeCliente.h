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

// A bank of the cheque window and the branch and number of its own account
// (empty when it has none).
struct BancoCheque {
    QString nome, codigoAgencia, numeroConta;
};
std::optional<BancoCheque> BancoDoCodigo(qint64 codigoBanco);

// The branch key of a bank's branch code.
std::optional<qint64> AgenciaDoBanco(qint64 codigoBanco, const QString& codigoAgencia);

// An account of the branch of a company the user may use.
struct ContaCheque {
    qint64 sequencial = 0;
    QString nome;
};
std::optional<ContaCheque> ContaDaAgencia(qint64 sequencialAgencia, const QString& numeroConta);

// The company's city; empty when there is no company.
QString CidadeDaEmpresa(qint64 codigoEmpresa);

}  // namespace korva::pagamento::cheques
