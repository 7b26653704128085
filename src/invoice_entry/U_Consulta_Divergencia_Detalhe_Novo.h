#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_Single_Form.h"

#include <memory>

namespace Ui {
class TF_Consulta_Divergencia_Detalhe_Novo;
}

namespace platform::ui {
class DBGrid;
}

// The open divergences of an invoice (those not sent to resolution), shown
// when closing finds any.
class TF_Consulta_Divergencia_Detalhe_Novo : public TF_Single_Form {
    Q_OBJECT

public:
    explicit TF_Consulta_Divergencia_Detalhe_Novo(QObject* owner = nullptr);
    ~TF_Consulta_Divergencia_Detalhe_Novo() override;

    // Reopens Q_Compra for the invoice.
    void Abre(const QVariant& SequencialNota);

    platform::db::Query Q_Compra;
    platform::db::DataSource DS_Compra;
    platform::ui::DBGrid* grdDivergencias = nullptr;

protected:
    void FormShow() override;

private:
    std::unique_ptr<Ui::TF_Consulta_Divergencia_Detalhe_Novo> ui_;
};
