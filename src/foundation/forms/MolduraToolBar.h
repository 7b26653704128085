#pragma once

#include "src/foundation/forms/ToolBar.h"

#include <QString>

class QDialog;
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

class QAction;
class QMenu;

// The window's pop-up menu PopupMenu3 with its item Sair1, whose shortcut
// Esc works anywhere in the window.
QMenu* CriaMenuSair(QDialog& Janela, const QString& TextoSair, QAction*& Sair1);
