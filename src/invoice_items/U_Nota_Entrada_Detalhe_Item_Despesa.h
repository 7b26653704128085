#pragma once

#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"

// The trip-expense picker of the older item form: the newer picker under the
// older name, on the older form's item row.
class TF_Nota_Entrada_Detalhe_Item_Despesa : public TF_Nota_Entrada_Detalhe_Item_Despesa_Novo {
    Q_OBJECT

public:
    TF_Nota_Entrada_Detalhe_Item_Despesa(QObject* owner, platform::db::DataSet& item);
    ~TF_Nota_Entrada_Detalhe_Item_Despesa() override;
};

// The older item form's picker while it is shown; cleared when it goes.
extern TF_Nota_Entrada_Detalhe_Item_Despesa* F_Nota_Entrada_Detalhe_Item_Despesa;
