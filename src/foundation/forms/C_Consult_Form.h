#pragma once

#include "src/foundation/forms/C_Single_Form.h"

// The base of the older query windows, beside TF_Consult_Form5: "&Localizar"
// lets the focused editor write its value before the descendant's search
// runs; "&Detalhes", "&Imprime" and the hidden "&Gráfico" are the
// descendant's.
class TF_Consult_Form : public TF_Single_Form {
    Q_OBJECT

public:
    explicit TF_Consult_Form(QObject* owner = nullptr);

    virtual void B_LocalizaClick();

    QToolButton* B_Localiza = nullptr;
    QToolButton* b_detalhe = nullptr;
    QToolButton* b_imprime = nullptr;
    QToolButton* b_grafico = nullptr;
};
