/*
 * Puts four query buttons on the toolbar that the base form's constructor has already made, and
 * wires only the search button; the other three are left for descendants to connect.
 */
#include "src/foundation/forms/C_Consult_Form.h"

#include "platform/ui/EventRouting.h"
#include "src/foundation/forms/MolduraToolBar.h"

TF_Consult_Form::TF_Consult_Form(QObject* owner) : TF_Single_Form(owner)
{
    SetName(QStringLiteral("F_Consult_Form"));
    B_Localiza = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                                  QStringLiteral("Localiza um registro"));
    b_detalhe = CriaBotaoToolBar(*ToolBar1, QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"),
                                 QStringLiteral("Exibir detalhes do item selecionado"));
    b_imprime = CriaBotaoToolBar(*ToolBar1, QStringLiteral("b_imprime"), QStringLiteral("&Imprime"),
                                 QStringLiteral("Imprimir os dados da consulta"));
    b_grafico = CriaBotaoToolBar(*ToolBar1, QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"),
                                 QStringLiteral("Exibir o gráfico da consulta"));
    b_grafico->setVisible(false);
    // Calls the virtual method, so a descendant's override runs without a second connection.
    platform::ui::On(B_Localiza, &QToolButton::clicked, [this] { B_LocalizaClick(); });
}

// An override calls this before reading its editors, or the last typed value may be missing.
void TF_Consult_Form::B_LocalizaClick() { SetActiveControl(nullptr); }
