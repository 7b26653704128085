#pragma once

#include "src/payments/RegrasTitulosPagos.h"

#include <functional>
#include <vector>

namespace platform::db {
class Transaction;
}

// Cancelling a payment of the "Títulos Pagos" tab: the whole payment row
// (a bank movement with its one title, a single invoice payment, an offset,
// a payment with received cheques) or one title of a bank movement. Each
// cancellation is one transaction: the withholding receipts, the payment
// rows, the movement, the offsets, the received-cheque settlement and the
// audit row go together or not at all. Messages are shown here; nothing
// throws.
namespace korva::pagamento {

// The checks the tab shares with its other buttons.
bool BaixaPorConversao(qint64 titulo);
bool MovimentoConciliado(qint64 movimento);
bool RetencaoNoTitulo(qint64 titulo);
// Whether the user may use the write-off kind (it exists and the user has it).
bool PermissaoTipoBaixa(std::optional<qint64> codigoTipoBaixa);

struct PedidoCancelamento {
    LinhaPagamento linha;
    // The titles the detail lists for the row (Q_Titulo of a bank row,
    // Q_Pagamento_Fatura otherwise).
    std::vector<qint64> titulosDetalhe;
    int permiteCancelar = 0;
    QString usuario;  // upper-cased, for the species the user may see
};

struct ServicosCancelamento {
    // The cheque's justification ("Justificativa"), recorded inside the
    // cancellation's transaction; false aborts it.
    std::function<bool(platform::db::Transaction&, const LinhaPagamento&)> justificaCheque;
};

class CancelamentoPagamento {
public:
    explicit CancelamentoPagamento(ServicosCancelamento servicos) : servicos_(std::move(servicos)) {}

    // "C&ancelar" of the movement group (asks first); true when cancelled.
    bool CancelaLinha(const PedidoCancelamento& pedido);
    // "C&ancelar" of the detail group: one title of a bank movement.
    bool CancelaTitulo(const PedidoCancelamento& pedido, qint64 titulo);

private:
    bool Autorizado(const PedidoCancelamento& pedido);
    bool ConversaoRecusada(qint64 titulo);
    void CancelaMovimento(platform::db::Transaction& transacao, const PedidoCancelamento& pedido, qint64 titulo);
    void JustificaSeCheque(platform::db::Transaction& transacao, const LinhaPagamento& linha);
    bool NaTransacao(const std::function<void(platform::db::Transaction&)>& passos);

    ServicosCancelamento servicos_;
};

}  // namespace korva::pagamento
