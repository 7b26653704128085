#pragma once

#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Custo_Novo.h"

// A line of the financial distribution ("Detalhes Distribuição Financeira").
// The older detail's dialog: the newer one under the older name.
class TF_Nota_Entrada_Detalhe_Custo : public TF_Nota_Entrada_Detalhe_Custo_Novo {
public:
    explicit TF_Nota_Entrada_Detalhe_Custo(QObject* owner = nullptr);
    ~TF_Nota_Entrada_Detalhe_Custo() override;
};

extern TF_Nota_Entrada_Detalhe_Custo* F_Nota_Entrada_Detalhe_Custo;
