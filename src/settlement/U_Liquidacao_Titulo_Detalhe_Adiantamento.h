#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_Single_Form.h"

#include <memory>

class QToolButton;
namespace Ui {
class TF_Liquidacao_Titulo_Detalhe_Adiantamento;
}
namespace platform::ui {
class DBGrid;
}

// "Créditos de Adiantamento": the open advance credits (not identified, not
// reversed) of the clients of a settlement's titles; "&Detalhes" shows the
// current one view-only in the credit detail window.
class TF_Liquidacao_Titulo_Detalhe_Adiantamento : public TF_Single_Form {
    Q_OBJECT

public:
    explicit TF_Liquidacao_Titulo_Detalhe_Adiantamento(QObject* owner = nullptr);
    ~TF_Liquidacao_Titulo_Detalhe_Adiantamento() override;

    // Reads the advances of the transaction; true when there is any.
    bool Abre(qint64 idTransacaoLiquidacao);

    void b_detalhesClick();
    void DBGrid1DblClick();

    // The company whose accounts the credit must belong to.
    qint64 empresa = 0;

    platform::db::Query Q_Adiantamento;
    platform::db::DataSource DS_Adiantamento{&Q_Adiantamento};
    platform::ui::DBGrid* DBGrid1 = nullptr;
    QToolButton* b_detalhes = nullptr;

private:
    std::unique_ptr<Ui::TF_Liquidacao_Titulo_Detalhe_Adiantamento> ui_;
};

extern TF_Liquidacao_Titulo_Detalhe_Adiantamento* F_Liquidacao_Titulo_Detalhe_Adiantamento;
