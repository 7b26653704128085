#include "src/settlement/U_Liquidacao_Titulo_Autenticacao.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/settlement/ImpressoraAutenticacao.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace platform::ui;
using namespace korva::liquidacao;

TF_Liquidacao_Titulo_Autenticacao::TF_Liquidacao_Titulo_Autenticacao(QObject* owner, qint64 idTransacao,
                                                                     qint64 empresa)
    : Form(owner), v_id_transacao_liquidacao(idTransacao), v_codigo_empresa(empresa)
{
    SetName(QStringLiteral("F_Liquidacao_Titulo_Autenticacao"));
    SetCaption(QStringLiteral("Autenticação de Documento"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* grade = new QGridLayout(this);
    NUMERO_TITULO = new QLabel(this);
    NUMERO_TITULO->setObjectName(QStringLiteral("NUMERO_TITULO"));
    L_Valor = new QLabel(QStringLiteral("Valor Liquidado  "), this);
    L_Valor->setObjectName(QStringLiteral("L_Valor"));
    VALOR_LIQUIDADO = new QLabel(this);
    VALOR_LIQUIDADO->setObjectName(QStringLiteral("VALOR_LIQUIDADO"));
    grade->addWidget(new QLabel(QStringLiteral("Número do Título  "), this), 0, 0);
    grade->addWidget(NUMERO_TITULO, 0, 1);
    grade->addWidget(L_Valor, 1, 0);
    grade->addWidget(VALOR_LIQUIDADO, 1, 1);
    auto* botoes = new QHBoxLayout;
    B_Autenticar = new QPushButton(QStringLiteral("Autenticar"), this);
    B_Autenticar->setObjectName(QStringLiteral("B_Autenticar"));
    B_Autenticar->setCheckable(true);
    B_Autenticar->setDefault(true);
    B_Proximo = new QPushButton(QStringLiteral("Próximo"), this);
    B_Proximo->setObjectName(QStringLiteral("B_Proximo"));
    B_Fechar = new QPushButton(QStringLiteral("Fechar"), this);
    B_Fechar->setObjectName(QStringLiteral("B_Fechar"));
    B_Proximo->setEnabled(false);
    B_Fechar->setEnabled(false);
    B_Fechar->setVisible(false);
    botoes->addWidget(B_Autenticar);
    botoes->addWidget(B_Proximo);
    botoes->addWidget(B_Fechar);
    grade->addLayout(botoes, 2, 0, 1, 2);
    On(B_Autenticar, &QPushButton::clicked, this, &TF_Liquidacao_Titulo_Autenticacao::B_AutenticarClick);
    On(B_Proximo, &QPushButton::clicked, this, &TF_Liquidacao_Titulo_Autenticacao::B_ProximoClick);
    On(B_Fechar, &QPushButton::clicked, this, &TF_Liquidacao_Titulo_Autenticacao::B_FecharClick);
}

void TF_Liquidacao_Titulo_Autenticacao::Set_ID_TRANSACAO_LIQUIDACAO(double id)
{
    v_id_transacao_liquidacao = qint64(id);
    v_cancelando = true;
    v_codigo_empresa = korva::RetornaEmpresa().toLongLong();
    L_Valor->setText(QStringLiteral("Valor Cancelado :"));
}

void TF_Liquidacao_Titulo_Autenticacao::FormShow()
{
    titulos_ = std::make_unique<AutenticacaoTitulos>(v_id_transacao_liquidacao, v_codigo_empresa, v_cancelando);
    MostraTitulo();
    B_Autenticar->setFocus();
}

void TF_Liquidacao_Titulo_Autenticacao::MostraTitulo()
{
    const auto& lista = titulos_->Titulos();
    if (!lista.empty()) {
        const TituloAutenticavel& t = lista[size_t(titulos_->Atual())];
        NUMERO_TITULO->setText(t.numeroTitulo);
        VALOR_LIQUIDADO->setText(korva::FormatFloat(QStringLiteral(",0.00"), t.valor));
    }
    B_Proximo->setVisible(!titulos_->Ultimo());
    B_Fechar->setVisible(titulos_->Ultimo());
}

void TF_Liquidacao_Titulo_Autenticacao::B_AutenticarClick()
{
    try {
        auto impressora = AbreImpressoraAutenticacao();
        titulos_->Autentica(*impressora);
        B_Proximo->setEnabled(true);
        B_Fechar->setEnabled(true);
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), mtError, mbOK);
    }
    B_Autenticar->setChecked(false);
}

void TF_Liquidacao_Titulo_Autenticacao::B_ProximoClick()
{
    titulos_->Proximo();
    B_Proximo->setEnabled(false);
    B_Fechar->setEnabled(false);
    MostraTitulo();
}

void TF_Liquidacao_Titulo_Autenticacao::B_FecharClick()
{
    try {
        AbreImpressoraAutenticacao()->Imprime(titulos_->Totais());
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), mtError, mbOK);
    }
    SetModalResult(mrOk);
}
