#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// A payment by the company's own cheques split into several: the value of
// each cheque typed in the write-off dialog, how many cheques that makes and
// the check that they add up to the payment. Rules only; the rows live in
// korva_fin.temp_pag_cheques (ChequesProprios).
namespace korva::pagamento {

inline const char* const kInformeValorCheque = "Atenção! Informe o valor do cheque!";
inline const char* const kValorChequeMaior =
    "O valor do(s) cheque(s) é maior que o total do(s) título(s), favor verificar!";
inline const char* const kInformeVencimentoPre = "Atenção! Informe a Data de vencimento do Cheque pré!";
inline const char* const kVencimentoPreNaoInformado = "Atenção! Data de vencimento do Cheque Pré não informada!";

// The typed value: the "." go, the comma is the decimal mark, two decimals
// (halves away from zero). None for a text that is no number and for 0 or
// less, which would split into nothing.
std::optional<platform::Decimal> LeValorCheque(const QString& texto);

enum class DecisaoCheques {
    UmCheque,    // value = total: the header is the one cheque
    Rateio,      // value below the total: several cheques
    ValorMaior,  // refused
};
DecisaoCheques DecideCheques(const platform::Decimal& total, const platform::Decimal& valor);

struct ChequeRateado {
    int id = 0;  // 1..N; the last cheque written (id 1) carries the remainder
    platform::Decimal valor;
    QString documento;
};

// The cheques of a split, in the order they are written (id N first). The
// first gets the document's number, each next one the number after it; a
// document that is no whole number (or 0) goes unchanged on every cheque.
std::vector<ChequeRateado> RateiaCheques(const platform::Decimal& total, const platform::Decimal& valor,
                                         const QString& documento);

// The sum of the cheques against the payment, in exact cents.
bool SomaChequesConfere(const platform::Decimal& total, const platform::Decimal& soma);
QString MensagemSomaCheques(const platform::Decimal& soma, const QString& textoTotal);

}  // namespace korva::pagamento
