#pragma once

#include "platform/core/Decimal.h"

#include <QDate>

#include <optional>
#include <utility>
#include <vector>

// The currency helpers of the payment window, which the write-off dialogs
// use too, and the session's currency rows of the listed titles.
namespace korva::pagamento {

// The value rounded to `casas` places, an exact half to the even neighbour.
platform::Decimal Redonda(const platform::Decimal& valor, int casas);

// The currency's rate on the date (korva_fin.valor_indice); empty when unknown.
std::optional<platform::Decimal> ValorIndice(qint64 codigoIndice, const QDate& dataBase);

// The factor from the title's currency to the account's on the date: the
// title's closed exchange rate when above 0, else korva_fin.conversao_moedas;
// empty when a rate is unknown.
std::optional<platform::Decimal> ConversaoMoedas(const std::optional<platform::Decimal>& valorFechamentoCambio,
                                                 qint64 indiceTitulo, qint64 indiceConta, const QDate& dataBase);

// Title key and the currency it is settled in.
using MoedaTitulo = std::pair<qint64, qint64>;

// Writes one row per title into korva_fin.temp_moeda_liquidacao in one
// statement: a title already there takes the new currency; a key given
// twice keeps the last. The rows are the session's own and nothing is
// committed here.
void RegistraMoedas(const std::vector<MoedaTitulo>& moedas);
// One title.
void AtualizaMoeda(qint64 sequencialTitulo, qint64 moeda);
// Empties the session's rows; commits nothing.
void ExcluiMoedas();

}  // namespace korva::pagamento
