#pragma once

#include "src/invoice_entry/U_Consulta_Divergencia_Detalhe_Novo.h"

// The divergences of the invoice ("Detalhes Divergências").
// The older detail's dialog: the newer one under the older name.
class TF_Consulta_Divergencia_Detalhe : public TF_Consulta_Divergencia_Detalhe_Novo {
public:
    explicit TF_Consulta_Divergencia_Detalhe(QObject* owner = nullptr);
    ~TF_Consulta_Divergencia_Detalhe() override;
};

extern TF_Consulta_Divergencia_Detalhe* F_Consulta_Divergencia_Detalhe;
