#pragma once

#include "src/foundation/forms/ToolBar.h"

#include <QDialog>
#include <QFrame>
#include <QLayout>
#include <QString>
#include <QWidget>

class QToolButton;

// The toolbar strip every base window carries at its top: Panel_ToolBar
// holding Panel_TopToolBar, ToolBar1 (and, in the newer windows,
// Panel_Separator_1 under it) and Bevel_Panel, a line along its bottom.
struct TMolduraToolBar {
    QFrame* Panel_ToolBar = nullptr;
    QFrame* Bevel_Panel = nullptr;
    QFrame* Panel_TopToolBar = nullptr;
    TToolBar* ToolBar1 = nullptr;
    QFrame* Panel_Separator_1 = nullptr;
};

// The strip as a widget (laid out in MolduraToolBar.ui), placed first in
// every base window's own .ui; its properties are set there.
class TPainelToolBar : public QFrame {
    Q_OBJECT

public:
    explicit TPainelToolBar(QWidget* parent = nullptr);

    // The size of the toolbar's buttons.
    void setLarguraBotao(int largura);
    void setAlturaBotao(int altura);
    // The older windows have no separator under the toolbar.
    void setComSeparador(bool comSeparador);

    TMolduraToolBar Moldura();

private:
    TToolBar* toolBar_ = nullptr;
    QFrame* bevel_ = nullptr;
    QFrame* topo_ = nullptr;
    QFrame* separador_ = nullptr;
};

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
