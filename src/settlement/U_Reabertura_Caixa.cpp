/*
 * Reopens the cash of a typed settlement transaction after connecting with the user's password.
 * B_OKClick runs the inherited OK handling first, then the connection, and calls
 * ReabreCaixaDaTransacao only when the connection succeeds.
 */
#include "src/settlement/PostagemEmCurso.h"
#include "src/settlement/U_Reabertura_Caixa.h"

#include "platform/ui/DialogService.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/settlement/RegrasCaixa.h"

#include "ui_U_Reabertura_Caixa.h"

#include <QRegularExpressionValidator>
#include <QLineEdit>

using namespace platform::ui;

TF_Reabertura_Caixa::TF_Reabertura_Caixa(QObject* owner) : TFilter(owner)
{
    SetName(QStringLiteral("F_Reabertura_Caixa"));
    SetCaption(QStringLiteral("Reabertura de Caixa"));
    // The Ui object can be local: the form keeps just the two widget pointers it needs later.
    Ui::TF_Reabertura_Caixa ui;
    MontaCorpo(*this, ui);
    Senha = ui.Senha;
    edTransacao = ui.edTransacao;
    // "0": digits only.
    edTransacao->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edTransacao));
}

void TF_Reabertura_Caixa::B_OKClick()
{
    using namespace korva::liquidacao;
    // Tested before emCurso takes the flag, so that a second OK during a running reopening does
    // nothing.
    if (reabrindo_)
        return;
    PostagemEmCurso emCurso(reabrindo_, {B_OK});
    // The window closes after this, whatever happens.
    TFilter::B_OKClick();
    try {
        if (!Database_Login.Conecta(Senha->text())) {
            MessageDlg(kSenhaInvalida, mtError, mbOK);
            return;
        }
        const QString resposta = ReabreCaixaDaTransacao(edTransacao->text());
        // The reply text is itself the result: anything other than kCaixaReaberto is shown as an
        // error.
        MessageDlg(resposta, resposta == kCaixaReaberto ? mtInformation : mtError, mbOK);
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), mtError, mbOK);
    }
}
