#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/receivables/C_DetailGrid7.h"

namespace platform::ui {
class DBGrid;
}

// "Detalhes Inconsistência": the messages recorded for the list's current
// title (why it got no boleto), oldest first, read-only.
class TF_Titulo_Receber_Inconsistencias : public TCF_DetailGrid7 {
    Q_OBJECT

public:
    explicit TF_Titulo_Receber_Inconsistencias(QObject* owner = nullptr);

    platform::db::Query Q_Inconsistencias;
    platform::db::DataSource DS_Inconsistencias{&Q_Inconsistencias};
    platform::ui::DBGrid* grd_Inconsistencias = nullptr;

protected:
    void FormShow() override;
};
