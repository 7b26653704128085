#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_Single_Form5.h"

#include <functional>
#include <memory>

class QToolButton;

namespace Ui {
class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento;
}

namespace platform::ui {
class DBGrid;
}

// "Titulo Adiantamento": the supplier's advances and contract titles with
// something still open; the selected ones are linked to the invoice.
class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(QObject* owner = nullptr);
    ~TF_Nota_Entrada_Detalhe_Titulo_Adiantamento() override;

    // Opens the list for the supplier's tax number and the invoice's company.
    void Abre(const QVariant& Nota, const QVariant& CgcFornecedor, const QVariant& Empresa);
    // "Adiciona no Vencimento".
    void SpeedButton1Click();

    // After a link: the detail reads its titles again.
    std::function<void()> AoVincular;

    platform::db::Query Q_Titulo_Adiantamento;
    platform::db::DataSource DS_Titulo_Adiantamento{&Q_Titulo_Adiantamento};
    platform::ui::DBGrid* DBGrid1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;

private:
    std::unique_ptr<Ui::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento> ui_;
    QVariant nota_;
};
