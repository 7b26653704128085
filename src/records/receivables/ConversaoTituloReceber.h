#pragma once

#include "platform/db/Transaction.h"

#include <QDate>

#include <vector>

namespace korva::registros {

// A receipt by conversion (korva_fin.conversao_titulo_receber) with one item
// per origin title and one per destination title
// (korva_fin.item_conversao_receber).
struct ConversaoTituloReceber {
    QDate data;
    qint64 codigoCliente = 0;
    std::vector<qint64> origens, destinos;
};

// The only writer of the conversion header made by a window, inside the
// caller's transaction; the conversion's key (korva_fin.sq_conversao_receber).
qint64 InsereConversaoTituloReceber(platform::db::Transaction& transacao, const ConversaoTituloReceber& conversao);

// Cancels a conversion: its items and its header, inside the caller's
// transaction (the destination titles stay, as the server decides).
void ExcluiConversaoTituloReceber(platform::db::Transaction& transacao, qint64 sequencialConversao);

// The destination titles of a conversion, in key order.
std::vector<qint64> DestinosDaConversao(qint64 sequencialConversao);

}  // namespace korva::registros
