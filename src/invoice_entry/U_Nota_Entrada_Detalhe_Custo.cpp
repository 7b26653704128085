/*
 * Keeps the dialog's global pointer, names the inherited window after the older dialog, and clears
 * the pointer when the instance it holds is destroyed.
 */
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Custo.h"

TF_Nota_Entrada_Detalhe_Custo* F_Nota_Entrada_Detalhe_Custo = nullptr;

TF_Nota_Entrada_Detalhe_Custo::TF_Nota_Entrada_Detalhe_Custo(QObject* owner) : TF_Nota_Entrada_Detalhe_Custo_Novo(owner) { SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Custo")); }

TF_Nota_Entrada_Detalhe_Custo::~TF_Nota_Entrada_Detalhe_Custo()
{
    if (F_Nota_Entrada_Detalhe_Custo == this)
        F_Nota_Entrada_Detalhe_Custo = nullptr;
}
