/*
 * Gives the inherited tax-line dialog its own form name, and clears the global pointer on
 * destruction if it still refers to the instance being destroyed.
 */
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Tributacao.h"

TF_Nota_Entrada_Detalhe_Tributacao* F_Nota_Entrada_Detalhe_Tributacao = nullptr;

TF_Nota_Entrada_Detalhe_Tributacao::TF_Nota_Entrada_Detalhe_Tributacao(QObject* owner) : TF_Nota_Entrada_Detalhe_Tributacao_Novo(owner) { SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Tributacao")); }

TF_Nota_Entrada_Detalhe_Tributacao::~TF_Nota_Entrada_Detalhe_Tributacao()
{
    if (F_Nota_Entrada_Detalhe_Tributacao == this)
        F_Nota_Entrada_Detalhe_Tributacao = nullptr;
}
