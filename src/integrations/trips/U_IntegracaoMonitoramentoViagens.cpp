/*
 * Turns each button of the trip window into an action name and runs it against the service that
 * the company's layout selects. FormShow has to run first, because it reads the parameters and the
 * API id that Executa relies on. Executa copies the public fields into the session, checks the
 * endpoint, reads the state for the action and branches to the route planner, layout T, layout X
 * or a plain login. The dispatchers get the login and the row readers as callbacks around that one
 * session, and progress lines come back through its exibirLog.
 */
#include "src/integrations/trips/U_IntegracaoMonitoramentoViagens.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/edocs/api/FormularioEDoc.h"
#include "src/integrations/trips/AutenticacaoMonitoramento.h"
#include "src/integrations/trips/BaseMonitoramentoBanco.h"
#include "src/integrations/trips/BaseRavexBanco.h"
#include "src/integrations/trips/ChamadasRavexBanco.h"
#include "src/integrations/trips/ConfiguracaoTrafegus.h"
#include "src/integrations/trips/DespachoRoteirizador.h"
#include "src/integrations/trips/DespachoTrafegus.h"
#include "src/integrations/trips/RetornoRotasRoteirizador.h"
#include "src/integrations/trips/SQLRomaneioMonitoramento.h"
#include "src/integrations/trips/SQLViagemTrafegus.h"

#include "ui_U_IntegracaoMonitoramentoViagens.h"

#include <QColor>
#include <QCoreApplication>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <vector>

using namespace korva::integracoes::viagens;
using namespace platform::ui;

namespace {

// Preto leaves the switch and shares the last return, so a kind added to CorLinha without a case
// here also comes out black.
unsigned int CorRgb(CorLinha cor)
{
    switch (cor) {
    case CorLinha::Vermelho:
        return korva::edoc::kCorLogVermelho;
    case CorLinha::Verde:
        return korva::edoc::kCorLogVerde;
    case CorLinha::Destaque:
        // Read by QColor::fromRgb in exibirLog as red 0, green 120, blue 215.
        return 0x0078D7;
    case CorLinha::Preto:
        break;
    }
    return korva::edoc::kCorLogPreto;
}

}  // namespace

TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(QObject* owner)
    : Form(owner), ui_(std::make_unique<Ui::TF_IntegracaoMonitoramentoViagens>())
{
    SetName(QStringLiteral("F_IntegracaoMonitoramentoViagens"));
    SetCaption(QStringLiteral("Integração Monitoramento de Viagens"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The designed widgets are built inside a child, so setupUi applies the design's own title and
    // size to that child and not to the form, whose caption and size are set here.
    auto* corpo = new QWidget(this);
    ui_->setupUi(corpo);
    layout->addWidget(corpo);
    resize(809, 468);
    memoRetorno = ui_->memoRetorno;
    btn_Envia = ui_->btn_Envia;
    btnCorrige = ui_->btnCorrige;
    btnCancela = ui_->btnCancela;
    btnEnviaCarga = ui_->btnEnviaCarga;
    btnProcessaRetorno = ui_->btnProcessaRetorno;
    btnCancelaRota = ui_->btnCancelaRota;
    btnEnviaPedidos = ui_->btnEnviaPedidos;
    Button1 = ui_->Button1;
    dbRomaneio = ui_->dbRomaneio;
    dbCodTransportador = ui_->dbCodTransportador;
    dbTransportador = ui_->dbTransportador;
    dbPlaca = ui_->dbPlaca;
    // The callback holds this window. The session is a member, so the two end together, but a copy
    // taken through Sessao() carries the callback along and must not write lines after the window
    // is gone.
    sessao_.exibirLog = [this](const QString& texto, CorLinha cor) { exibirLog(texto, cor); };
    On(btn_Envia, &QPushButton::clicked, [this] { btn_EnviaClick(); });
    On(btnCorrige, &QPushButton::clicked, [this] { btnCorrigeClick(); });
    On(btnCancela, &QPushButton::clicked, [this] { btnCancelaClick(); });
    On(btnEnviaCarga, &QPushButton::clicked, [this] { btnEnviaCargaClick(); });
    On(btnEnviaPedidos, &QPushButton::clicked, [this] { btnEnviaPedidosClick(); });
    On(btnProcessaRetorno, &QPushButton::clicked, [this] { btnProcessaRetornoClick(); });
    On(btnCancelaRota, &QPushButton::clicked, [this] { btnCancelaRotaClick(); });
}

// Defined here because the Ui class is complete only in this file, and unique_ptr needs the
// complete type to delete it.
TF_IntegracaoMonitoramentoViagens::~TF_IntegracaoMonitoramentoViagens() = default;

// The caller sets vCodigoEmpresa, vSequencialRomaneio and vForm beforehand. The layout is read and
// copied to the session only here, so a change of company needs another FormShow before the next
// action; Executa refreshes the company but not the layout.
void TF_IntegracaoMonitoramentoViagens::FormShow()
{
    parametros_ = LeParametrosMonitoramento(vCodigoEmpresa);
    vIdApi = EscolheIdApi(parametros_);
    sessao_.codigoEmpresa = vCodigoEmpresa;
    sessao_.sequencialRomaneio = vSequencialRomaneio;
    sessao_.layout = parametros_.layout;
    sessao_.idApi = vIdApi;
    // With layout X the labels are filled only when vForm is "Faturamento"; from elsewhere they
    // keep their text. Executa does not read the labels, so the actions work either way.
    if (parametros_.layout != QLatin1String("X") || vForm == QLatin1String("Faturamento"))
        CarregaDadosRomaneio(vSequencialRomaneio, vCodigoEmpresa);
}

void TF_IntegracaoMonitoramentoViagens::CarregaDadosRomaneio(double SequencialRomaneio, double CodigoEmpresa)
{
    const RomaneioMonitoramento r = LeRomaneioMonitoramento(CodigoEmpresa, SequencialRomaneio);
    dbRomaneio->setText(r.sequencialRomaneio);
    // The route planner names the driver by employee code, the others by entity.
    dbCodTransportador->setText(parametros_.layout == QLatin1String("P") ? r.codigoMotorista
                                                                          : r.trafegus.idEntidadeMotorista);
    dbTransportador->setText(r.nomeMotorista);
    dbPlaca->setText(r.trafegus.placa);
}

// Lines sent to the e-document window do not reach the memo, so TextoMemo returns only what was
// logged while that window was not showing. Existe is asked first, and Showing only when it
// answers yes.
void TF_IntegracaoMonitoramentoViagens::exibirLog(const QString& texto, CorLinha cor)
{
    korva::edoc::FormularioEDoc& edoc = korva::edoc::FormularioEDocRegistrado();
    if (edoc.Existe() && edoc.Showing()) {
        edoc.exibirLog(texto, CorRgb(cor));
        return;
    }
    const unsigned int rgb = CorRgb(cor);
    // Colour and weight apply to text added afterwards, so both are set before append, and for
    // each line, or a red bold refusal would pass its look on to the next black line.
    memoRetorno->setTextColor(QColor::fromRgb(rgb));
    memoRetorno->setFontWeight(cor == CorLinha::Preto ? QFont::Normal : QFont::Bold);
    memoRetorno->append(texto);
    QCoreApplication::processEvents();
}

QString TF_IntegracaoMonitoramentoViagens::TextoMemo() const { return memoRetorno->toPlainText(); }

// The action names are compared as text in Executa and also go to LeEstadoValidacao, so the
// spelling, spaces included, must stay the same in each place.
void TF_IntegracaoMonitoramentoViagens::btn_EnviaClick() { Executa(QStringLiteral("Envia")); }

void TF_IntegracaoMonitoramentoViagens::btnCorrigeClick() { Executa(QStringLiteral("Resolve")); }

void TF_IntegracaoMonitoramentoViagens::btnCancelaClick()
{
    if (MessageDlg(QStringLiteral("Atenção! Confirma o cancelamento?!"), mtConfirmation, mbYesNo) != mrYes)
        return;
    Executa(QStringLiteral("Cancela"));
}

void TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick() { Executa(QStringLiteral("Envia Carga")); }

void TF_IntegracaoMonitoramentoViagens::btnEnviaPedidosClick() { Executa(QStringLiteral("Envia Pedido")); }

void TF_IntegracaoMonitoramentoViagens::btnProcessaRetornoClick() { Executa(QStringLiteral("Processa Retorno")); }

void TF_IntegracaoMonitoramentoViagens::btnCancelaRotaClick() { Executa(QStringLiteral("Cancela Rota")); }

// Gives no result: a caller learns the outcome from the session (erro, viagemFaturada, the failure
// fields) and from the progress lines.
void TF_IntegracaoMonitoramentoViagens::Executa(const QString& acao)
{
    // The progress lines let the window repaint: a second press must not
    // start another sequence over the running one.
    if (executando_)
        return;
    executando_ = true;
    const std::vector<QPushButton*> botoes{btn_Envia,          btnCorrige,     btnCancela,     btnEnviaCarga,
                                           btnProcessaRetorno, btnCancelaRota, btnEnviaPedidos};
    for (QPushButton* b : botoes)
        b->setEnabled(false);
    // Restores the buttons and the flag on each way out, by return or by exception. It refers to
    // botoes without copying, which works because botoes is declared before libera and is
    // destroyed after it.
    struct Libera {
        TF_IntegracaoMonitoramentoViagens* janela;
        const std::vector<QPushButton*>& botoes;
        ~Libera()
        {
            for (QPushButton* b : botoes)
                b->setEnabled(true);
            janela->executando_ = false;
        }
    } libera{this, botoes};

    // The fields are public and may have changed since FormShow, so an API id set by the caller
    // after FormShow takes effect here.
    sessao_.codigoEmpresa = vCodigoEmpresa;
    sessao_.sequencialRomaneio = vSequencialRomaneio;
    sessao_.idApi = vIdApi;
    // Login, token and Basic credentials go only over https or to this machine.
    if (const QString recusa = RecusaEnderecoApi(vIdApi); !recusa.isEmpty()) {
        exibirLog(recusa, CorLinha::Vermelho);
        sessao_.erro = true;
        return;
    }
    const EstadoValidacao estado = LeEstadoValidacao(parametros_, vCodigoEmpresa, vSequencialRomaneio, acao);
    BaseMonitoramentoBanco base(sessao_);
    // Passed on as a function, so no login happens until the dispatcher asks for one.
    auto autentica = [this] { return Autenticacao(sessao_); };
    // The route return and the route cancel are the planner's on every layout.
    const bool doRoteirizador = acao == QLatin1String("Processa Retorno") || acao == QLatin1String("Cancela Rota");
    // Tested before the other layouts on purpose: with layout T, "Cancela Rota" goes to the
    // planner, while "Cancela" goes on to the T branch below.
    if (parametros_.layout == QLatin1String("P") || doRoteirizador) {
        const RotaRomaneio rota = LeRotaRomaneio(vCodigoEmpresa, vSequencialRomaneio);
        AcaoRoteirizador a;
        a.estado = estado;
        a.idRota = rota.idRota;
        a.idRotaPois = rota.idRotaPois;
        a.pois = rota.pois;
        a.autentica = autentica;
        a.obterRotas = [this] { return RetornoRotasRoteirizador(sessao_).obterRotas(QStringLiteral("obterRotas")); };
        a.cancelarRota = [this] {
            return RetornoRotasRoteirizador(sessao_).cancelarRota(QStringLiteral("cancelarRota"));
        };
        ExecutaAcaoRoteirizador(sessao_, base, a);
        return;
    }
    if (parametros_.layout == QLatin1String("T")) {
        OperacoesTrafegus operacoes(sessao_, base, CodigoAplicacaoTrafegus());
        AcaoTrafegus a;
        a.estado = estado;
        const AjudanteRomaneio ajudante = LeAjudanteRomaneio(vCodigoEmpresa, vSequencialRomaneio);
        // Reads the load list again on each call and lays the helper, read once above, over it.
        // The dispatcher gets one reading now and the reader itself for a later one.
        auto romaneio = [this, ajudante] {
            RomaneioTrafegus r = LeRomaneioMonitoramento(vCodigoEmpresa, vSequencialRomaneio).trafegus;
            r.cpfAjudante = ajudante.cpfEntregador;
            r.nomeAjudante = ajudante.nomeEntregador;
            r.idEntidadeAjudante = ajudante.idEntidadeEntregador;
            // An empty company name keeps the one from the load list; the helper's other fields
            // replace theirs even when empty.
            if (!ajudante.razaoSocial.isEmpty())
                r.razaoSocial = ajudante.razaoSocial;
            return r;
        };
        a.romaneio = romaneio();
        a.possuiEntregador = ajudante.possuiEntregador;
        // The clock is read when the dispatcher asks for the document, not when the button is
        // pressed.
        a.documentoViagem = documentoViagem ? documentoViagem : [this] {
            return DocumentoViagem(
                MontaDadosViagemTrafegus(vSequencialRomaneio, vCodigoEmpresa, QDateTime::currentDateTime()));
        };
        a.releRomaneio = romaneio;
        a.autentica = autentica;
        ExecutaAcaoTrafegus(sessao_, operacoes, base, a);
        return;
    }
    if (parametros_.layout == QLatin1String("X")) {
        BaseRavexBanco baseRavex(sessao_);
        ChamadasRavexBanco doBanco(sessao_, baseRavex);
        AcaoRavex a;
        a.estado = estado;
        a.autentica = autentica;
        // Injected calls take the place of doBanco; either is bound by reference and lives until
        // the dispatcher returns. Log records go through the general base, not baseRavex.
        ExecutaAcaoRavex(sessao_, chamadasRavex ? *chamadasRavex : doBanco, a,
                         [&base](const RegistroLogViagem& r) { base.GravaLog(r); });
        return;
    }
    // Any other layout: the checks and the login, which has no API to reach.
    sessao_.actionButton = acao;
    // Only a send clears the two flags; other actions leave them as the previous run set them.
    if (acao == QLatin1String("Envia")) {
        sessao_.viagemFaturada = false;
        sessao_.erro = false;
    }
    // The refusals are all shown before stopping, so the user can settle them in one go.
    const QStringList recusas = ValidaParametrizacao(estado);
    for (const QString& linha : recusas)
        exibirLog(linha, CorLinha::Vermelho);
    if (!recusas.isEmpty()) {
        sessao_.erro = true;
        return;
    }
    // EAbort ends the action quietly. Other exceptions go on to the caller, with libera still
    // restoring the buttons.
    try {
        Autenticacao(sessao_);
    } catch (const platform::EAbort&) {
    }
}
