#pragma once

#include "src/invoice_entry/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

// A related document ("Detalhes Documentos Relacionados"); the older detail creates and releases it and opens it nowhere.
// The older detail's dialog: the newer one under the older name.
class TF_Nota_Entrada_Detalhe_Documentos : public TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo {
public:
    explicit TF_Nota_Entrada_Detalhe_Documentos(QObject* owner = nullptr);
    ~TF_Nota_Entrada_Detalhe_Documentos() override;
};

extern TF_Nota_Entrada_Detalhe_Documentos* F_Nota_Entrada_Detalhe_Documentos;
