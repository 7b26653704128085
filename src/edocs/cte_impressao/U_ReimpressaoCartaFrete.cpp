/*
 * Builds the modal reprint question in code and turns its outcome into a plain answer. The
 * constructor makes the label, the tick box and the two buttons as children of the window, and
 * each button ends the modal loop with its own result. The free function shows a local window,
 * waits for it, and reads result and tick before the window goes.
 */
#include "src/edocs/cte_impressao/U_ReimpressaoCartaFrete.h"

#include "platform/ui/DefaultButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

TF_ReimpressaoCartaFrete::TF_ReimpressaoCartaFrete(const QString& titulo, const QString& texto, const QString& caixa,
                                                   QObject* owner)
    : Form(owner)
{
    SetName(QStringLiteral("F_ReimpressaoCartaFrete"));
    SetCaption(titulo);
    // The size is fixed because every child below sits at absolute coordinates.
    setFixedSize(360, 150);
    lblTexto = new QLabel(texto, this);
    lblTexto->setObjectName(QStringLiteral("lblTexto"));
    lblTexto->setGeometry(8, 8, 344, 80);
    lblTexto->setWordWrap(true);
    chkModoRascunho = new QCheckBox(caixa, this);
    chkModoRascunho->setObjectName(QStringLiteral("chkModoRascunho"));
    chkModoRascunho->setGeometry(8, 100, 300, 20);
    chkModoRascunho->setChecked(true);
    btnSim = new QPushButton(QStringLiteral("&Sim"), this);
    btnSim->setObjectName(QStringLiteral("btnSim"));
    btnSim->setGeometry(190, 120, 75, 25);
    btnSim->setDefault(true);
    btnNao = new QPushButton(QStringLiteral("&Não"), this);
    btnNao->setObjectName(QStringLiteral("btnNao"));
    btnNao->setGeometry(275, 120, 75, 25);
    connect(btnSim, &QPushButton::clicked, this, [this] { SetModalResult(platform::ui::mrYes); });
    connect(btnNao, &QPushButton::clicked, this, [this] { SetModalResult(platform::ui::mrNo); });
    platform::ui::CentreOnParent(*this);
    platform::ui::FocusDefaultButton(*this);
}

namespace korva::edoc::cte_impressao {

RespostaReimpressao PerguntaReimpressaoCartaFrete(const QString& titulo, const QString& texto, const QString& caixa)
{
    TF_ReimpressaoCartaFrete janela(titulo, texto, caixa);
    // Only mrYes counts as consent.
    const bool sim = janela.ShowModal() == platform::ui::mrYes;
    // The tick is returned with No as well, so callers must test the first value before using it.
    return {sim, janela.chkModoRascunho->isChecked()};
}

}  // namespace korva::edoc::cte_impressao
