/*
 * Keeps the global pointer of the related documents dialog, names the inherited window after the
 * older dialog, and clears the pointer when the instance it holds is destroyed.
 */
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Documentos.h"

TF_Nota_Entrada_Detalhe_Documentos* F_Nota_Entrada_Detalhe_Documentos = nullptr;

TF_Nota_Entrada_Detalhe_Documentos::TF_Nota_Entrada_Detalhe_Documentos(QObject* owner) : TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(owner) { SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Documentos")); }

TF_Nota_Entrada_Detalhe_Documentos::~TF_Nota_Entrada_Detalhe_Documentos()
{
    if (F_Nota_Entrada_Detalhe_Documentos == this)
        F_Nota_Entrada_Detalhe_Documentos = nullptr;
}
