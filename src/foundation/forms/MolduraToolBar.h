#pragma once

#include "src/foundation/forms/ToolBar.h"

#include <QDialog>
#include <QLayout>
#include <QString>
#include <QWidget>

class QFrame;
class QToolButton;

// The toolbar strip every base window carries at its top: Panel_ToolBar
// holding Panel_TopToolBar, ToolBar1 (and, in the newer windows,
// Panel_Separator_1 under it) and Bevel_Panel, a line along its bottom.
// The window gets a vertical layout with the strip first; descendants add
// their controls to that layout.
struct TMolduraToolBar {
    QFrame* Panel_ToolBar = nullptr;
    QFrame* Bevel_Panel = nullptr;
    QFrame* Panel_TopToolBar = nullptr;
    TToolBar* ToolBar1 = nullptr;
    QFrame* Panel_Separator_1 = nullptr;
};

TMolduraToolBar MontaMolduraToolBar(QDialog& Janela, int LarguraBotao, int AlturaBotao, bool ComSeparador);

// A speed button put at the end of the toolbar.
QToolButton* CriaBotaoToolBar(TToolBar& ToolBar, const QString& Nome, const QString& Texto, const QString& Dica = {});

// Moves a window to the middle of its screen.
void CentralizaNaTela(QDialog& Janela);
// Before a window is first shown: centred on the screen, and its size fixed
// unless the user may resize it.
void PosicionaPrimeiraExibicao(QDialog& Janela, bool Redimensionavel);

// Sets up a window's own layout (a Designer form of a plain widget) under
// the toolbar strip; `ui` keeps the pointers to the controls.
template <class Ui>
void MontaCorpo(QDialog& Janela, Ui& ui)
{
    auto* corpo = new QWidget(&Janela);
    ui.setupUi(corpo);
    Janela.layout()->addWidget(corpo);
}
