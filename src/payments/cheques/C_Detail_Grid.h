#pragma once

#include "platform/db/DataSet.h"
#include "src/foundation/forms/C_Filter.h"

#include <QChar>

// A small modal dialog that edits the current record of its caller's dataset:
// "N" inserts records one after another, "A" edits the current one, "C" shows
// it with every control disabled but "&OK".
class TF_Detail_Grid : public TFilter {
    Q_OBJECT

public:
    explicit TF_Detail_Grid(QObject* owner = nullptr);

    void NovoRegistro(platform::db::DataSet& CurrentTable);
    void AlteraRegistro(platform::db::DataSet& CurrentTable);
    void ConsultaRegistro(platform::db::DataSet& CurrentTable);

    void B_OKClick() override;
    void B_CancelaClick() override;

    platform::db::DataSet* MainTable = nullptr;
    QChar operation;
    bool press_ok = false;
    QWidget* FirstTabField = nullptr;

protected:
    void FormActivate() override;
    void FormClose(platform::ui::CloseAction& action) override;
    void showEvent(QShowEvent* event) override;

private:
    // Activation acts once per showing: coming back from a message box must
    // not edit or insert again.
    bool ativado_ = false;
    void Mostra(QChar operacao, platform::db::DataSet* tabela);
    void CancelaPendente();
    void Reabre();
    void Foca();
};
