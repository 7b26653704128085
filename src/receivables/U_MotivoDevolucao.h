#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "src/foundation/forms/C_EntryGrid2.h"

class QRadioButton;
class TF_MotivoDevolucaoDetalhe;

// "Motivo Devolução": the reasons for a return of goods, active or inactive
// as the radio group at the top says, each opened in its edit dialog.
class TF_MotivoDevolucao : public TF_EntryGrid2 {
    Q_OBJECT

public:
    explicit TF_MotivoDevolucao(QObject* owner = nullptr);
    ~TF_MotivoDevolucao() override;

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    // The list again with the ATIVO value of the radio group.
    void ReabreLista();
    // 1 for "Ativo", 0 for "Inativo".
    int AtivoSelecionado() const;

    platform::db::Query Q_MotivoDevolucao;
    platform::db::DataSource DS_MotivoDevolucao{&Q_MotivoDevolucao};
    TF_MotivoDevolucaoDetalhe* F_MotivoDevolucaoDetalhe = nullptr;
    platform::ui::DBGrid* DBGrid1 = nullptr;
    QRadioButton* rbAtivo = nullptr;
    QRadioButton* rbInativo = nullptr;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;

private:
    platform::db::UpdateSQL Upd_MotivoDevolucao;
};
