#pragma once

#include "platform/core/Decimal.h"

#include <QtGlobal>

#include <optional>

namespace platform::db {
class Transaction;
}

// A title of a settlement transaction as the title dialog leaves it: one row
// of korva_fin.transacao_titulo_receber, its values and the ledger accounts
// (codes of korva_fis.conta_contabil) of its surcharges and discounts.
namespace korva::registros::liquidacao {

struct TituloTransacao {
    qint64 id = 0;  // id_transacao_titulo_receber
    platform::Decimal valorBruto, valorLiquido, acrescimo1, acrescimo2, desconto1, desconto2;
    std::optional<qint64> contaAcrescimo1, contaAcrescimo2, contaDesconto1, contaDesconto2;
};

// Rewrites the row's values and accounts; a row no longer stored raises and
// writes nothing.
void GravaTituloTransacao(platform::db::Transaction& transacao, const TituloTransacao& titulo);

// Takes the title out of its transaction; a row no longer stored raises.
void ExcluiTituloTransacao(platform::db::Transaction& transacao, qint64 id);

}  // namespace korva::registros::liquidacao
