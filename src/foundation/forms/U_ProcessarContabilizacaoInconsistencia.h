#pragma once

#include "platform/db/Query.h"
#include "platform/ui/Form.h"

class QTableWidget;

// "Inconsistências Contábeis": the accounting inconsistencies the server
// recorded for the posting that just failed.
class TF_ProcessarContabilizacaoInconsistencia : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QObject* owner = nullptr);

    platform::db::Query Q_Inconsistencia;
    QTableWidget* cxGrid1 = nullptr;

protected:
    void FormShow() override;
};

extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;
