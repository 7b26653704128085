#pragma once

#include "src/foundation/forms/C_Single_Form5.h"
#include "src/foundation/forms/DialogoImpressao.h"

namespace platform::ui {
class GridColumn;
}

// The base of the cx-generation query windows: "&Localizar" lets the
// focused editor write its value before the descendant's search runs;
// "&Detalhes", "&Imprime" and the hidden "&Gráfico" are the descendant's.
class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_Consult_Form5(QObject* owner = nullptr);

    virtual void B_LocalizaClick();
    // Orders the clicked column's query by its field.
    void CliqueTitulo(platform::ui::GridColumn& Column);

    QToolButton* B_Localiza = nullptr;
    QToolButton* b_detalhe = nullptr;
    QToolButton* b_imprime = nullptr;
    QToolButton* b_grafico = nullptr;
    TPrintDialog PrintDialog1;
};
