/*
 * Keeps the dialog's global pointer, names the inherited window after the older dialog, and clears
 * the pointer when the instance it holds is destroyed.
 */
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Anexos.h"

TF_Nota_Entrada_Detalhe_Anexos* F_Nota_Entrada_Detalhe_Anexos = nullptr;

TF_Nota_Entrada_Detalhe_Anexos::TF_Nota_Entrada_Detalhe_Anexos(QObject* owner) : TF_Nota_Entrada_Detalhe_Anexos_Novo(owner) { SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Anexos")); }

TF_Nota_Entrada_Detalhe_Anexos::~TF_Nota_Entrada_Detalhe_Anexos()
{
    if (F_Nota_Entrada_Detalhe_Anexos == this)
        F_Nota_Entrada_Detalhe_Anexos = nullptr;
}
