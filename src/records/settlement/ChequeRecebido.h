#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>

namespace platform::db {
class Transaction;
}

// A cheque received under a cheque kind of a settlement transaction: one row
// of korva_fin.transacao_recebimento under the kind's row.
namespace korva::registros::liquidacao {

struct ChequeRecebido {
    qint64 id = 0;         // korva_fin.sq_transacao_recebimento
    qint64 tipoBaixa = 0;  // the kind's row
    std::optional<qint64> banco;
    QString agencia;
    std::optional<qint64> sequencialAgencia;
    QString conta;
    QString numero;
    QDate vencimentoOriginal;
    QDate vencimento;
    platform::Decimal valor;
    QString portador;
    std::optional<qint64> especie;  // sequencial_especie_titulo
    QString codigoBarra;
    QDate emissao;
    std::optional<qint64> emitente;
    std::optional<qint64> objetoCusto;
    std::optional<qint64> historico;
};

// Inserts a new cheque (a key already stored is refused, never overwritten),
// or rewrites the stored cheque of its kind.
void GravaChequeRecebido(platform::db::Transaction& transacao, const ChequeRecebido& cheque, bool novo);
// Removes the cheque of the key from the kind.
void ExcluiChequeRecebido(platform::db::Transaction& transacao, qint64 id);

}  // namespace korva::registros::liquidacao
