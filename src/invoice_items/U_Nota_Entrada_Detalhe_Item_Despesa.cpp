/*
 * Puts the newer expense picker under a second form name, set after the base constructor has given
 * its own, and defines a global pointer to it, which the code here only clears.
 */
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Despesa.h"

TF_Nota_Entrada_Detalhe_Item_Despesa* F_Nota_Entrada_Detalhe_Item_Despesa = nullptr;

TF_Nota_Entrada_Detalhe_Item_Despesa::TF_Nota_Entrada_Detalhe_Item_Despesa(QObject* owner,
                                                                           platform::db::DataSet& item)
    : TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(owner, item)
{
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Item_Despesa"));
}

TF_Nota_Entrada_Detalhe_Item_Despesa::~TF_Nota_Entrada_Detalhe_Item_Despesa()
{
    // Destroying one picker must not clear a pointer to another.
    if (F_Nota_Entrada_Detalhe_Item_Despesa == this)
        F_Nota_Entrada_Detalhe_Item_Despesa = nullptr;
}
