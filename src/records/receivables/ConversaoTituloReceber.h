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
// The origin titles' receipts are the caller's (InsereRecebimentoFatura).
qint64 InsereConversaoTituloReceber(platform::db::Transaction& transacao, const ConversaoTituloReceber& conversao);

// Cancels a conversion, inside the caller's transaction: its origin titles'
// receipts of the conversion go (the titles open again), then its items, its
// header and its destination titles. Refused while a destination title has
// been received ("Título de conversão N já recebido: desfaça o recebimento
// antes do cancelamento."): the money would then be owed twice.
void ExcluiConversaoTituloReceber(platform::db::Transaction& transacao, qint64 sequencialConversao);

// The destination titles of a conversion, in key order.
std::vector<qint64> DestinosDaConversao(qint64 sequencialConversao);

}  // namespace korva::registros
