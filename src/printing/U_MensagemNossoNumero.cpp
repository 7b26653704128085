/*
 * Builds a small modal window around a message text, and MostraMensagemNossoNumero creates it,
 * fills the label and waits until it is closed.
 */
#include "src/printing/U_MensagemNossoNumero.h"

#include "src/foundation/forms/MolduraToolBar.h"

#include "ui_U_MensagemNossoNumero.h"

TF_MensagemNossoNumero::TF_MensagemNossoNumero(QObject* owner)
    : TF_Single_Form5(owner), ui_(std::make_unique<Ui::TF_MensagemNossoNumero>())
{
    SetName(QStringLiteral("F_MensagemNossoNumero"));
    SetCaption(QStringLiteral("Limite da Faixa de Nosso Número atingido ..."));
    MontaCorpo(*this, *ui_);
    lblMensagem = ui_->lblMensagem;
    lblObservacao = ui_->lblObservacao;
    B_Sair->setText(QStringLiteral("&Ok"));
}

TF_MensagemNossoNumero::~TF_MensagemNossoNumero() = default;

void MostraMensagemNossoNumero(const QString& Texto)
{
    std::unique_ptr<TF_MensagemNossoNumero> janela(platform::ui::CreateForm<TF_MensagemNossoNumero>(nullptr));
    // The message's lines end in a carriage return, which a label does not break on.
    QString linhas = Texto;
    // The pair goes first: "a\r\nb\rc" becomes "a\nb\nc". Replacing single returns first would
    // turn the pair into two breaks and leave a blank line.
    linhas.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    janela->lblMensagem->setText(linhas);
    janela->ShowModal();
}
