#pragma once

#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"

// A line of the equipment history ("Detalhes Histórico do Equipamento").
// The older detail's dialog: the newer one under the older name.
class TF_Nota_Entrada_Detalhe_Historico_Equipamento : public TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo {
public:
    explicit TF_Nota_Entrada_Detalhe_Historico_Equipamento(QObject* owner = nullptr);
    ~TF_Nota_Entrada_Detalhe_Historico_Equipamento() override;
};

extern TF_Nota_Entrada_Detalhe_Historico_Equipamento* F_Nota_Entrada_Detalhe_Historico_Equipamento;
