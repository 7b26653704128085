#pragma once

#include "src/records/settlement/TransacaoLiquidacao.h"

#include <QString>

#include <functional>
#include <optional>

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

// Runs the posting; any refusal or failure undoes all of it and goes on.
// Id 0 stores only the header. Once the posting is committed, the reports of
// its cancellation write-offs are stored in a unit of work of their own: a
// report that cannot be made or stored leaves the settlement posted and comes
// back as the warning to show (MensagemFalhaRelatorios).
std::optional<QString> Efetiva(const PedidoEfetivacao& pedido, CaixaDaEfetivacao* caixa);

// The warning after a posting whose reports could not be stored.
QString MensagemFalhaRelatorios(const QString& erro);

// The error box after a failed posting (or cancellation).
QString MensagemFalhaEfetivacao(bool cancelamento, const QString& erro);

}  // namespace korva::liquidacao
