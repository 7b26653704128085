#pragma once

#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Anexos_Novo.h"

// An attachment of the invoice ("Detalhes Anexos").
// The older detail's dialog: the newer one under the older name.
class TF_Nota_Entrada_Detalhe_Anexos : public TF_Nota_Entrada_Detalhe_Anexos_Novo {
public:
    explicit TF_Nota_Entrada_Detalhe_Anexos(QObject* owner = nullptr);
    ~TF_Nota_Entrada_Detalhe_Anexos() override;
};

extern TF_Nota_Entrada_Detalhe_Anexos* F_Nota_Entrada_Detalhe_Anexos;
