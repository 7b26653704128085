#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QObject>

#include <vector>

namespace platform::ui {
class DBGrid;
}

// The received cheques chosen to pay a write-off (key list 9 of
// korva.clausula_in, rows with a number): the list the write-off dialog
// shows, the cheque dialog that adds to it and the removal of one cheque.
namespace korva::pagamento {

class ChequesSelecionados {
public:
    ChequesSelecionados();

    // The companies of the payment window: Q_Empresa's (0: any) and Q_Local's.
    void DefineEmpresas(qint64 empresa, qint64 empresaLocal);
    // Shows the list in the grid (columns, footer count and sum, read-only).
    void MostraEm(platform::ui::DBGrid& grade);
    // Reads the list again.
    void Reabre();

    // "Adicionar": the cheque dialog, modal, owned by `dono`.
    void Adiciona(QObject* dono);
    // "Exclui": removes the current cheque after "Deseja excluir registro?".
    // Only its own row of key list 9 goes: the suppliers' tax numbers the
    // list also holds stay.
    void Exclui();

    int Quantidade() const;
    platform::Decimal TotalValor() const;
    std::vector<qint64> Chaves() const;

    platform::db::Query Q_ChequesSelecionados;
    platform::db::DataSource DS_ChequesSelecionados{&Q_ChequesSelecionados};

private:
    qint64 empresa_ = 0;
    qint64 empresaLocal_ = 0;
};

}  // namespace korva::pagamento
