#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_DetailGrid5.h"

#include <memory>

namespace Ui {
class TF_HistoricoManifesto;
}

namespace platform::ui {
class DBGrid;
class DBMemo;
}  // namespace platform::ui

// "Histórico de Manifestação do Destinatário": the manifest events of one
// access key, newest first, with the authority's reply of the current one.
class TF_HistoricoManifesto : public TF_DetailGrid5 {
    Q_OBJECT

public:
    explicit TF_HistoricoManifesto(QObject* owner = nullptr);
    ~TF_HistoricoManifesto() override;

    // Opens the history of the key; "&Sincronizar" shows only when asked.
    void Abre(const QString& Chave, bool Sincronizar);
    // "&Sincronizar": reads the key again (nothing is sent).
    void B_GravaClick() override;

    QString chave;
    platform::db::Query Q_Historico;
    platform::db::DataSource DS_Historico{&Q_Historico};
    platform::ui::DBGrid* grdHistorico = nullptr;
    platform::ui::DBMemo* memoRetorno = nullptr;

private:
    std::unique_ptr<Ui::TF_HistoricoManifesto> ui_;
};

// Opens the dialog modally on the key and frees it.
void MostraHistoricoManifesto(QObject* Dono, const QString& Chave, bool Sincronizar);
