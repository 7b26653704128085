#pragma once

#include "src/invoice_entry/U_Nota_Entrada_Frete_Novo.h"

// The freight split of one covered invoice ("Rateio de Frete").
// The older detail's dialog: the newer one under the older name.
class TF_Nota_Entrada_Frete : public TF_Nota_Entrada_Frete_Novo {
public:
    explicit TF_Nota_Entrada_Frete(QObject* owner = nullptr);
    ~TF_Nota_Entrada_Frete() override;
};

extern TF_Nota_Entrada_Frete* F_Nota_Entrada_Frete;
