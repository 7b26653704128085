/*
 * Takes the titles of one settlement transaction one at a time, prints an authentication for each
 * and ends with a totals block. The buttons hold the order: after moving to another title, going
 * on or closing has to wait for a successful authentication. Transaction, company and the
 * cancelling flag must be in place before the window shows, because FormShow builds the list from
 * them.
 */
#include "src/settlement/U_Liquidacao_Titulo_Autenticacao.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/settlement/ImpressoraAutenticacao.h"

#include "ui_U_Liquidacao_Titulo_Autenticacao.h"

#include <QLabel>
#include <QPushButton>

#include <memory>
#include <QVBoxLayout>

using namespace platform::ui;
using namespace korva::liquidacao;

TF_Liquidacao_Titulo_Autenticacao::TF_Liquidacao_Titulo_Autenticacao(QObject* owner, qint64 idTransacao,
                                                                     qint64 empresa)
    : Form(owner), v_id_transacao_liquidacao(idTransacao), v_codigo_empresa(empresa)
{
    SetName(QStringLiteral("F_Liquidacao_Titulo_Autenticacao"));
    SetCaption(QStringLiteral("Autenticação de Documento"));
    // A title bar without a close button; together with FormCloseQuery it leaves B_Fechar as the
    // way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Ui::TF_Liquidacao_Titulo_Autenticacao ui;
    auto* corpo = new QWidget(this);
    ui.setupUi(corpo);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(corpo);
    NUMERO_TITULO = ui.NUMERO_TITULO;
    L_Valor = ui.L_Valor;
    VALOR_LIQUIDADO = ui.VALOR_LIQUIDADO;
    B_Autenticar = ui.B_Autenticar;
    B_Proximo = ui.B_Proximo;
    B_Fechar = ui.B_Fechar;
    // Both on the same spot: one of them shows at a time.
    B_Fechar->setVisible(false);
    On(B_Autenticar, &QPushButton::clicked, this, &TF_Liquidacao_Titulo_Autenticacao::B_AutenticarClick);
    On(B_Proximo, &QPushButton::clicked, this, &TF_Liquidacao_Titulo_Autenticacao::B_ProximoClick);
    On(B_Fechar, &QPushButton::clicked, this, &TF_Liquidacao_Titulo_Autenticacao::B_FecharClick);
}

// Turns the window into its cancelling form, with the current company in place of the
// constructor's. It has to run before ShowModal. The id passes through a double, which is exact
// for whole numbers up to 2^53.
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

// fechando_ becomes true only after the totals have printed, so Esc or a close from the system is
// refused until then.
void TF_Liquidacao_Titulo_Autenticacao::FormCloseQuery(bool& canClose) { canClose = fechando_; }

void TF_Liquidacao_Titulo_Autenticacao::showEvent(QShowEvent* event)
{
    // Positions the window on its first showing only; later ones keep the place the user gave it.
    if (!posicionada_) {
        posicionada_ = true;
        PosicionaPrimeiraExibicao(*this, false);
    }
    Form::showEvent(event);
}

void TF_Liquidacao_Titulo_Autenticacao::MostraTitulo()
{
    const auto& lista = titulos_->Titulos();
    if (!lista.empty()) {
        // Atual() is used as an index only after the list is known to have entries.
        const TituloAutenticavel& t = lista[size_t(titulos_->Atual())];
        NUMERO_TITULO->setText(t.numeroTitulo);
        VALOR_LIQUIDADO->setText(korva::FormatFloat(QStringLiteral(",0.00"), t.valor));
    }
    B_Proximo->setVisible(!titulos_->Ultimo());
    B_Fechar->setVisible(titulos_->Ultimo());
    // Nothing to authenticate: "Fechar" is the window's only way out.
    if (lista.empty())
        B_Fechar->setEnabled(true);
}

void TF_Liquidacao_Titulo_Autenticacao::B_AutenticarClick()
{
    try {
        // The printer is opened for each click. If opening or printing throws, the lines that
        // enable the buttons are skipped and the same title can be tried again.
        auto impressora = AbreImpressoraAutenticacao();
        titulos_->Autentica(*impressora);
        B_Proximo->setEnabled(true);
        B_Fechar->setEnabled(true);
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), mtError, mbOK);
    }
    // Runs after success and failure alike, so the button does not stay pressed.
    B_Autenticar->setChecked(false);
}

void TF_Liquidacao_Titulo_Autenticacao::B_ProximoClick()
{
    titulos_->Proximo();
    // Both are disabled whichever one MostraTitulo will show, so the new title must be
    // authenticated first.
    B_Proximo->setEnabled(false);
    B_Fechar->setEnabled(false);
    MostraTitulo();
}

void TF_Liquidacao_Titulo_Autenticacao::B_FecharClick()
{
    // A printer that cannot be reached aborts the closing: the window stays,
    // so the totals block can still be printed.
    try {
        AbreImpressoraAutenticacao()->Imprime(titulos_->Totais());
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), mtError, mbOK);
        return;
    }
    // Set before the modal result, since FormCloseQuery answers with this flag.
    fechando_ = true;
    SetModalResult(mrOk);
}

namespace korva::liquidacao {

void AutenticaTitulosLiquidados(QObject* owner, qint64 idTransacao, qint64 empresa)
{
    std::unique_ptr<TF_Liquidacao_Titulo_Autenticacao> janela(
        CreateForm<TF_Liquidacao_Titulo_Autenticacao>(owner, idTransacao, empresa));
    janela->ShowModal();
}

void AutenticaTitulosCancelados(QObject* owner, qint64 idTransacao)
{
    // The zeros are replaced by the call below, which sets both transaction and company before the
    // window is shown.
    std::unique_ptr<TF_Liquidacao_Titulo_Autenticacao> janela(
        CreateForm<TF_Liquidacao_Titulo_Autenticacao>(owner, 0, 0));
    janela->Set_ID_TRANSACAO_LIQUIDACAO(double(idTransacao));
    janela->ShowModal();
}

}  // namespace korva::liquidacao
