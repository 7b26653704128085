#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_Single_Form5.h"

#include <memory>

namespace platform::ui {
class DBGrid;
}
namespace Ui {
class TF_Pagamento_Titulo_Novo_Delathe_Liquidacao;
}

// What a payment settled by offset paid and which receivables it consumed,
// read-only.
class TF_Pagamento_Titulo_Novo_Delathe_Liquidacao : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_Pagamento_Titulo_Novo_Delathe_Liquidacao(QObject* owner = nullptr);
    ~TF_Pagamento_Titulo_Novo_Delathe_Liquidacao() override;

    platform::db::Query Q_Detalhe;
    platform::db::DataSource DS_Detalhe{&Q_Detalhe};
    platform::db::Query Q_Titulo_Compensacao;
    platform::db::DataSource DS_Titulo_Compensacao{&Q_Titulo_Compensacao};

    platform::ui::DBGrid* cxGridDetalhe = nullptr;
    platform::ui::DBGrid* cxGridCompensacao = nullptr;

    // Reopens both lists for the offset's payment transaction.
    void Abre(qint64 idTransacaoPagamento);

private:
    std::unique_ptr<Ui::TF_Pagamento_Titulo_Novo_Delathe_Liquidacao> ui_;
};

// Shows the detail of the offset whose payment transaction is given (the
// paid row's ID_PAGAMENTO_FATURA).
void MostraDetalheLiquidacao(qint64 idTransacaoPagamento);
