#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_Single_Form.h"

#include <memory>

class QLabel;
namespace platform::ui {
class DBGrid;
}

// "Detalhes da Liquidação por Compensação Financeira (Encontro de Contas)":
// the titles receivable and the titles payable that one offset settled.
class TF_Cancelamento_DetalhesLiquidacao : public TF_Single_Form {
    Q_OBJECT

public:
    explicit TF_Cancelamento_DetalhesLiquidacao(QObject* owner = nullptr);
    ~TF_Cancelamento_DetalhesLiquidacao() override;

    qint64 idTransacaoLiquidacao = 0;

    std::unique_ptr<platform::db::Query> Q_DetalhesReceber;
    std::unique_ptr<platform::db::Query> Q_TituloPagar;
    platform::db::DataSource DS_DetalhesReceber;
    platform::db::DataSource DS_TituloPagar;
    platform::ui::DBGrid* grdReceber = nullptr;
    platform::ui::DBGrid* grdPagar = nullptr;
    QLabel* L_SemReceber = nullptr;
    QLabel* L_SemPagar = nullptr;
    QLabel* L_SomaReceber = nullptr;
    QLabel* L_SomaPagar = nullptr;

protected:
    void FormShow() override;
};
