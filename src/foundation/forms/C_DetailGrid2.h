#pragma once

#include "src/foundation/forms/DetailGridBase.h"

// The detail dialog of the older list windows. Novo and Grava may be
// overridden.
class TF_DetailGrid2 : public TDetailGridBase {
    Q_OBJECT

public:
    explicit TF_DetailGrid2(QObject* owner = nullptr);

    // Asks "Deseja excluir registro?"; on Yes deletes the current record of
    // MTable in a transaction (OnCommit(true) before the commit). On a
    // failure the transaction is rolled back, every cached change of MTable
    // is dropped and the error goes on.
    void ExcluiRegistro(platform::db::Query& MTable);
};
