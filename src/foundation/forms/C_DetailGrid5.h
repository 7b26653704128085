#pragma once

#include "src/foundation/forms/DetailGridBase.h"

namespace platform::ui {
class GridColumn;
}

// The detail dialog of the cx generation: as the older one, but its buttons
// let the focused control write its value before the save, its close does
// the same before asking, and a consultation gives the save buttons back
// the state they had.
class TF_DetailGrid5 : public TDetailGridBase {
    Q_OBJECT

public:
    explicit TF_DetailGrid5(QObject* owner = nullptr);

    // With Pergunta the user is asked "Deseja excluir registro?"; without,
    // Retorno is the answer (mrYes, 6, deletes). The delete then runs as in
    // the older dialog.
    void ExcluiRegistro(platform::db::Query& MTable, bool Pergunta, int Retorno);

    // Orders the clicked column's query by the column's field.
    void CliqueTitulo(platform::ui::GridColumn& Column);
};
