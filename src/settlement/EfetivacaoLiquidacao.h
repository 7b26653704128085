#pragma once

#include "src/records/settlement/TransacaoLiquidacao.h"

#include <QString>

#include <functional>

namespace platform::db {
class Transaction;
}

// Executing a settlement transaction: its header stored, the server's check,
// the settlement of its titles and the cash register's rows, all in one
// database transaction that commits at the end or leaves nothing behind.
namespace korva::liquidacao {

// "LTR" when the current receipt kind is an offset ('CD'); empty (null)
// otherwise.
QString OrigemLancamento(const QString& tipoAtual);

// What the cash register does around a settlement. Absent while the cash
// register is off: no row is written and nothing is printed.
class CaixaDaEfetivacao {
public:
    virtual ~CaixaDaEfetivacao() = default;
    // After the server's check, before the titles are settled (the printer's
    // reset with authentication); a refusal raises.
    virtual void AntesDeLiquidar(platform::db::Transaction& transacao, qint64 idTransacao) = 0;
    // After the titles were settled: the header row and the titles' rows.
    virtual void DepoisDeLiquidar(platform::db::Transaction& transacao, qint64 idTransacao) = 0;
};

struct PedidoEfetivacao {
    registros::liquidacao::CabecalhoTransacao cabecalho;  // cabecalho.id: the transaction
    qint64 empresa = 0;                                   // the local company's CODIGO_EMPRESA
    QString tipoAtual;                                    // TIPO of the current receipt kind
    // Cancellation mode: undoes the settled transaction the mirror replaces,
    // first and inside the posting's transaction.
    std::function<void(platform::db::Transaction&)> cancelaOrigem;
};

// Runs the posting, the reports of its cancellation write-offs included;
// any refusal or failure undoes all of it and goes on.
// Id 0 stores only the header.
void Efetiva(const PedidoEfetivacao& pedido, CaixaDaEfetivacao* caixa);

// The error box after a failed posting (or cancellation).
QString MensagemFalhaEfetivacao(bool cancelamento, const QString& erro);

}  // namespace korva::liquidacao
