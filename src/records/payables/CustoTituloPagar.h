#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/UpdateSQL.h"

#include <QString>

namespace platform::db {
class Transaction;
}

// The cost distribution of a title payable (korva_fin.custo_titulo_pagar):
// its value spread over commitments, cost objects and accounts. The rows
// belong to their title; the invoice's routine
// (pkg_nota_entrada_custo.gera_custo_titulo_pagar) rebuilds them on the server.
namespace korva::registros::pagar {

// The statements of the cached dataset whose fields carry the columns' names;
// an empty value is written as 0.
void PreparaAtualizacaoCusto(platform::db::UpdateSQL& atualizacao, const QString& marcador);

// Every cost row of the title goes.
void ExcluiCustos(platform::db::Transaction& transacao, qint64 titulo);

// The rows of `origem` copied to the instalment `parcela`, the difference
// between their sum and `valor` going to the largest row (so the smallest
// never turn negative first); nothing when the instalment has rows already.
void CopiaCustosParaParcela(platform::db::Transaction& transacao, qint64 origem, qint64 parcela,
                            const platform::Decimal& valor);

// A title made straight from an invoice gets one cost row from the first of
// the invoice's delivered purchase orders that carries a commitment, under
// the company's cost object: the order's share of the invoice (in the
// invoice's currency at its issue date) of the title's value, in cents.
void InsereCustoDasOrdensDaNota(platform::db::Transaction& transacao, qint64 titulo);

}  // namespace korva::registros::pagar
