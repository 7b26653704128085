#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Transaction.h"

#include <QDate>

#include <optional>

namespace korva::registros {

// A receipt of a title receivable on a bank movement (korva_fin.recebimento_titulo).
struct RecebimentoTitulo {
    qint64 sequencialRecebimentoTitulo = 0;  // 0: the next of korva_fin.sq_receb_titulo
    qint64 sequencialTituloReceber = 0;
    std::optional<qint64> sequencialMovimentoBancario, codigoTipoBaixa, moedaRecebimento;
    QDate data;
    platform::Decimal valorBruto, acrescimo1, acrescimo2, desconto1, desconto2, valorLiquido;
    std::optional<platform::Decimal> valorCotacao;
    // Ledger account keys of surcharges 1 and 2 and discounts 1 and 2.
    std::optional<qint64> contaAcrescimo1, contaAcrescimo2, contaDesconto1, contaDesconto2;
};

// The only writer of korva_fin.recebimento_titulo rows made by a window:
// inserts inside the caller's transaction, the title locked, re-checked and
// brought up to date as SaldoTituloReceber.h says; the receipt's key.
qint64 InsereRecebimentoTitulo(platform::db::Transaction& transacao, const RecebimentoTitulo& r);
// The four ledger account keys of a stored receipt (surcharges 1, 2,
// discounts 1, 2; none stored null). False when no receipt has that key.
bool AlteraContasRecebimentoTitulo(platform::db::Transaction& transacao, qint64 sequencialRecebimentoTitulo,
                                   const std::optional<qint64> (&contas)[4]);

}  // namespace korva::registros
