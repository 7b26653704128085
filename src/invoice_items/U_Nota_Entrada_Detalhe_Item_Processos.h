#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "src/foundation/forms/C_Single_Form5.h"

#include <QVariant>

#include <memory>

class QLabel;
class QToolButton;

namespace Ui {
class TF_Nota_Entrada_Detalhe_Item_Processos;
}

namespace platform::ui {
class DBGrid;
}

// "Valores não retidos por Processos Administrativos/Judiciais": the
// suspensions of registered processes that keep part of an item's principal
// ('P') or additional ('A') withholding from being withheld. Each row is
// written as soon as it is posted or deleted.
class TF_Nota_Entrada_Detalhe_Item_Processos : public TF_Single_Form5 {
    Q_OBJECT

public:
    TF_Nota_Entrada_Detalhe_Item_Processos(QObject* owner, const QVariant& pCodigoEmpresa, const QString& pTipo,
                                           const QVariant& pSequencialItemEntrada);
    ~TF_Nota_Entrada_Detalhe_Item_Processos() override;

    // Sum of the amounts of the listed rows.
    platform::Decimal valorTotalDosProcessos();

    void btnAdicionaClick();
    void btnExcluiClick();
    void B_SairClick() override;
    // The process of the current row chosen from all registered suspensions;
    // choosing nothing drops a new row. Whether one was chosen.
    bool EscolheProcesso();
    // Copies the suspension's process data into the current row.
    void AplicaSuspensao(const QVariant& IdSuspensao);

    platform::db::Query qryItemProcesso;
    platform::db::UpdateSQL updItemProcesso;
    platform::db::DataSource dsItemProcesso;

    platform::ui::DBGrid* grdProcessos = nullptr;
    QToolButton* btnAdiciona = nullptr;
    QToolButton* btnExclui = nullptr;
    QLabel* lblTotal = nullptr;

protected:
    void FormShow() override;

private:
    void MostraTotal();

    QVariant codigoEmpresa_;
    QString tipo_;
    QVariant sequencialItemEntrada_;
    std::unique_ptr<Ui::TF_Nota_Entrada_Detalhe_Item_Processos> ui_;
};
