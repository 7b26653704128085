/*
 * Shows one point-of-sale coupon and lets the clerk send, resend, cancel or reprint its fiscal
 * document. The coupon is read into cupom_, whose sat and nfe flags decide which route and
 * document type each action uses. The actions run through one wrapper that locks the buttons,
 * reports errors and reads the coupon again, so the next action works on fresh data. The window
 * and the document object share a single connection taken from the host's session. The entry point
 * asks for the coupon's ID and opens the window modally.
 */
#include "src/frame/host_windows/JanelaPontoVenda.h"

#include "host/host_api.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/U_eDoc.h"
#include "src/edocs/nfce/GeradorTX2NFCe.h"
#include "src/edocs/sat/SAT.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <type_traits>

using korva::edoc::TTipoEnvioNFCe;

namespace korva::janelas_hospedeiro {

namespace {

const QString kTitulo = QStringLiteral("Ponto de Venda: Cupom");

// The event's justification as the authority takes it (15 to 255 characters).
bool JustificativaValida(const QString& Texto)
{
    // Outer spaces do not count: "Erro de preço" has 13 characters and stays too short however
    // many blanks surround it.
    const qsizetype n = Texto.trimmed().size();
    return n >= 15 && n <= 255;
}

}  // namespace

// The order of the last steps matters: the connection gets its handle, LeCupom reads through it,
// and the document object is then configured with the company and till just read. A coupon that
// does not exist makes LeCupom throw, so the window is never shown.
TF_CupomPontoVenda::TF_CupomPontoVenda(qint64 IdCupom, QWidget* parent)
    : platform::ui::Form(parent), id_(IdCupom)
{
    SetCaption(kTitulo);
    resize(720, 520);
    lblCupom = new QLabel(this);
    mmFita = new QTextEdit(this);
    mmFita->setReadOnly(true);
    btnEnviar = new QPushButton(QStringLiteral("&Enviar"), this);
    btnReenviar = new QPushButton(QStringLiteral("&Reenviar"), this);
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnImprimir = new QPushButton(QStringLiteral("&Imprimir 2ª via"), this);
    btnSair = new QPushButton(QStringLiteral("&Sair"), this);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {btnEnviar, btnReenviar, btnCancelar, btnImprimir})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(btnSair);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblCupom);
    layout->addWidget(mmFita, 1);
    layout->addLayout(botoes);
    connect(btnEnviar, &QPushButton::clicked, this, [this] { btnEnviarClick(); });
    connect(btnReenviar, &QPushButton::clicked, this, [this] { btnReenviarClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    connect(btnSair, &QPushButton::clicked, this, [this] { close(); });

    // The till's own connection is the host's database session.
    conexaoCupom_.SetHandle(Data_Base().Handle());
    LeCupom();
    edoc_.reset(platform::ui::CreateForm<TF_eDoc>(nullptr));
    // The document object receives the address of this window's connection, so the connection has
    // to outlive its use there.
    edoc_->ConexaoCupom = &conexaoCupom_;
    edoc_->setarParametrosEDocNFCe(cupom_.empresa, korva::edoc::TTipoConexao::tcDBE, cupom_.pdv,
                                   korva::edoc::TOrigemEnvio_Log::oePDV);
    edoc_->EmpresaCupom = cupom_.empresa;
}

TF_CupomPontoVenda::~TF_CupomPontoVenda() = default;

// Reads the coupon into cupom_ and rewrites the heading. It runs at construction and again after
// each action, because sending or cancelling can change the situation and the access key.
void TF_CupomPontoVenda::LeCupom()
{
    platform::db::Query q(&conexaoCupom_);
    // SAT is true when the till has a SAT_IP and the access key is null or begins with "CFe". The
    // null key is replaced by "CFe" so that an unsent coupon on such a till takes the SAT route. A
    // coupon without a till row gets a blank SAT_IP and so counts as not SAT.
    q.SQL().SetText(QStringLiteral(
        "SELECT C.CODIGO_EMPRESA, C.SEQUENCIAL_PDV, C.SITUACAO, C.CHAVE_ACESSO, C.NUMERO_CUPOM, C.TIPO_NOTA, "
        "       COALESCE(TRIM(P.SAT_IP), '') <> '' AND COALESCE(C.CHAVE_ACESSO, 'CFe') LIKE 'CFe%' AS SAT, "
        "       (SELECT KORVA_PDV.DESCRICAO_SITUACAO(C.SITUACAO)) AS DESCRICAO "
        "  FROM KORVA_PDV.CUPOM C LEFT JOIN KORVA_PDV.PDV P ON P.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV "
        " WHERE C.ID_CUPOM = :ID_CUPOM"));
    q.ParamByName(QStringLiteral("ID_CUPOM"))->SetValue(id_);
    q.Open();
    if (q.IsEmpty())
        throw platform::Exception(QStringLiteral("Cupom %1 não encontrado.").arg(id_));
    cupom_.empresa = int(q.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsInteger());
    cupom_.pdv = double(q.FieldByName(QStringLiteral("SEQUENCIAL_PDV"))->AsInteger());
    cupom_.situacao = q.FieldByName(QStringLiteral("SITUACAO"))->AsString();
    cupom_.chave = q.FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString();
    cupom_.numero = q.FieldByName(QStringLiteral("NUMERO_CUPOM"))->AsString();
    // Any type other than "NFE", including an empty one, is handled as NFC-e unless the SAT flag
    // is set.
    cupom_.nfe = q.FieldByName(QStringLiteral("TIPO_NOTA"))->AsString().trimmed().toUpper() == u"NFE";
    cupom_.sat = q.FieldByName(QStringLiteral("SAT"))->AsBoolean();
    const QString descricao = q.FieldByName(QStringLiteral("DESCRICAO"))->AsString();
    // The markers are filled in three steps, each taking the lowest numbers left: %1 and %2, then
    // %3, then %4 to %6. The arg calls must keep this order.
    lblCupom->setText(QStringLiteral("Cupom %1 (%2) do PDV %3 — Situação: %4%5\nChave: %6")
                          .arg(cupom_.numero, cupom_.sat ? QStringLiteral("CF-e SAT")
                                                         : cupom_.nfe ? QStringLiteral("NF-e") : QStringLiteral("NFC-e"))
                          .arg(qint64(cupom_.pdv))
                          .arg(cupom_.situacao, descricao.isEmpty() ? QString() : QStringLiteral(" - ") + descricao,
                               cupom_.chave.isEmpty() ? QStringLiteral("-") : cupom_.chave));
}

// Runs an action with the four buttons disabled, so a second one cannot be started from them
// meanwhile. Standard exceptions end in a message box here, so the handlers can simply throw.
void TF_CupomPontoVenda::Executa(const std::function<void()>& Op)
{
    const QList<QPushButton*> acoes{btnEnviar, btnReenviar, btnCancelar, btnImprimir};
    for (QPushButton* b : acoes)
        b->setEnabled(false);
    // EAbort has to be caught before the general handler, which would otherwise show a second
    // message for an operation that has already informed the clerk.
    try {
        Op();
    } catch (const platform::EAbort&) {
        // The operation showed its own box.
    } catch (const std::exception& erro) {
        platform::ui::MessageDlg(korva::edoc::TextoDoErro(erro), platform::ui::mtError, {platform::ui::mbOK});
    }
    // The coupon is read again even after a failure, since the operation may have altered it
    // before throwing. A separate try lets the buttons be enabled again when this reading fails as
    // well.
    try {
        LeCupom();
    } catch (const std::exception& erro) {
        platform::ui::MessageDlg(korva::edoc::TextoDoErro(erro), platform::ui::mtError, {platform::ui::mbOK});
    }
    for (QPushButton* b : acoes)
        b->setEnabled(true);
}

// Sends the coupon by the SAT route or through the NFC-e call, which also serves NF-e coupons with
// a different type. Progress goes to the text box.
void TF_CupomPontoVenda::btnEnviarClick()
{
    Executa([this] {
        if (cupom_.sat) {
            edoc_->EnviarCFeSAT(double(id_), mmFita, korva::edoc::TFormaEmissao{}, TTipoEnvioNFCe::TeCFE);
            return;
        }
        // Built inside the wrapper, so a configuration error reaches the clerk as a message; it
        // lives until the send call returns.
        const std::unique_ptr<korva::edoc::GeradorTX2NFCe> fonte = edoc_->GeradorTX2CupomConfigurado();
        edoc_->EnviarNFCe(double(id_), mmFita, korva::edoc::TFormaEmissao{},
                          cupom_.nfe ? TTipoEnvioNFCe::TeNFE : TTipoEnvioNFCe::teNFCE, *fonte);
    });
}

// Takes the same two routes as sending, but also passes the current user to the operation.
void TF_CupomPontoVenda::btnReenviarClick()
{
    Executa([this] {
        if (cupom_.sat) {
            edoc_->ReenviarCFe(double(id_), mmFita, korva::edoc::TFormaEmissao{}, korva::RetornaUsuario(),
                               TTipoEnvioNFCe::TeCFE);
            return;
        }
        const std::unique_ptr<korva::edoc::GeradorTX2NFCe> fonte = edoc_->GeradorTX2CupomConfigurado();
        edoc_->ReenviarNFCe(double(id_), mmFita, korva::edoc::TFormaEmissao{}, korva::RetornaUsuario(),
                            cupom_.nfe ? TTipoEnvioNFCe::TeNFE : TTipoEnvioNFCe::teNFCE, 0, *fonte);
    });
}

// The question and the length check come before Executa, so backing out or giving a bad text
// touches neither the coupon nor the buttons.
void TF_CupomPontoVenda::btnCancelarClick()
{
    QString justificativa;
    if (!platform::ui::InputQuery(kTitulo, QStringLiteral("Justificativa do cancelamento:"), justificativa))
        return;
    // The SAT takes no justification; the NFC-e and NF-e event does (new text).
    if (!cupom_.sat && !JustificativaValida(justificativa)) {
        platform::ui::MessageDlg(QStringLiteral("A justificativa do cancelamento deve ter de 15 a 255 caracteres."),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        return;
    }
    // Capturing by reference works because Executa calls the lambda before it returns, while
    // justificativa still exists.
    Executa([&] {
        if (cupom_.sat)
            edoc_->CancelarCFe(double(id_), cupom_.chave, justificativa.trimmed(), mmFita, korva::RetornaUsuario(),
                               TTipoEnvioNFCe::TeCFE);
        else
            edoc_->CancelarNFCe(double(id_), cupom_.chave, justificativa.trimmed(), mmFita, korva::RetornaUsuario(),
                                cupom_.nfe ? TTipoEnvioNFCe::TeNFE : TTipoEnvioNFCe::teNFCE);
    });
}

void TF_CupomPontoVenda::btnImprimirClick()
{
    Executa([this] {
        // Without an access key there is no issued document to reprint; the exception becomes a
        // message box in Executa.
        if (cupom_.chave.trimmed().isEmpty())
            throw platform::Exception(QStringLiteral("O cupom ainda não tem chave de acesso."));
        QString resposta;
        if (cupom_.sat) {
            // Uses the credentials already set on the document object, or those of the
            // installation when it has none.
            korva::edoc::sat::TSAT sat(double(id_), edoc_->FtipoConexao, edoc_->BancoCupom(), Data_Base(),
                                       edoc_->CredenciaisCFeSAT.value_or(korva::edoc::sat::CredenciaisSATDaInstalacao()));
            resposta = sat.ImprimirCFE(cupom_.chave);
        } else {
            // The second copy of the point of sale (ImprimirNFCe), keeping the manager's reply.
            resposta = edoc_->ImprimirNFe_NFCeManagerEdoc(QString::number(id_), cupom_.chave,
                                                          cupom_.nfe ? TTipoEnvioNFCe::TeNFE : TTipoEnvioNFCe::teNFCE,
                                                          QStringLiteral("R"));
        }
        // Shown to the clerk only: the coupon's log stays as the operation wrote it.
        if (!resposta.trimmed().isEmpty())
            mmFita->append(QStringLiteral("   2ª via: ") + resposta.trimmed());
    });
}

// Nothing is caught here: an invalid ID, or a coupon not found by the constructor, leaves as an
// exception for the caller. Dismissing the question just returns.
void AbreCupomPontoVenda(void* /*reserved*/, bool /*Modal*/)
{
    QString texto;
    if (!platform::ui::InputQuery(kTitulo, QStringLiteral("Cupom (ID):"), texto))
        return;
    bool ok = false;
    // The whole trimmed text must be a number: "12a" clears ok, while "0" and "-5" convert but
    // fail the range check.
    const qint64 id = texto.trimmed().toLongLong(&ok);
    if (!ok || id <= 0)
        throw platform::Exception(QStringLiteral("Cupom inválido: ") + texto);
    std::unique_ptr<TF_CupomPontoVenda> janela(platform::ui::CreateForm<TF_CupomPontoVenda>(id));
    janela->ShowModal();
}

static_assert(std::is_same_v<decltype(&AbreCupomPontoVenda), korva::host::FormExportFn>);

}  // namespace korva::janelas_hospedeiro
