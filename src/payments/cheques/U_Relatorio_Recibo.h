#pragma once

#include "src/foundation/forms/C_Print_Form.h"

#include <QList>

namespace platform::db {
class Database;
}

// "Impressão de Recibos": the receipts of the cheques selected in the
// customer cheque window, shown on screen or printed.
class TF_Relatorio_Recibo : public TF_Print_Form {
    Q_OBJECT

public:
    TF_Relatorio_Recibo(QObject* owner, platform::db::Database& conexao);

    // The selected cheques (bank movement keys) and the account they belong to.
    QList<qint64> Cheques;
    qint64 SequencialContaCorrente = 0;

    void B_VisualizaClick() override { Emite(true); }
    void B_ImprimeClick() override { Emite(false); }

protected:
    void FormShow() override;

private:
    // Screen: the printer set-up once, then the preview; printer: the set-up
    // twice, then the pages go to the printer chosen the second time.
    void Emite(bool visualiza);

    platform::db::Database& conexao_;
};
