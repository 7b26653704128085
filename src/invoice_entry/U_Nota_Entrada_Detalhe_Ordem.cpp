/*
 * Gives the purchase order dialog its older form name, and on destruction resets the global
 * pointer only if it still refers to this instance.
 */
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Ordem.h"

TF_Nota_Entrada_Detalhe_Ordem* F_Nota_Entrada_Detalhe_Ordem = nullptr;

TF_Nota_Entrada_Detalhe_Ordem::TF_Nota_Entrada_Detalhe_Ordem(QObject* owner) : TF_Nota_Entrada_Detalhe_Ordem_Novo(owner) { SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Ordem")); }

TF_Nota_Entrada_Detalhe_Ordem::~TF_Nota_Entrada_Detalhe_Ordem()
{
    if (F_Nota_Entrada_Detalhe_Ordem == this)
        F_Nota_Entrada_Detalhe_Ordem = nullptr;
}
