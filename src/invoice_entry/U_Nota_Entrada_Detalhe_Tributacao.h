#pragma once

#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"

// An ICMS or IPI line ("Nota Entrada Tributação Detalhe ").
// The older detail's dialog: the newer one under the older name.
class TF_Nota_Entrada_Detalhe_Tributacao : public TF_Nota_Entrada_Detalhe_Tributacao_Novo {
public:
    explicit TF_Nota_Entrada_Detalhe_Tributacao(QObject* owner = nullptr);
    ~TF_Nota_Entrada_Detalhe_Tributacao() override;
};

extern TF_Nota_Entrada_Detalhe_Tributacao* F_Nota_Entrada_Detalhe_Tributacao;
