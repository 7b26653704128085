#pragma once

#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Ordem_Novo.h"

// A purchase order delivered with the invoice ("Detalhes Ordem Compra").
// The older detail's dialog: the newer one under the older name.
class TF_Nota_Entrada_Detalhe_Ordem : public TF_Nota_Entrada_Detalhe_Ordem_Novo {
public:
    explicit TF_Nota_Entrada_Detalhe_Ordem(QObject* owner = nullptr);
    ~TF_Nota_Entrada_Detalhe_Ordem() override;
};

extern TF_Nota_Entrada_Detalhe_Ordem* F_Nota_Entrada_Detalhe_Ordem;
