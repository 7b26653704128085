#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Transaction.h"

#include <QDate>
#include <QString>

#include <optional>

namespace korva::registros {

// A direct receipt of a title receivable (korva_fin.recebimento_fatura): cash,
// payroll discount or cancellation.
struct RecebimentoFatura {
    qint64 sequencialTituloReceber = 0;
    std::optional<qint64> codigoTipoBaixa;
    QDate data;
    platform::Decimal valorBruto, acrescimo1, acrescimo2, desconto1, desconto2, valorLiquido;
    // Ledger account keys of surcharges 1 and 2 and discounts 1 and 2.
    std::optional<qint64> contaAcrescimo1, contaAcrescimo2, contaDesconto1, contaDesconto2;
    QString observacao;
};

// The only writer of direct receipts made by the settlement window. Inserting
// takes the key from korva_fin.sq_recebimento_fatura, locks and re-checks the
// title and brings it up to date (SaldoTituloReceber.h): VALOR_RECEBIDO grows
// by the net amount, DATA_BAIXA is set once its receipts cover the open
// value. Deleting undoes both. Each runs inside the caller's transaction.
qint64 InsereRecebimentoFatura(platform::db::Transaction& transacao, const RecebimentoFatura& r);
// False when no receipt has that key.
bool ExcluiRecebimentoFatura(platform::db::Transaction& transacao, qint64 idRecebimentoFatura);

// The four ledger account keys of a stored direct receipt (surcharges 1, 2,
// deductions 1, 2; none stored null). False when no receipt has that key.
bool AlteraContasRecebimentoFatura(platform::db::Transaction& transacao, qint64 idRecebimentoFatura,
                                   const std::optional<qint64> (&contas)[4]);

// What is left of a bank movement's receipt lines.
struct SomaRecebimentosMovimento {
    int linhas = 0;
    platform::Decimal valorLiquido;
};

// One title taken out of a bank movement: its lines of the movement go and the
// title is reopened (nothing received, no type, date or user of settlement).
SomaRecebimentosMovimento RetiraTituloDoMovimento(platform::db::Transaction& transacao,
                                                   qint64 sequencialMovimentoBancario, qint64 sequencialTituloReceber);
// Every receipt line of a bank movement, the titles reopened by what each took.
void ExcluiRecebimentosDoMovimento(platform::db::Transaction& transacao, qint64 sequencialMovimentoBancario);

}  // namespace korva::registros
