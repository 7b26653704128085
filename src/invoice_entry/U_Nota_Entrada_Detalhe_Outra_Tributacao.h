#pragma once

#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"

// An other-tax line ("Detalhes Imposto").
// The older detail's dialog: the newer one under the older name.
class TF_Nota_Entrada_Detalhe_Outra_Tributacao : public TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo {
public:
    explicit TF_Nota_Entrada_Detalhe_Outra_Tributacao(QObject* owner = nullptr);
    ~TF_Nota_Entrada_Detalhe_Outra_Tributacao() override;
};

extern TF_Nota_Entrada_Detalhe_Outra_Tributacao* F_Nota_Entrada_Detalhe_Outra_Tributacao;
