#include "src/foundation/forms/MolduraToolBar.h"

#include <QAction>
#include <QDialog>
#include <QFrame>
#include <QMenu>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QFrame* Painel(QWidget* pai, const QString& nome)
{
    auto* painel = new QFrame(pai);
    painel->setObjectName(nome);
    return painel;
}

}  // namespace

TMolduraToolBar MontaMolduraToolBar(QDialog& Janela, int LarguraBotao, int AlturaBotao, bool ComSeparador)
{
    TMolduraToolBar moldura;
    auto* layoutJanela = new QVBoxLayout(&Janela);
    layoutJanela->setContentsMargins(0, 0, 0, 0);
    layoutJanela->setSpacing(0);

    moldura.Panel_ToolBar = Painel(&Janela, QStringLiteral("Panel_ToolBar"));
    auto* layoutPainel = new QVBoxLayout(moldura.Panel_ToolBar);
    layoutPainel->setContentsMargins(0, 0, 0, 0);
    layoutPainel->setSpacing(0);

    moldura.Panel_TopToolBar = Painel(moldura.Panel_ToolBar, QStringLiteral("Panel_TopToolBar"));
    moldura.Panel_TopToolBar->setFixedHeight(2);
    layoutPainel->addWidget(moldura.Panel_TopToolBar);

    moldura.ToolBar1 = new TToolBar(moldura.Panel_ToolBar);
    moldura.ToolBar1->SetButtonSize(LarguraBotao, AlturaBotao);
    layoutPainel->addWidget(moldura.ToolBar1);

    if (ComSeparador) {
        moldura.Panel_Separator_1 = Painel(moldura.Panel_ToolBar, QStringLiteral("Panel_Separator_1"));
        moldura.Panel_Separator_1->setFixedHeight(2);
        layoutPainel->addWidget(moldura.Panel_Separator_1);
    }

    // The bottom line only.
    moldura.Bevel_Panel = Painel(moldura.Panel_ToolBar, QStringLiteral("Bevel_Panel"));
    moldura.Bevel_Panel->setFrameShape(QFrame::HLine);
    moldura.Bevel_Panel->setFrameShadow(QFrame::Sunken);
    layoutPainel->addWidget(moldura.Bevel_Panel);

    layoutJanela->addWidget(moldura.Panel_ToolBar);
    return moldura;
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

QMenu* CriaMenuSair(QDialog& Janela, const QString& TextoSair, QAction*& Sair1)
{
    auto* menu = new QMenu(&Janela);
    menu->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = menu->addAction(TextoSair);
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    Sair1->setShortcutContext(Qt::WindowShortcut);
    Janela.addAction(Sair1);
    Janela.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&Janela, &QWidget::customContextMenuRequested, menu,
                     [&Janela, menu](const QPoint& ponto) { menu->popup(Janela.mapToGlobal(ponto)); });
    return menu;
}
