#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_Single_Form.h"

#include <QDate>

#include <functional>
#include <memory>

class QToolButton;
namespace Ui {
class TF_Pagamento_Titulo_Novo_Baixa_Credito;
}
namespace platform::ui {
class DBGrid;
}

// "Créditos": the supplier credits not yet identified of the suppliers of
// the titles being paid; "&Detalhes" shows the current one read-only.
class TF_Pagamento_Titulo_Novo_Baixa_Credito : public TF_Single_Form {
    Q_OBJECT

public:
    explicit TF_Pagamento_Titulo_Novo_Baixa_Credito(QObject* owner = nullptr);
    ~TF_Pagamento_Titulo_Novo_Baixa_Credito() override;

    // The credits of the transaction's suppliers; true with rows.
    bool Abre(const QVariant& idTransacaoPagamento);
    void b_detalhesClick();

    // The credit identification shown read-only for one credit (supplier,
    // credit date, credit key); filled by the supplier credits unit.
    std::function<void(qint64 fornecedor, const QDate& data, qint64 idCredito)> MostraCreditoSomenteLeitura;

    platform::db::Query Q_Credito;
    platform::db::DataSource DS_Credito{&Q_Credito};
    platform::ui::DBGrid* DBGrid1 = nullptr;
    QToolButton* b_detalhes = nullptr;

private:
    std::unique_ptr<Ui::TF_Pagamento_Titulo_Novo_Baixa_Credito> ui_;
};
