#include "src/foundation/forms/MolduraToolBar.h"

#include "ui_MolduraToolBar.h"

#include <QDialog>
#include <QFrame>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

TMolduraToolBar MontaMolduraToolBar(QDialog& Janela, int LarguraBotao, int AlturaBotao, bool ComSeparador)
{
    auto* layoutJanela = new QVBoxLayout(&Janela);
    layoutJanela->setContentsMargins(0, 0, 0, 0);
    layoutJanela->setSpacing(0);

    auto* painel = new QFrame(&Janela);
    Ui::MolduraToolBar ui;
    ui.setupUi(painel);
    ui.ToolBar1->SetButtonSize(LarguraBotao, AlturaBotao);
    // The older windows have no separator under the toolbar.
    if (!ComSeparador) {
        delete ui.Panel_Separator_1;
        ui.Panel_Separator_1 = nullptr;
    }
    layoutJanela->addWidget(painel);
    return {painel, ui.Bevel_Panel, ui.Panel_TopToolBar, ui.ToolBar1, ui.Panel_Separator_1};
}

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
    QRect area = Janela.frameGeometry();
    area.moveCenter(tela->availableGeometry().center());
    Janela.move(area.topLeft());
}

void PosicionaPrimeiraExibicao(QDialog& Janela, bool Redimensionavel)
{
    CentralizaNaTela(Janela);
    if (!Redimensionavel)
        Janela.setFixedSize(Janela.size());
}
