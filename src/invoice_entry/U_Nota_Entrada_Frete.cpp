/*
 * Runs the newer freight form under an older name, and clears the global pointer when its instance
 * is destroyed.
 */
#include "src/invoice_entry/U_Nota_Entrada_Frete.h"

TF_Nota_Entrada_Frete* F_Nota_Entrada_Frete = nullptr;

TF_Nota_Entrada_Frete::TF_Nota_Entrada_Frete(QObject* owner) : TF_Nota_Entrada_Frete_Novo(owner) { SetName(QStringLiteral("F_Nota_Entrada_Frete")); }

TF_Nota_Entrada_Frete::~TF_Nota_Entrada_Frete()
{
    if (F_Nota_Entrada_Frete == this)
        F_Nota_Entrada_Frete = nullptr;
}
