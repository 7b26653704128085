/*
 * Keeps the global pointer of the equipment history dialog, gives the inherited window the older
 * dialog's name, and on destruction clears the pointer if it still holds that same instance.
 */
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Historico_Equipamento.h"

TF_Nota_Entrada_Detalhe_Historico_Equipamento* F_Nota_Entrada_Detalhe_Historico_Equipamento = nullptr;

TF_Nota_Entrada_Detalhe_Historico_Equipamento::TF_Nota_Entrada_Detalhe_Historico_Equipamento(QObject* owner) : TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(owner) { SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Historico_Equipamento")); }

TF_Nota_Entrada_Detalhe_Historico_Equipamento::~TF_Nota_Entrada_Detalhe_Historico_Equipamento()
{
    if (F_Nota_Entrada_Detalhe_Historico_Equipamento == this)
        F_Nota_Entrada_Detalhe_Historico_Equipamento = nullptr;
}
