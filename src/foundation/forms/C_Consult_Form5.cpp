/*
 * Puts the query buttons on the toolbar made by the base form and connects the search button
 * alone. Title clicks take another path, through CliqueTitulo straight to the shared column
 * ordering.
 */
#include "src/foundation/forms/C_Consult_Form5.h"

#include "platform/ui/EventRouting.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/OrdenacaoColuna.h"

TF_Consult_Form5::TF_Consult_Form5(QObject* owner) : TF_Single_Form5(owner)
{
    SetName(QStringLiteral("F_Consult_Form5"));
    B_Localiza = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                                  QStringLiteral("Localiza um registro"));
    b_detalhe = CriaBotaoToolBar(*ToolBar1, QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"),
                                 QStringLiteral("Exibir detalhes do item selecionado"));
    b_imprime = CriaBotaoToolBar(*ToolBar1, QStringLiteral("b_imprime"), QStringLiteral("&Imprime"),
                                 QStringLiteral("Imprimir os dados da consulta"));
    b_grafico = CriaBotaoToolBar(*ToolBar1, QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"),
                                 QStringLiteral("Exibir o gráfico da consulta"));
    // Hidden rather than left out, so a descendant with a chart only has to show it.
    b_grafico->setVisible(false);
    platform::ui::On(B_Localiza, &QToolButton::clicked, [this] { B_LocalizaClick(); });
}

// With no active control the focused editor gives up the focus and writes its value, so an
// override calls this first.
void TF_Consult_Form5::B_LocalizaClick() { SetActiveControl(nullptr); }

void TF_Consult_Form5::CliqueTitulo(platform::ui::GridColumn& Column)
{
    korva::OrdenaPelaColunaCx(Column, korva::MarcaWhereCx::SeNaoHouverWhere);
}
