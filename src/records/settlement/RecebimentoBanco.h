#pragma once

#include "platform/core/Decimal.h"

#include <QString>

namespace platform::db {
class Transaction;
}

// The bank receipt of a kind B of a settlement transaction: one row of
// korva_fin.transacao_recebimento under the kind's row.
namespace korva::registros::liquidacao {

struct RecebimentoBanco {
    qint64 id = 0;           // korva_fin.sq_transacao_recebimento
    qint64 tipoBaixa = 0;    // the kind's row
    qint64 conta = 0;        // 0 = none yet
    qint64 historico = 0;    // 0 = none
    QString especie;         // empty = none
    qint64 movimentoBancario = 0;  // 0 = not numbered from the movements
    QString documento;
    platform::Decimal valor;
    platform::Decimal creditoIndefinido;
};

// Inserts the row, or rewrites it when its key is already stored.
void GravaRecebimentoBanco(platform::db::Transaction& transacao, const RecebimentoBanco& recebimento);

// The amount of the kind's bank receipt follows the kind's amount.
void AtualizaValorRecebimentoBanco(platform::db::Transaction& transacao, qint64 tipoBaixa,
                                   const platform::Decimal& valor);

}  // namespace korva::registros::liquidacao
