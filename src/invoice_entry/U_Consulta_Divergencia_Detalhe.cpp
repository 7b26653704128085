/*
 * Gives the inherited dialog its own object name and keeps the global pointer from outliving the
 * form it points to.
 */
#include "src/invoice_entry/U_Consulta_Divergencia_Detalhe.h"

TF_Consulta_Divergencia_Detalhe* F_Consulta_Divergencia_Detalhe = nullptr;

TF_Consulta_Divergencia_Detalhe::TF_Consulta_Divergencia_Detalhe(QObject* owner) : TF_Consulta_Divergencia_Detalhe_Novo(owner) { SetName(QStringLiteral("F_Consulta_Divergencia_Detalhe")); }

TF_Consulta_Divergencia_Detalhe::~TF_Consulta_Divergencia_Detalhe()
{
    // Destroying another instance must not clear the pointer.
    if (F_Consulta_Divergencia_Detalhe == this)
        F_Consulta_Divergencia_Detalhe = nullptr;
}
