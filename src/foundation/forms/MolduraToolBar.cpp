/*
 * Wraps the Designer-made toolbar strip as a widget and hands out pointers to its parts, with
 * helpers that add buttons and place a dialog before it is shown. The strip owns the parts as
 * child widgets.
 */
#include "src/foundation/forms/MolduraToolBar.h"

#include "ui_MolduraToolBar.h"

#include <QDialog>
#include <QFrame>
#include <QScreen>
#include <QToolButton>

TPainelToolBar::TPainelToolBar(QWidget* parent) : QFrame(parent)
{
    Ui::MolduraToolBar ui;
    ui.setupUi(this);
    toolBar_ = ui.ToolBar1;
    bevel_ = ui.Bevel_Panel;
    topo_ = ui.Panel_TopToolBar;
    separador_ = ui.Panel_Separator_1;
}

// SetButtonSize() takes both measures, so each setter passes the other one back unchanged.
void TPainelToolBar::setLarguraBotao(int largura) { toolBar_->SetButtonSize(largura, toolBar_->ButtonHeight()); }

void TPainelToolBar::setAlturaBotao(int altura) { toolBar_->SetButtonSize(toolBar_->ButtonWidth(), altura); }

// Removal is final: a later true does not bring the separator back. Call this before Moldura(),
// whose result is a copy of the pointers and would keep the deleted one.
void TPainelToolBar::setComSeparador(bool comSeparador)
{
    if (comSeparador || !separador_)
        return;
    delete separador_;
    separador_ = nullptr;
}

TMolduraToolBar TPainelToolBar::Moldura() { return {this, bevel_, topo_, toolBar_, separador_}; }

// The toolbar owns the button; connecting its click is left to the caller.
QToolButton* CriaBotaoToolBar(TToolBar& ToolBar, const QString& Nome, const QString& Texto, const QString& Dica)
{
    auto* botao = new QToolButton(&ToolBar);
    botao->setObjectName(Nome);
    botao->setText(Texto);
    botao->setToolTip(Dica);
    botao->setAutoRaise(true);
    botao->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar.AddControl(botao);
    return botao;
}

void CentralizaNaTela(QDialog& Janela)
{
    const QScreen* tela = Janela.screen();
    if (!tela)
        return;
    // move() places the frame's corner, hence frameGeometry(). In an available area of 1920 by
    // 1040 at the origin, an 800 by 600 window goes to (560, 220).
    QRect area = Janela.frameGeometry();
    area.moveCenter(tela->availableGeometry().center());
    Janela.move(area.topLeft());
}

void PosicionaPrimeiraExibicao(QDialog& Janela, bool Redimensionavel)
{
    CentralizaNaTela(Janela);
    // Freezes the size the window has now, so any resizing must come earlier.
    if (!Redimensionavel)
        Janela.setFixedSize(Janela.size());
}
