#include "src/settlement/U_Reabertura_Caixa.h"

#include "platform/ui/DialogService.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/settlement/RegrasCaixa.h"

#include <QFormLayout>
#include <QRegularExpressionValidator>
#include <QLineEdit>

using namespace platform::ui;

TF_Reabertura_Caixa::TF_Reabertura_Caixa(QObject* owner) : TFilter(owner)
{
    SetName(QStringLiteral("F_Reabertura_Caixa"));
    SetCaption(QStringLiteral("Reabertura de Caixa"));
    auto* corpo = new QWidget(this);
    auto* grade = new QFormLayout(corpo);
    Senha = new QLineEdit(corpo);
    Senha->setObjectName(QStringLiteral("Senha"));
    Senha->setEchoMode(QLineEdit::Password);
    edTransacao = new QLineEdit(corpo);
    edTransacao->setObjectName(QStringLiteral("edTransacao"));
    edTransacao->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edTransacao));
    grade->addRow(QStringLiteral("Senha do usuário"), Senha);
    grade->addRow(QStringLiteral("Referente à Transação"), edTransacao);
    Layout()->addWidget(corpo);
}

void TF_Reabertura_Caixa::B_OKClick()
{
    using namespace korva::liquidacao;
    // The window closes after this, whatever happens.
    TFilter::B_OKClick();
    try {
        if (!Database_Login.Conecta(korva::RetornaUsuario(), Senha->text())) {
            MessageDlg(kSenhaInvalida, mtError, mbOK);
            return;
        }
        const QString resposta = ReabreCaixaDaTransacao(edTransacao->text());
        MessageDlg(resposta, resposta == kCaixaReaberto ? mtInformation : mtError, mbOK);
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), mtError, mbOK);
    }
}
