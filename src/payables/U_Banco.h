#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "src/foundation/forms/C_EntryGrid2.h"

class TF_Banco_Detalhe;

// "Banco": the registry of banks, each opened in F_Banco_Detalhe. Bank rows
// are cached and written by the detail's save.
class TF_Banco : public TF_EntryGrid2 {
    Q_OBJECT

public:
    explicit TF_Banco(QObject* owner = nullptr);
    ~TF_Banco() override;

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;

    platform::db::Query Q_Banco;
    platform::db::DataSource DS_Banco;
    TF_Banco_Detalhe* F_Banco_Detalhe = nullptr;
    platform::ui::DBGrid* DBGrid1 = nullptr;

protected:
    void FormCreate() override;
    void FormDestroy() override;

private:
    platform::db::UpdateSQL Upd_Banco;
};

extern TF_Banco* F_Banco;
