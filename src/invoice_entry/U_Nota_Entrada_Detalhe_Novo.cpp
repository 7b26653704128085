/*
 * Drives the detail window of an incoming invoice, from partner, category and numbering in the
 * header to items, taxes, titles, transport, conference and closing. One header query, handed over
 * by VinculaCabecalho and not owned, is the state the parts share; it has to be set before the
 * window shows. The constructor creates a helper for each area and gives it callbacks, and the
 * Ganchos hooks let areas call one another. FormShow opens the lists, applies the category's
 * rules, then the screen state of the situation and after it the workflow lock; page changes run
 * the last two again.
 */
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Novo.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridDetailLevel.h"
#include "platform/ui/data/DBMemo.h"
#include "platform/ui/data/DBRadioGroup.h"
#include "platform/ui/data/FieldText.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/AcoesJanela.h"
#include "src/foundation/forms/AlturaDaPaginaAtual.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/ClassesControles.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/foundation/forms/ToolBar.h"
#include "src/invoice_entry/CamposCabecalhoNota.h"
#include "src/invoice_entry/AbaAnexosNotaEntrada.h"
#include "src/invoice_entry/AbaFinanceiroNotaEntrada.h"
#include "src/invoice_entry/AbaDocumentosRelacionadosNotaEntrada.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_entry/GrupoOrdemCompraNotaEntrada.h"
#include "src/invoice_entry/ItensNotaEntrada.h"
#include "src/invoice_entry/OrdensAnimaisAbastecimento.h"
#include "src/invoice_entry/TransporteNotaEntrada.h"
#include "src/invoice_entry/InvoicesNotaEntrada.h"
#include "src/invoice_entry/ContratoComissaoNotaEntrada.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_OC_Novo.h"
#include "src/invoice_entry/VerificacaoItemEntrada.h"
#include "src/invoice_items/api/JanelasItem.h"
#include "src/invoice_entry/PainelSefazQt.h"
#include "src/invoice_entry/ParceiroNotaEntrada.h"
#include "src/invoice_entry/SeriePropriedadeRural.h"
#include "src/invoice_entry/ProtocoloPagamento.h"
#include "src/invoice_entry/RecepcaoProdutoNotaEntrada.h"
#include "src/invoice_entry/U_Consulta_Divergencia_Baixar.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/invoice_entry/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "src/foundation/forms/U_Login_Confirmacao.h"

#include "ui_U_Nota_Entrada_Detalhe_Novo.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include <utility>

TF_Nota_Entrada_Detalhe_Novo* F_Nota_Entrada_Detalhe_Novo = nullptr;

using platform::db::DataSetState;
using namespace platform::ui;
using namespace korva::nota_entrada;

namespace {

// The vehicle plate as Brazilian plates are written.
constexpr char kMascaraPlaca[] = "LLL 0A00";

// Header areas that an imported invoice keeps read-only.
const char* const kPaineisImportada[] = {"panel_propriedade", "pnCategoria",      "PnlTransporte",   "PnlOBjCustoEmpenho",
                                         "PnlPeso",           "pnlNotaEnergiaEletrica", "PnRecepcao", "PnlContaCorrente",
                                         "PnlQuantVol"};
// Areas switched between editable and read-only with the invoice. The header
// is the top panel with its lower tabs and the totals under the pages.
const char* const kAreasEdicao[] = {"Panel1",        "pnlPageControl2", "pnRodape",       "Panel7",
                                    "grpPesquisa",   "grd_Itens",       "Panel8",
                                    "Panel13",       "Panel12",         "grd_Tributacao", "grd_OutrosImpostos",
                                    "grd_Frete",     "panelFrete",      "pnDistribuicaoFinanceiraTopo", "Panel16",
                                    "grd_Custo",     "grd_Titulos",     "TabSheetConferencia", "TabSheetEquipamento",
                                    "TabInvoice",    "Panel26",         "Panel22"};

// The detail's own commands after the base ones: close/reopen and the
// payment protocol on the toolbar; in the menu, after a separator, the close
// item (item 5), the divergence write-off and reopening, and the protocol.
const korva::AcaoJanela kAcoesDetalhe[] = {
    {korva::Detalhe2, "b_conferir_nota", nullptr, "&Fechar Nota", "Fecha/Reabre a Nota", {}, nullptr},
    {korva::Detalhe2, "btnProtocolo", nullptr, "Protocolo", "Imprime Protocolo de Pagamento", {}, nullptr},
    {korva::Detalhe2, nullptr, "N2", nullptr, nullptr, {}, nullptr},
    {korva::Detalhe2, nullptr, "FecharNota1", "Fechar Nota", nullptr, {}, nullptr},
    {korva::Detalhe2, nullptr, "BaixarDivergncias1", "Baixar Divergências", nullptr, {}, nullptr},
    {korva::Detalhe2, nullptr, "ReabrirDivergncias1", "Reabrir Divergências", nullptr, {}, nullptr},
    {korva::Detalhe2, nullptr, "Protocolo1", "Protocolo", nullptr, {}, nullptr},
};

}  // namespace

// The order of the calls matters. The toolbar comes first because LigaControles connects its
// buttons. ItensImpostos has to exist before CriaGruposDocumentos wraps its scroll event, and
// LigaConferencia comes after CriaAbasItensImpostos because it extends the AtualizaAba hook set
// there. The header query is not known yet, so nothing here may read a field of it.
TF_Nota_Entrada_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Novo(QObject* owner)
    : TF_DetailGrid2(owner), ui_(std::make_unique<Ui::TF_Nota_Entrada_Detalhe_Novo>())
{
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Novo"));
    SetCaption(QStringLiteral("Detalhes Nota Entrada"));
    // Room left for the desktop's title bar on a 768-pixel screen.
    resize(1180, 720);

    korva::MontaAcoes(*this, *this, korva::Detalhe2, ToolBar1, PopupMenu1, kAcoesDetalhe, int(std::size(kAcoesDetalhe)));
    // Wide enough for "&Reabrir Nota".
    ToolBar1->SetButtonSize(90, ToolBar1->ButtonHeight());
    b_conferir_nota = korva::BotaoDaBarra(*ToolBar1, "b_conferir_nota");
    btnProtocolo = korva::BotaoDaBarra(*ToolBar1, "btnProtocolo");
    FecharNota1 = korva::ItemDoMenu(*PopupMenu1, "FecharNota1");
    BaixarDivergncias1 = korva::ItemDoMenu(*PopupMenu1, "BaixarDivergncias1");
    ReabrirDivergncias1 = korva::ItemDoMenu(*PopupMenu1, "ReabrirDivergncias1");
    Protocolo1 = korva::ItemDoMenu(*PopupMenu1, "Protocolo1");
    // Clicking the button from the menu item keeps one handler for both. Qt ignores click() on a
    // disabled button, so the menu command then does nothing either.
    On(FecharNota1, &QAction::triggered, [this] { b_conferir_nota->click(); });
    On(Protocolo1, &QAction::triggered, [this] { btnProtocolo->click(); });

    MontaCorpo(*this, *ui_);
    PageControl1 = ui_->PageControl1;
    PageControl2 = ui_->PageControl2;
    // The tall Conferência and Financeiro pages would push the totals off the screen on every page.
    korva::AlturaDaPaginaAtual(*PageControl1);
    LigaControles();
    CriaAbasItensImpostos();
    AbaAnexos = std::make_unique<AbaAnexosNotaEntrada>(
        *this, *this,
        AbaAnexosNotaEntrada::Controles{ui_->B_AdicionaAnexos, ui_->B_ModificaAnexos, ui_->B_ExcluiAnexos, ui_->grd_Anexos});
    AbaDocumentos = std::make_unique<AbaDocumentosRelacionadosNotaEntrada>(
        *this, *this,
        AbaDocumentosRelacionadosNotaEntrada::Controles{ui_->b_add_documento, ui_->b_modifica_documento,
                                                        ui_->b_exclui_documento, ui_->grd_DocumentosRelacionados,
                                                        ui_->dbcomboTipo, ui_->checkRateioManual});
    CriaGrupoOrdemCompra();
    CriaGruposDocumentos();
    CriaGrupoBoletim();
    LigaFinanceiro();
    LigaConsultaSefaz();
    LigaFechamento();
    LigaBaixaDivergencias();
    LigaConferencia();
}

namespace {

// The detail window as closing sees it.
class TelaFechamentoDetalhe : public korva::nota_entrada::TelaFechamento {
public:
    explicit TelaFechamentoDetalhe(TF_Nota_Entrada_Detalhe_Novo& d) : d_(d) {}
    platform::db::Query& Cabecalho() override { return d_.CabecalhoNota(); }
    void GravaCabecalho() override { d_.GravaCabecalho(); }
    void ExibeDivergencias(const QVariant& SequencialNota) override
    {
        // Created at the first need and reused afterwards, so showing the divergences again does
        // not build a second window.
        if (!d_.F_Consulta_Divergencia_Detalhe_Novo)
            d_.F_Consulta_Divergencia_Detalhe_Novo = CreateForm<TF_Consulta_Divergencia_Detalhe_Novo>(&d_);
        d_.F_Consulta_Divergencia_Detalhe_Novo->Abre(SequencialNota);
        d_.F_Consulta_Divergencia_Detalhe_Novo->ShowModal();
    }
    void ReabreConferencia() override { d_.AbreConferencia(); }
    void ReprocessaTributacao() override
    {
        // Goes through the button's own click, so an absent or disabled button means that the
        // taxes are not processed again.
        if (auto* processar = d_.Controle<QToolButton>("b_gera_tributacao"))
            processar->click();
    }
    void AtualizaCustoMedio() override
    {
        korva::nota_entrada::AtualizaCustoMedioItens(Cabecalho().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
    }
    void ValidaRegraFinanceira() override { d_.Boletins->ValidaRegraFinanceira(); }
    bool BoletimOcorrenciaVisivel() override
    {
        auto* grupo = d_.Controle("GroupBox6");
        // isVisibleTo tells whether the group would show once the window does. The answer
        // therefore follows the category's choice even while the window itself is still hidden,
        // where isVisible would say no.
        return grupo && grupo->isVisibleTo(&d_);
    }
    void ConfiguraTransporteModelo() override { d_.Transporte->ConfiguraTransporteModelo(); }

private:
    TF_Nota_Entrada_Detalhe_Novo& d_;
};

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::LigaFechamento()
{
    // The adapter is created first and held as a member, because the closing object is given a
    // reference to it and calls back through it on each check.
    TelaDoFechamento = std::make_unique<TelaFechamentoDetalhe>(*this);
    Fechamento = std::make_unique<TFechamentoNotaEntrada>(*TelaDoFechamento, Webhook);
    // B_GravaClick runs this before it saves. The check can change the situation, which is why the
    // letter is read after it: 'V' opens the write-off, any other letter shuts it. Reopening
    // divergences is shut in both cases.
    Ganchos.ValidaNota = [this] {
        Fechamento->Verifica_Divergencia();
        // Only warnings are written off from here.
        const bool advertencias = Situacao() == u'V';
        ui_->b_baixar->setEnabled(advertencias);
        BaixarDivergncias1->setEnabled(advertencias);
        ui_->b_reabrir->setEnabled(false);
        ReabrirDivergncias1->setEnabled(false);
    };
    Ganchos.ConferirNota = [this] { b_conferir_notaClick(); };
}

// The caption of the button is the state that decides the direction: "&Fechar Nota" closes, any
// other text reopens. Whoever changes the caption changes what the next click does, so the text
// must stay exactly as ativaDesativaTela and the analysis code write it, ampersand included.
void TF_Nota_Entrada_Detalhe_Novo::b_conferir_notaClick()
{
    Fechamento->ConferirNota(b_conferir_nota->text() == u"&Fechar Nota");
    // The reception comparison of the situation the invoice is left in.
    AbreConferencia();
    // Read after the close or reopen, because the letter may have changed on the way. The screen
    // state, the partner's rural property panel and the write-off buttons below all follow this
    // new letter.
    const QChar situacao = Situacao();
    const bool editavel = !SituacaoSomenteLeitura(situacao);
    ativaDesativaTela(editavel);
    if (editavel)
        AtualizaDicaFornecedorCliente();
    // The financial tab shows the titles as the close or reopen left them.
    if (PageControl1->currentWidget() == ui_->TabSheetCusto)
        PageControl1Change();
    // The write-off is set again after ativaDesativaTela, which gives these two buttons a state of
    // its own. Here 'D' and 'V' enable them and any other letter disables them.
    const bool baixar = situacao == u'D' || situacao == u'V';
    ui_->b_baixar->setEnabled(baixar);
    BaixarDivergncias1->setEnabled(baixar);
    if (Ganchos.ConsultaChaveAcesso)
        Ganchos.ConsultaChaveAcesso();
}

namespace {

// The detail window as the write-off of divergences sees it.
class TelaBaixaDetalhe : public korva::nota_entrada::TelaBaixaDivergencias {
public:
    explicit TelaBaixaDetalhe(TF_Nota_Entrada_Detalhe_Novo& d) : d_(d) {}
    platform::db::Query& Cabecalho() override { return d_.CabecalhoNota(); }
    void GravaCabecalho() override { d_.GravaCabecalho(); }
    std::optional<QString> ConfirmaLogin() override
    {
        std::unique_ptr<TF_Login_Confirmacao> login(CreateForm<TF_Login_Confirmacao>(&d_));
        login->ShowModal();
        // No value means that the login was given up, which the caller can tell from a user name.
        if (!login->conectou)
            return std::nullopt;
        return login->current_user;
    }
    std::optional<QString> PedeJustificativa() override
    {
        std::unique_ptr<TF_Consulta_Divergencia_Baixar> dialogo(CreateForm<TF_Consulta_Divergencia_Baixar>(&d_));
        // Leaving the dialog without OK gives no value. OK with nothing written gives an empty
        // text instead, so the two cases stay apart for the caller.
        if (dialogo->ShowModal() != mrOk)
            return std::nullopt;
        return dialogo->Memo1->toPlainText();
    }
    void VerificaWorkflow() override { d_.verificaWorkflow(); }
    void AtivaDesativaTela(bool Habilita) override { d_.ativaDesativaTela(Habilita); }

private:
    TF_Nota_Entrada_Detalhe_Novo& d_;
};

// The detail window as the analysis sees it.
class TelaAnaliseDetalhe : public korva::nota_entrada::TelaAnalise {
public:
    explicit TelaAnaliseDetalhe(TF_Nota_Entrada_Detalhe_Novo& d) : d_(d) {}
    QVariant ChaveNota() override { return d_.CabecalhoNota().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(); }
    // Reads the header again from the database and returns to the same invoice. Pending changes
    // are cancelled, so whatever has to survive must be saved before this is called.
    void RecarregaCabecalho() override
    {
        auto& nota = d_.CabecalhoNota();
        // Taken before the close, since a closed query has no current row to read the key from.
        const QVariant chave = ChaveNota();
        // Keeps the bound controls from following the close, the reopen and the jump to the row.
        // They are enabled again on both ways out; after a failure without that, the window would
        // stop showing the header.
        nota.DisableControls();
        try {
            if (nota.State() == platform::db::DataSetState::Edit || nota.State() == platform::db::DataSetState::Insert)
                nota.Cancel();
            nota.Close();
            nota.Open();
            nota.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave);
        } catch (...) {
            nota.EnableControls();
            throw;
        }
        nota.EnableControls();
    }
    void HabilitaTelaAnalise(bool Habilita) override { d_.HabilitaTelaAnalise(Habilita); }
    void AtivaDesativaTela(bool Habilita) override { d_.ativaDesativaTela(Habilita); }

private:
    TF_Nota_Entrada_Detalhe_Novo& d_;
};

}  // namespace

// Creates the adapters for the analysis and for the write-off, each before the object or click
// that uses it. Button and menu item call the same method, so both ways into a command behave
// alike.
void TF_Nota_Entrada_Detalhe_Novo::LigaBaixaDivergencias()
{
    TelaDaAnalise = std::make_unique<TelaAnaliseDetalhe>(*this);
    On(ui_->b_EnviarAnalise, &QToolButton::clicked, [this] { b_EnviarAnaliseClick(); });
    On(btnProtocolo, &QToolButton::clicked, [this] { btnProtocoloClick(); });
    TelaDaBaixa = std::make_unique<TelaBaixaDetalhe>(*this);
    BaixaDivergencias = std::make_unique<korva::nota_entrada::TBaixaDivergencias>(*TelaDaBaixa, Webhook);
    On(ui_->b_baixar, &QToolButton::clicked, [this] { b_baixarClick(); });
    On(BaixarDivergncias1, &QAction::triggered, [this] { b_baixarClick(); });
    On(ui_->b_reabrir, &QToolButton::clicked, [this] { b_reabrirClick(); });
    On(ReabrirDivergncias1, &QAction::triggered, [this] { b_reabrirClick(); });
    // PageControl1Change reaches the lock through this hook after each page change; FormShow and
    // b_reabrirClick call verificaWorkflow directly.
    Ganchos.VerificaWorkflow = [this] { verificaWorkflow(); };
}

void TF_Nota_Entrada_Detalhe_Novo::LigaConferencia()
{
    using korva::nota_entrada::TConferenciaNotaEntrada;
    // Each grid is tied to its data source once, here. Opening the datasets later in
    // AbreConferencia is enough to fill them, with no further binding.
    ui_->grd_Conferencia->SetDataSource(&Conferencia.DS_Compra);
    ui_->grd_DivergenciaCompra->SetDataSource(&Conferencia.DS_DivergenciaCompra);
    ui_->grd_DivergenciasResolvidas->SetDataSource(&Conferencia.DS_ItensOcorencias);
    TConferenciaNotaEntrada::MontaColunasResolvidas(*ui_->grd_DivergenciasResolvidas);
    ui_->view_RecepcaoFisica->SetDataSource(&Conferencia.DS_DivergenciaRecepcaoFisica);
    TConferenciaNotaEntrada::MontaColunasRecepcao(*ui_->view_RecepcaoFisica);
    // The detail level shows the rows behind the current reception row and has a data source of
    // its own, apart from the one of the main rows.
    ui_->view_RecepcaoFisica->DetailLevel().SetDataSource(&Conferencia.DS_DivergenciaRecepcaoFisicaDet);
    ui_->memoComoResolver->SetDataSource(&Conferencia.DS_DivergenciaRecepcaoFisica);
    ui_->memoComoResolver->SetDataField(QStringLiteral("COMO_RESOLVER"));
    ui_->grd_Workflow->SetDataSource(&Conferencia.DS_Workflow);
    ui_->grd_Conferencia->OnDrawColumnCell = &TConferenciaNotaEntrada::CorDaDivergencia;
    ui_->grd_DivergenciaCompra->OnDrawColumnCell = &TConferenciaNotaEntrada::CorDaDivergencia;
    ui_->view_RecepcaoFisica->OnDrawColumnCell = &TConferenciaNotaEntrada::CorDaDiferenca;
    On(ui_->pgcConferencia, &QTabWidget::currentChanged, [this](int aba) {
        // The page index is cast to the enumeration, so the pages of the form have to stay in the
        // order of SubAba.
        Conferencia.MudaSubAba(static_cast<TConferenciaNotaEntrada::SubAba>(aba));
        if (aba == TConferenciaNotaEntrada::DivergenciasCompra) {
            // Without a purchase divergence there is nothing to send, so the button stays off. Its
            // caption is set from the situation each time the page is entered: 'O' offers to take
            // the invoice back, other letters offer to send it.
            ui_->b_EnviarAnalise->setEnabled(!Conferencia.Q_DivergenciaCompra.IsEmpty());
            ui_->b_EnviarAnalise->setText(Situacao() == u'O' ? QStringLiteral("Desfazer Envio")
                                                             : QStringLiteral("Enviar para Análise"));
        }
        if (aba == TConferenciaNotaEntrada::DivergenciasResolvidas)
            ui_->grd_DivergenciasResolvidas->resizeColumnsToContents();
    });
    // Entering the tab reopens its datasets, after the items' and taxes' own work.
    Ganchos.AtualizaAba = [this, anterior = Ganchos.AtualizaAba](const QString& aba) {
        // The handler that was in the hook before is kept in the capture and called first.
        // Replacing the hook without it would leave items and taxes unrefreshed on a page change.
        if (anterior)
            anterior(aba);
        if (aba == u"TabSheetConferencia")
            AbreConferencia();
    };
}

// Opens or refreshes the conference for the current invoice. It runs when the tab is entered and
// after a close or reopen, so it has to cope with datasets that are already open and with a
// company that was changed in between.
void TF_Nota_Entrada_Detalhe_Novo::AbreConferencia()
{
    using korva::nota_entrada::TConferenciaNotaEntrada;
    const QVariant chave = Campo("SEQUENCIAL_NOTA_ENTRADA")->Value();
    const int console = TConferenciaNotaEntrada::UtilizaConsole(Campo("CODIGO_EMPRESA")->Value());
    // The second and third pages depend on the company's console setting: at 1 both show, at any
    // other value both are hidden. The first page is left alone.
    ui_->pgcConferencia->setTabVisible(1, console == 1);
    ui_->pgcConferencia->setTabVisible(2, console == 1);
    auto* recepcao = ui_->view_RecepcaoFisica;
    TConferenciaNotaEntrada::DisposicaoRecepcao(*recepcao, solicita_boletim_ocorrencia == 1,
                                                Conferencia.RecepcaoMaterial, TConferenciaNotaEntrada::LarguraColuna);
    // The sources level shows only for invoices with composed products.
    recepcao->DetailLevel().SetVisible(korva::nota_entrada::ExistemItensCompostos(chave));
    // The columns and the detail level are laid out before the data opens. Sizing the columns,
    // expanding the rows and going to the first one work on loaded rows, so they follow it.
    Conferencia.Abre(chave, console);
    recepcao->resizeColumnsToContents();
    recepcao->DetailLevel().FullExpand();
    Conferencia.Q_DivergenciaRecepcaoFisica.First();
}

void TF_Nota_Entrada_Detalhe_Novo::b_baixarClick() { BaixaDivergencias->Baixar(); }

void TF_Nota_Entrada_Detalhe_Novo::b_reabrirClick()
{
    // The validation changes the invoice in the database, so the workflow is looked up again
    // afterwards and the lock set or released by what is found there.
    korva::nota_entrada::ValidaNotaNoBanco(Campo("SEQUENCIAL_NOTA_ENTRADA")->Value());
    verificaWorkflow();
}

// Here too the caption is the state: "Desfazer Envio" takes the invoice back, anything else sends
// it. When AlternaAnalise returns false nothing below runs, so the caption keeps offering the same
// step.
void TF_Nota_Entrada_Detalhe_Novo::b_EnviarAnaliseClick()
{
    const bool enviar = ui_->b_EnviarAnalise->text() != u"Desfazer Envio";
    if (!korva::nota_entrada::AlternaAnalise(*TelaDaAnalise, enviar))
        return;
    ui_->b_EnviarAnalise->setText(enviar ? QStringLiteral("Desfazer Envio") : QStringLiteral("Enviar para Análise"));
    // Both directions leave the closing caption on the button and the menu item, so that the next
    // click there is read as a close and not as a reopen.
    b_conferir_nota->setText(QStringLiteral("&Fechar Nota"));
    FecharNota1->setText(QStringLiteral("Fechar Nota"));
}

// Locks the window while an invoice is under analysis, or gives it back. It works on whole
// containers and knows nothing of the situation's finer rules, so in FormShow it runs before
// ativaDesativaTela, which sets the single controls.
void TF_Nota_Entrada_Detalhe_Novo::HabilitaTelaAnalise(bool Habilita)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->pnTopoEsquerdo, b_conferir_nota, btnProtocolo})
        w->setEnabled(Habilita);
    // A user without the update right never gets "&Grava" back from here.
    B_Grava->setEnabled(Habilita && !NO_Update);
    // Every page of every page control but the conference, its purchase
    // divergences and the items, which the analysis works on.
    for (QTabWidget* abas : findChildren<QTabWidget*>()) {
        // Disabling a page in Qt disables everything in it without touching the flags of the
        // single controls, so enabling the page later gives them back as they were.
        for (int i = 0; i < abas->count(); ++i) {
            QWidget* aba = abas->widget(i);
            if (aba != ui_->TabSheetConferencia && aba != ui_->TabSheetItens && aba != ui_->tsDivergenciasCompra)
                aba->setEnabled(Habilita);
        }
    }
    // Group boxes are switched wherever they stand, those inside the spared pages included.
    for (QGroupBox* grupo : findChildren<QGroupBox*>())
        grupo->setEnabled(Habilita);
    // Stays usable in both directions, since this button is the way back out of the analysis.
    ui_->b_EnviarAnalise->setEnabled(true);
}

void TF_Nota_Entrada_Detalhe_Novo::btnProtocoloClick()
{
    korva::nota_entrada::TProtocoloPagamento protocolo;
    // False means that there is nothing to print for this invoice, so the preview window is not
    // created at all.
    if (!protocolo.Abre(Campo("SEQUENCIAL_NOTA_ENTRADA")->Value())) {
        MessageDlg(QStringLiteral("Não existe Protocolo a ser impresso!"), mtWarning, {mbOK});
        return;
    }
    std::unique_ptr<TF_Preview> preview(CreateForm<TF_Preview>(this));
    // The report belongs to this call's stack and is closed right after, so the preview has to be
    // done with it when Execute returns.
    preview->Execute(protocolo.ppProtocolo);
    protocolo.Fecha();
}

// Returns true while an approval is awaited, and sets the lock to match. With direct write-off,
// with the window offering "&Reabrir Nota", and with the workflow at "Aprovado" it returns false
// before touching the lock. "Pendente" and "Vistado" lock the window; any other text, such as the
// one found when no request exists, releases it.
bool TF_Nota_Entrada_Detalhe_Novo::verificaWorkflow()
{
    const bool direta = korva::nota_entrada::FormaBaixarDivergencia(Campo("CODIGO_EMPRESA")->Value()) == 0;
    // The two ways of writing off exclude each other on the screen: at 0 the direct panel shows,
    // at any other value the reopening button and the workflow panel do.
    ui_->b_reabrir->setVisible(!direta);
    ui_->pnlWorkflow->setVisible(!direta);
    ui_->Panel36->setVisible(direta);
    if (direta) {
        ui_->b_reabrir->setEnabled(false);
        ReabrirDivergncias1->setEnabled(false);
        return false;
    }
    const QString workflow = Conferencia.AbreWorkflow(Campo("SEQUENCIAL_NOTA_ENTRADA")->Value());
    if (b_conferir_nota->text() != u"&Fechar Nota") {
        ui_->b_reabrir->setEnabled(false);
        return false;
    }
    if (workflow == u"Aprovado")
        return false;
    const bool trava = workflow == u"Pendente" || workflow == u"Vistado";
    TravaPeloWorkflow(trava);
    return trava;
}

// "Adiciona", "Modifica" and "Exclui" of the titles payable by the entry
// category (2: titles are neither added nor removed) and, for an expense
// contract, by whether the instalment's titles are there.
void TF_Nota_Entrada_Detalhe_Novo::controlaBotoesTitulosPagar()
{
    if (Categoria.obrigatorioTituloPagar == 2) {
        HabilitaBotoesTitulos(false);
        return;
    }
    if (contrato_despesa != 1)
        return;
    // The hook may not be set, which counts as having no titles. For an expense contract titles
    // are then neither added, changed nor removed here; with titles present they can be changed,
    // provided creditoIcmsAtivoPermanente is 0.
    const bool titulos = Ganchos.PossuiTitulos && Ganchos.PossuiTitulos();
    AbaFinanceiro->b_add_vencimento->setEnabled(false);
    AbaFinanceiro->b_exclui_vencimento->setEnabled(false);
    AbaFinanceiro->b_modifica_vencimento->setEnabled(titulos && Categoria.creditoIcmsAtivoPermanente == 0);
}

// The header's discount is typed only while no item carries a discount of
// its own, so an invoice is never discounted twice: the item form's rule,
// with no item being edited.
void TF_Nota_Entrada_Detalhe_Novo::configurarCampoDesconto()
{
    if (F_Nota_Entrada_Detalhe_Item_Novo)
        F_Nota_Entrada_Detalhe_Item_Novo->ConfigurarCampoDesconto(QVariant(0), platform::Decimal(), QStringLiteral("N"));
    // A category whose values stay at 0 keeps the discount locked too.
    if (Categoria.valoresTravados)
        ui_->DBEdit8->setEnabled(false);
}

// While an approval is awaited only "&Novo", "&Grava", "&Sair" and
// "Rea&brir Divergências" stay usable; without a request (or after a
// rejection) the window's usual state comes back.
void TF_Nota_Entrada_Detalhe_Novo::TravaPeloWorkflow(bool Trava)
{
    FecharNota1->setEnabled(!Trava);
    BaixarDivergncias1->setEnabled(!Trava);
    ReabrirDivergncias1->setEnabled(Trava);
    if (Trava) {
        // What the lock disables is noted, so that it comes back for this
        // invoice's unlock and for the next invoice the window shows.
        auto desliga = [this](QWidget* w, bool ligado) {
            // A control that is already disabled is not noted, so the unlock does not enable what
            // was off before the lock. The same test makes a second call harmless, since it finds
            // the controls disabled and adds nothing. In Qt a control inside a disabled container
            // counts as disabled too: the container alone is noted, and its contents come back
            // with it.
            if (!ligado && w->isEnabled()) {
                w->setEnabled(false);
                travadosPeloWorkflow_.push_back(w);
            } else if (ligado) {
                // The commands that stay in use are switched on even if they were off, which is
                // how "Rea&brir Divergências" becomes available.
                w->setEnabled(true);
            }
        };
        for (QWidget* w : findChildren<QWidget*>()) {
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)
                || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QGroupBox*>(w))
                desliga(w, false);
        }
        // Every button of the window, the tabs' too: only the base commands
        // and the reopening of divergences act while the approval is awaited.
        for (QToolButton* b : findChildren<QToolButton*>())
            desliga(b, b == B_Novo || b == B_Grava || b == B_Sair || b == ui_->b_reabrir);
        return;
    }
    // The noted controls are enabled first, without regard to the situation, and the screen state
    // is then laid over them. The other way round, the unlock would open fields that a closed
    // invoice keeps shut.
    DestravaWorkflow();
    ativaDesativaTela(!SituacaoSomenteLeitura(Situacao()));
    for (QToolButton* b : ui_->pnConferenciaBotoes->findChildren<QToolButton*>())
        b->setEnabled(b != ui_->b_reabrir);
    const QChar situacao = Situacao();
    // A final word on the write-off, after the loop has enabled the buttons around it: 'D' allows
    // it in any state, 'V' unless the invoice is still being inserted, and other letters do not.
    ui_->b_baixar->setEnabled(situacao == u'D' || (situacao == u'V' && CabecalhoNota().State() != platform::db::DataSetState::Insert));
}

// Gives back what the lock took and forgets it. The entries are QPointers, which turn null when a
// control is destroyed, so such an entry is skipped. It enables without asking the situation, so
// the screen state has to be applied after it, as FormShow and TravaPeloWorkflow do.
void TF_Nota_Entrada_Detalhe_Novo::DestravaWorkflow()
{
    for (const QPointer<QWidget>& w : travadosPeloWorkflow_)
        if (w)
            w->setEnabled(true);
    travadosPeloWorkflow_.clear();
}

void TF_Nota_Entrada_Detalhe_Novo::CriaGrupoOrdemCompra()
{
    // Runs an edit's exit handler as if the user had left it, so that totals and taxes follow a
    // value that was set by code. An edit without a handler is passed over.
    auto saida = [](DBEdit* edit) {
        if (edit->OnExit)
            edit->OnExit();
    };
    GrupoOrdemCompraNotaEntrada::Detalhe detalhe;
    // The header is fetched at each call and not captured now, because the constructor runs before
    // VinculaCabecalho sets the pointer. The groups created below get it in the same way.
    detalhe.Cabecalho = [this]() -> platform::db::Query& { return *cabecalho_; };
    detalhe.GravaCabecalho = [this] { GravaCabecalho(); };
    detalhe.GeraItens = [this] {
        // Items are generated from orders when the configuration asks for it and the category
        // leaves the items page visible; both are looked at when the group asks, not now.
        return GERAR_ITEM_ENTRADA == 1 && PageControl1->isTabVisible(PageControl1->indexOf(ui_->TabSheetItens));
    };
    detalhe.ReabreItens = [this] { ItensImpostos->AbreItens(); };
    detalhe.SaiDoDesconto = [this] { DBEdit8Exit(); };
    detalhe.SaiDasDespesas = [this, saida] { saida(ui_->DBEdit9); };
    // After an order is linked, the weight is worked out first, and then the exits of the two
    // edits run as if they had been typed in, in this order.
    detalhe.AposVincular = [this, saida] {
        ItensImpostos->PesoNota();
        saida(ui_->DBEdit7);
        saida(ui_->DBEdit29);
    };
    OrdensCompra = std::make_unique<GrupoOrdemCompraNotaEntrada>(
        *this, std::move(detalhe),
        GrupoOrdemCompraNotaEntrada::Controles{ui_->b_add_ordem, ui_->b_exclui_ordem, ui_->grd_OrdemCompra,
                                               ui_->DBEdit11, ui_->b_solicitante});
    Ganchos.GeraItensOrdemCompra = [this] { OrdensCompra->GeraItensDaPagina(); };
}

void TF_Nota_Entrada_Detalhe_Novo::CriaGruposDocumentos()
{
    // The group receives the address of valida_ordem_compra_animais, so both sides see the same
    // flag. FormShow sets it to true before it opens the group.
    OrdensAnimais = std::make_unique<GrupoOrdensAnimaisAbastecimento>(
        GrupoOrdensAnimaisAbastecimento::Detalhe{[this]() -> platform::db::Query& { return *cabecalho_; },
                                                 [this] { GravaCabecalho(); }, &valida_ordem_compra_animais},
        GrupoOrdensAnimaisAbastecimento::Controles{ui_->btnAdicionaOc, ui_->btnExcluiOc, ui_->grd_OrdemCompraAnimais,
                                                   ui_->btnAdicionaOrdemAbastecimento, ui_->btnExcluiOrdemAbastecimento,
                                                   ui_->grd_OrdemAbastecimento});
    TransporteNotaEntrada::Detalhe transporte{
        [this]() -> platform::db::Query& { return *cabecalho_; }, [this] { GravaCabecalho(); },
        [this] { return PageControl2->isTabVisible(PageControl2->indexOf(ui_->tbsTransporte)); },
        [this] { return std::pair{v_codigo_cliente_old, v_codigo_fornecedor_old}; },
        [this] { return std::pair{v_codigo_modelo_documento_old, v_sequencial_categoria_entrada_old}; },
        nullptr, {}, false};
    Transporte = std::make_unique<TransporteNotaEntrada>(
        *this, std::move(transporte),
        TransporteNotaEntrada::Controles{ui_->b_add_frete,     ui_->b_exclui_frete,   ui_->grd_Frete,
                                         ui_->DBEdit17,        ui_->b_modalidade,     ui_->DBEdit13,
                                         ui_->b_transportadora, ui_->DBLookupComboBox2, ui_->Label18,
                                         ui_->DBEdit14,        ui_->DBEdit15,         ui_->DBEdit19,
                                         ui_->btnCidadeOrigem, ui_->DBEdit22,         ui_->btnCidadeDestino,
                                         ui_->PnlTransporte,   ui_->Panel4,           ui_->gbCartaFrete,
                                         ui_->grd_CartaFrete});
    Ganchos.BuscaTransportadoraCTe = [this] { Transporte->BuscaTransportadoraCTe(); };

    Invoices = std::make_unique<AbaInvoicesNotaEntrada>(
        AbaInvoicesNotaEntrada::Detalhe{[this]() -> platform::db::Query& { return *cabecalho_; },
                                        [this] { GravaCabecalho(); },
                                        [this] { return PageControl1->isTabVisible(PageControl1->indexOf(ui_->TabInvoice)); }},
        AbaInvoicesNotaEntrada::Controles{ui_->b_add_invoice, ui_->b_exclui_invoice,
                                          ui_->grd_Invoice, ui_->lblTotalInvoice});
    HistoricoOrdemCompra = std::make_unique<HistoricoOC>(ui_->b_Historico_OC);
    On(ui_->b_Historico_OC, &QToolButton::clicked, [this] {
        HistoricoOrdemCompra->b_Historico_OCClick(this, Campo("SEQUENCIAL_NOTA_ENTRADA")->Value(),
                                                  ItensImpostos->Q_Item_Entrada.FieldByName("CODIGO_MATERIAL")->Value());
    });
    // Extends the scroll handler that ItensImpostos may already have set. The earlier one is kept
    // in the capture and runs first; the history button then follows the item the cursor came to.
    ItensImpostos->Q_Item_Entrada.AfterScroll = [this, antes = ItensImpostos->Q_Item_Entrada.AfterScroll](
                                                    platform::db::DataSet& d) {
        if (antes)
            antes(d);
        HabilitaHistoricoOC();
    };

    ContratoComissao = std::make_unique<ContratoComissaoNotaEntrada>(
        ContratoComissaoNotaEntrada::Detalhe{
            [this]() -> platform::db::Query& { return *cabecalho_; },
            [this] {
                // Read from the current category at each call. The rules change when the category
                // is left, and a copy made here would keep those of an empty one.
                return ContratoComissaoNotaEntrada::Categoria{contrato_despesa, Categoria.validaComissao,
                                                              Categoria.validaComissaoCompra,
                                                              Categoria.validaFechamentoFreteCompra};
            },
            [this] {
                // Lets the group rerun the currency rules after it has changed the currency, as if
                // the currency edit had been left.
                if (ui_->DBEdit31->OnExit)
                    ui_->DBEdit31->OnExit();
            }},
        ContratoComissaoNotaEntrada::Controles{ui_->edtContrato, ui_->btnContrato, ui_->edtParcela, ui_->btnParcela,
                                               ui_->edtDataVencimento, ui_->DBEditContaCorrenteAgente,
                                               ui_->btnContaCorrenteAgente, ui_->DBEditContaCorrenteEntidade,
                                               ui_->btnContaCorrenteEntidade, ui_->DBEdit31, ui_->b_moeda, ui_->DBEdit1});
}

void TF_Nota_Entrada_Detalhe_Novo::HabilitaHistoricoOC()
{
    // With no header, no open item list or no item there is no material to look up, so the button
    // is hidden before any field is read. Otherwise the history object decides by invoice and
    // material.
    if (!cabecalho_ || !ItensImpostos->Q_Item_Entrada.Active() || ItensImpostos->Q_Item_Entrada.IsEmpty()) {
        ui_->b_Historico_OC->setVisible(false);
        return;
    }
    HistoricoOrdemCompra->HabilitaHistoricoOC(Campo("SEQUENCIAL_NOTA_ENTRADA")->Value(),
                                              ItensImpostos->Q_Item_Entrada.FieldByName("CODIGO_MATERIAL")->Value());
}

bool TF_Nota_Entrada_Detalhe_Novo::SemOrdensCompraAnimais() const { return OrdensAnimais->SemOrdensAnimais(); }

void TF_Nota_Entrada_Detalhe_Novo::CriaGrupoBoletim()
{
    TGrupoBoletimOcorrencia::Detalhe detalhe;
    detalhe.Cabecalho = [this]() -> platform::db::Query& { return *cabecalho_; };
    detalhe.GravaCabecalho = [this] { GravaCabecalho(); };
    detalhe.SaiDoParceiro = [this] { DBEdit1Exit(); };
    detalhe.Pesquisa = [](const QString& sql, const QVariant& empresa, const QVariant& cliente, const QVariant& cgc) {
        return F_PesquisaGlobal5->Open(sql,
                                       {{QStringLiteral("EMPRESA"), empresa},
                                        {QStringLiteral("CLIENTE"), cliente},
                                        {QStringLiteral("CGC"), cgc}},
                                       1, 1, 1, pgWordSearch, {});
    };
    // Refreshes what the bulletins change in the invoice: total, weight and items. The total is
    // written to the header, so that step waits for an editing state, while the other two run in
    // any state.
    detalhe.AtualizaNota = [this] {
        if (EmEdicao())
            Valor_Total(*cabecalho_);
        ItensImpostos->PesoNota();
        ItensImpostos->AbreItens();
    };
    // Moves the cursor on if it stands in the products value, since that field is locked while
    // bulletins are linked.
    detalhe.SaiDosProdutos = [this] {
        if (ui_->DBEdit7->hasFocus())
            ui_->DBEdit29->setFocus();
    };
    Boletins = std::make_unique<TGrupoBoletimOcorrencia>(
        std::move(detalhe), TGrupoBoletimOcorrencia::Controles{ui_->SpeedButton8, ui_->SpeedButton9,
                                                               ui_->view_BoletimOcorrencia, ui_->GRB_RegraFinanceira,
                                                               ui_->cxDB_RegraFinanceira});
    // The entry date helps to decide whether the financial rule shows, so leaving the date asks
    // again. The earlier handler of the date runs first and is not lost.
    ui_->DBDateEdit1->OnExit = [this, anterior = ui_->DBDateEdit1->OnExit] {
        if (anterior)
            anterior();
        ExibeRegraFinanceira();
    };
}

// The group shows when both hold: the category works with bulletins, and the entry date passes the
// test against the configured start of the new rule. It is asked again when the category or the
// entry date changes.
void TF_Nota_Entrada_Detalhe_Novo::ExibeRegraFinanceira()
{
    Mostra("GRB_RegraFinanceira",
           Categoria.boletimOcorrencia
               && RegraFinanceiraVisivel(korva::RetornaConfig(QStringLiteral("INICIO_NOVA_DEV_FINANCEIRA")),
                                         Campo("DATA_ENTRADA")->Value()));
}

void TF_Nota_Entrada_Detalhe_Novo::LigaConsultaSefaz()
{
    PainelConsultaSefaz = std::make_unique<PainelSefazQt>(
        PainelSefazQt::Controles{ui_->PnConsultaChaveAcesso, ui_->LblResultadoSefaz, ui_->SBResultadoSefazOk,
                                 ui_->SBResultadoSefazErro, ui_->SBConsultaSEFAZ, ui_->SBSinconizaSEFAZ});
    // The panel and the timer live as long as the window, while ConsultaSefaz is created in
    // FormShow. The handlers connected here therefore test the pointer, which is null until the
    // first show.
    TimerSefaz = std::make_unique<TemporizadorSefazQt>([this] {
        if (ConsultaSefaz)
            ConsultaSefaz->TimerSefazTimer();
    });
    On(ui_->SBConsultaSEFAZ, &QToolButton::clicked, [this] {
        if (ConsultaSefaz)
            ConsultaSefaz->SBConsultaSEFAZClick();
    });
    On(ui_->SBSinconizaSEFAZ, &QToolButton::clicked, [this] {
        if (ConsultaSefaz)
            ConsultaSefaz->SBSinconizaSEFAZClick();
    });
    ui_->SBConsultaSEFAZ->setToolTip(QStringLiteral("Consultar situação da Nota na SEFAZ."));
    ui_->SBSinconizaSEFAZ->setToolTip(QStringLiteral("Sincronizar com SEFAZ."));
    ui_->DBEdit_ChaveAcessoNFe->OnExit = [this] {
        // Tells the consult whether the key can be typed at all, because a model without a key
        // keeps the edit disabled.
        if (ConsultaSefaz)
            ConsultaSefaz->SaiDaChave(ui_->DBEdit_ChaveAcessoNFe->isEnabled());
    };
    Ganchos.ConsultaChaveAcesso = [this] {
        if (ConsultaSefaz)
            ConsultaSefaz->HabilitaConsultaSefaz(ui_->DBEdit_ChaveAcessoNFe->isEnabled());
    };
}

namespace {

// What the item form asks of this window.
class DetalheDoItemNota : public korva::itens_entrada::DetalheDoItem {
public:
    explicit DetalheDoItemNota(TF_Nota_Entrada_Detalhe_Novo& detalhe) : detalhe_(detalhe) {}

    platform::db::DataSet& CabecalhoNota() override { return detalhe_.CabecalhoNota(); }
    QVariant CodigoPaisEmpresa() override { return detalhe_.CodigoPaisEmpresa(); }
    // The header's discount is shared out among the items while its edit is enabled. A locked
    // edit, as when items carry discounts of their own, gives 0: with 50 in DESCONTOS and the edit
    // disabled, the item form works with 0 and the invoice is not discounted twice.
    platform::Decimal DescontoNotaRateado() override
    {
        const auto* desconto = detalhe_.CabecalhoNota().FindField(QStringLiteral("DESCONTOS"));
        auto* edit = detalhe_.findChild<QWidget*>(QStringLiteral("DBEdit8"));
        return edit && edit->isEnabled() && desconto ? desconto->AsDecimal() : platform::Decimal();
    }
    void BeforePostItem(platform::db::DataSet& item) override
    {
        korva::nota_entrada::BeforePostItemEntrada(item, detalhe_.ContextoItem(),
                                                   *detalhe_.ItensImpostos->FormularioItem);
    }
    bool VerificaRateioItem() override
    {
        const auto contexto = detalhe_.ContextoItem();
        // A context without the check counts as passed, so an item is not refused for the lack of
        // it.
        return !contexto.VerificaRateioItem || contexto.VerificaRateioItem();
    }
    void ReabreTotaisCusto() override
    {
        if (detalhe_.AbaFinanceiro)
            detalhe_.AbaFinanceiro->AtualizaTotais();
    }
    // The counterpart of the item form's rule: it switches the header's discount edit, and the
    // colour shows the state. DescontoNotaRateado reads that same state back, so the edit itself
    // carries the decision.
    void HabilitaDescontoNota(bool Habilita) override
    {
        if (auto* edit = detalhe_.findChild<QWidget*>(QStringLiteral("DBEdit8"))) {
            edit->setEnabled(Habilita);
            korva::DefineCor(edit, Habilita ? korva::clWhite() : korva::clMenu());
        }
    }
    // Collected at each request, so the item form sees the category and the links as they are
    // then. A header without the key column passes a null key to the lookup of the links.
    korva::itens_entrada::SituacaoDetalheItem Situacao() override
    {
        korva::itens_entrada::SituacaoDetalheItem s;
        s.estoque = detalhe_.Categoria.estoque;
        s.solicitaBoletimOcorrencia = detalhe_.solicita_boletim_ocorrencia;
        s.exigeBoletimOcorrencia = detalhe_.Categoria.solicitaBoletimOcorrencia;
        s.informarQtdeAuxMovEstoque = detalhe_.Categoria.informarQtdeAuxMovEstoque;
        const auto* chave = detalhe_.CabecalhoNota().FindField(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
        korva::nota_entrada::LeVinculosDoItem(chave ? chave->Value() : QVariant(), s);
        return s;
    }
    QString ValidaAlmoxarifado(const QVariant& CodigoAlmoxarifado, const QVariant& CodigoEmpresa,
                               const QVariant& CodigoMaterial) override
    {
        return korva::nota_entrada::ValidaAlmoxarifado(CodigoAlmoxarifado, CodigoEmpresa, CodigoMaterial);
    }

private:
    TF_Nota_Entrada_Detalhe_Novo& detalhe_;
};

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::CriaAbasItensImpostos()
{
    korva::nota_entrada::ControlesItensImpostos c;
    c.PageControl1 = ui_->PageControl1;
    c.TabSheetItens = ui_->TabSheetItens;
    c.grd_Itens = ui_->grd_Itens;
    c.b_add_item = ui_->b_add_item;
    c.b_modifica_item = ui_->b_modifica_item;
    c.b_exclui_item = ui_->b_exclui_item;
    c.b_MarcarTodos = ui_->b_MarcarTodos;
    c.b_DesmarcarTodos = ui_->b_DesmarcarTodos;
    c.b_Historico_OC = ui_->b_Historico_OC;
    c.cbCampoPesq = ui_->cbCampoPesq;
    c.edtPesq = ui_->edtPesq;
    c.Edit1 = ui_->Edit1;
    c.SpeedButton1 = ui_->SpeedButton1;
    c.Label32 = ui_->Label32;
    c.b_gera_tributacao = ui_->b_gera_tributacao;
    c.b_adiciona_tributacao = ui_->b_adiciona_tributacao;
    c.b_exclui_tributacao = ui_->b_exclui_tributacao;
    c.grd_Tributacao = ui_->grd_Tributacao;
    c.b_add_tributacao = ui_->b_add_tributacao;
    c.b_modifica_tributacao = ui_->b_modifica_tributacao;
    c.b_del_tributacao = ui_->b_del_tributacao;
    c.grd_OutrosImpostos = ui_->grd_OutrosImpostos;
    c.DBEdit7 = ui_->DBEdit7;
    c.DBEdit8 = ui_->DBEdit8;
    c.DBEdit26 = ui_->DBEdit26;
    c.DBEdit27 = ui_->DBEdit27;
    c.DBEdit29 = ui_->DBEdit29;
    ItensImpostos = std::make_unique<korva::nota_entrada::TAbasItensImpostos>(c, *this);
    // The adapter has to exist before the item form, which is given a reference to it. Both are
    // held by the window, and ItensImpostos below gets a plain pointer to the form without owning
    // it.
    DetalheParaItem = std::make_unique<DetalheDoItemNota>(*this);
    F_Nota_Entrada_Detalhe_Item_Novo = korva::itens_entrada::CriaFormularioItemEntrada(*DetalheParaItem);
    ItensImpostos->FormularioItem = F_Nota_Entrada_Detalhe_Item_Novo.get();
    // These hooks are what the rest of the window calls to touch taxes and items. The AtualizaAba
    // handler is the first in its hook; LigaConferencia wraps it later.
    Ganchos.GeraTributacao = [this] { ItensImpostos->GeraTributacaoAusente(); };
    Ganchos.RecalculaImpostoItens = [this] { RecalculaImpostoItens(); };
    ui_->DBEdit8->OnExit = [this] { DBEdit8Exit(); };
    Ganchos.AtualizaAba = [this](const QString& aba) { ItensImpostos->AtualizaAba(aba); };
}

// The recalculation works on the window's old and new amounts, and leaves
// them as the recalculation or the manual-taxes question set them.
void TF_Nota_Entrada_Detalhe_Novo::RecalculaImpostoItens()
{
    auto& r = ItensImpostos->Recalculo;
    r.antigos = {old_total_produtos, old_descontos, old_despesas_acessorias};
    r.novos = {new_total_produtos, new_descontos, new_despesas_acessorias};
    // Copies the amounts back to the window. It runs on success and on failure alike, because the
    // recalculation may have moved them before it failed, and the next comparison has to start
    // from where it stopped.
    auto devolve = [&] {
        old_total_produtos = r.antigos.totalProdutos;
        old_descontos = r.antigos.descontos;
        old_despesas_acessorias = r.antigos.despesasAcessorias;
        new_total_produtos = r.novos.totalProdutos;
        new_descontos = r.novos.descontos;
        new_despesas_acessorias = r.novos.despesasAcessorias;
    };
    try {
        ItensImpostos->RecalculaImpostoItens();
    } catch (...) {
        devolve();
        throw;
    }
    devolve();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit8Exit()
{
    if (!EmEdicao())
        return;
    new_descontos = Campo("DESCONTOS")->AsDecimal();
    // A discount in the header shuts the item's own one: 30 passes false to the item form and 0
    // passes true. It is the other half of the rule that keeps an invoice from being discounted
    // twice.
    if (ItensImpostos->FormularioItem)
        ItensImpostos->FormularioItem->HabilitaDescontoItem(new_descontos <= 0);
    // Without products there is no total to work out, so VALOR_TOTAL is left alone. The
    // recalculation after it runs in both cases.
    if (Campo("TOTAL_PRODUTOS")->AsDecimal() > 0)
        ItensImpostos->Valor_Total();
    RecalculaImpostoItens();
}

// Starts in an editing state, so that a header at rest can be saved too, and goes back to one
// afterwards, because the caller and the bound controls go on writing to the header.
void TF_Nota_Entrada_Detalhe_Novo::GravaCabecalho()
{
    PoeEmEdicao();
    Grava();
    PoeEmEdicao();
}

// Collects what the item's save rules need to know of the invoice. It is built for each request,
// since category, supplier and company can change between two items. The context holds a function
// bound to this window and must not outlive it.
korva::nota_entrada::ContextoItemEntrada TF_Nota_Entrada_Detalhe_Novo::ContextoItem()
{
    korva::nota_entrada::ContextoItemEntrada c;
    c.estoque = Categoria.estoque;
    c.obrigaOrdemCompra = obriga_ordem_compra;
    c.contratoDespesa = contrato_despesa;
    c.realizaApontamentoRetornoNotaRemessa = Categoria.apontamentoRetornoRemessa;
    c.utilizaQuantidadeCaixa = Categoria.quantidadeCaixa;
    c.informarQtdeAuxMovEstoque = Categoria.informarQtdeAuxMovEstoque;
    c.solicitaBoletimOcorrencia = solicita_boletim_ocorrencia;
    const auto categoria = korva::sql::Abre(
        QStringLiteral(R"SQL(SELECT NVL(RESSARCIMENTO_ST, 0) RESSARCIMENTO_ST, NVL(IMPORTACAO, 0) IMPORTACAO,
       NVL(OBJETO_CUSTO_ITEM_NOTA_ENTRADA, 0) OBJETO_CUSTO_ITEM_NOTA_ENTRADA,
       NVL(NOTA_TRANSFERENCIA_ICMS, 0) NOTA_TRANSFERENCIA_ICMS
  FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA)SQL"),
        {{"CATEGORIA", Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});
    // Without a category row these four keep the defaults of the structure. NVL turns an empty
    // column into 0, so a found row gives plain numbers.
    if (!categoria->IsEmpty()) {
        c.ressarcimentoSt = categoria->FieldByName("RESSARCIMENTO_ST")->AsInteger();
        c.importacao = categoria->FieldByName("IMPORTACAO")->AsInteger();
        c.objetoCustoItemNotaEntrada = categoria->FieldByName("OBJETO_CUSTO_ITEM_NOTA_ENTRADA")->AsInteger();
        c.nfeTransferenciaIcms = categoria->FieldByName("NOTA_TRANSFERENCIA_ICMS")->AsInteger();
    }
    c.codigoPais = Campo("CODIGO_PAIS")->Value();
    c.codigoEmpresa = Campo("CODIGO_EMPRESA")->Value();
    c.sequencialCategoria = Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
    c.codigoFornecedor = Campo("CODIGO_FORNECEDOR")->Value();
    c.formaCalculoDifal = Campo("FORMA_CALCULO_DIFAL")->AsString();
    c.VerificaRateioItem = [this] { return Verifica_RateioItem(); };
    return c;
}

QVariant TF_Nota_Entrada_Detalhe_Novo::CodigoPaisEmpresa()
{
    return korva::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA"));
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaDataEntrada()
{
    // The configured date and the entry date decide together whether the entry date may still be
    // changed.
    ui_->DBDateEdit1->setEnabled(!korva::nota_entrada::DataEntradaBloqueada(
        korva::RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE")), Campo("DATA_ENTRADA")->Value()));
}

void TF_Nota_Entrada_Detalhe_Novo::ExibeAbaImpostos() { PageControl1->setCurrentWidget(ui_->TabSheetImpostos); }

TF_Nota_Entrada_Detalhe_Novo::~TF_Nota_Entrada_Detalhe_Novo()
{
    // Another instance may have taken the global pointer by now, so it is cleared only if it still
    // points here.
    if (F_Nota_Entrada_Detalhe_Novo == this)
        F_Nota_Entrada_Detalhe_Novo = nullptr;
}

void TF_Nota_Entrada_Detalhe_Novo::LigaControles()
{
    // The hook is looked up at the click and not now, because LigaFechamento fills it after this
    // method has run.
    On(b_conferir_nota, &QToolButton::clicked, [this] {
        if (Ganchos.ConferirNota)
            Ganchos.ConferirNota();
    });
    On(PageControl1, &QTabWidget::currentChanged, [this](int) { PageControl1Change(); });
    On(ui_->b_fornecedor, &QToolButton::clicked, [this] { b_fornecedorClick(); });
    On(ui_->b_NF_Origem, &QToolButton::clicked, [this] { b_NF_OrigemClick(); });
    ui_->DBEdit1->OnEnter = [this] {
        // Remembers the supplier before the user types. SaiDoParceiro hands it to BuscaFornecedor,
        // which can then compare it with the new one.
        vCGCFornecedorold = Campo("CODIGO_FORNECEDOR")->AsString();
        ExibeDicaFornecedor();
    };
    // A copy of the handler just set, so this line has to stay below that assignment. Code and tax
    // number are two ways into the same partner.
    ui_->DBEdtCNPJPessoa->OnEnter = ui_->DBEdit1->OnEnter;
    // The hint boxes "Código" and "CNPJ" stand in front of the empty partner
    // fields: entering one hands the typing to its field.
    OnEvent(ui_->edtCodTransparente, QEvent::FocusIn, [this](QEvent&) {
        edtCodTransparenteEnter();
        // False lets the event go on to the box itself; the F3 handler further down returns true
        // to swallow its key.
        return false;
    });
    OnEvent(ui_->edtCNPJTransparente, QEvent::FocusIn, [this](QEvent&) {
        edtCNPJTransparenteEnter();
        return false;
    });
    for (QLineEdit* dica : {ui_->edtCodTransparente, ui_->edtCNPJTransparente})
        OnEvent(dica, QEvent::FocusOut, [this](QEvent&) {
            edtCodTransparenteExit();
            return false;
        });
    ui_->DBEdit1->OnExit = [this] { DBEdit1Exit(); };
    ui_->DBEdtCNPJPessoa->OnExit = [this] { DBEdtCNPJPessoaExit(); };
    // Notes why the focus leaves the category, for the exit handler below to use. Tab and
    // Shift+Tab count as the keyboard, while a mouse click or a change made by code does not.
    OnEvent(ui_->DBEdit28, QEvent::FocusOut, [this](QEvent& e) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent&>(e).reason();
        categoriaDeixadaPeloTeclado_ = motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason;
        return false;
    });
    ui_->DBEdit28->OnExit = [this] {
        // Takes the note and resets it in one step, so a later exit run by code does not find an
        // old true and move the focus.
        const bool pelaTecla = std::exchange(categoriaDeixadaPeloTeclado_, false);
        DBEdit28Exit();
        // Tabbing out of the category goes on to the partner and the numbers,
        // past what the category hid or locked; a click goes where it was made.
        if (pelaTecla && EmEdicao())
            FocaPrimeiro({ui_->DBEdtCNPJPessoa, ui_->DBEdit4, ui_->DBEdit25, ui_->DBEdit30, ui_->dbNFOrigem,
                          ui_->dbSerieOrigem});
    };
    ui_->DBEdtModeloDocumento->OnExit = [this] { DBEdtModeloDocumentoExit(); };
    ui_->DBEdit5->OnExit = [this] { DBEdit5Exit(); };
    ui_->DBEdit31->OnExit = [this] { AplicaMoeda(*cabecalho_); };
    On(ui_->b_categoria, &QToolButton::clicked, [this] { b_categoriaClick(); });
    On(ui_->b_empresa, &QToolButton::clicked, [this] { b_empresaClick(); });
    On(ui_->B_ModeloDocumento, &QToolButton::clicked, [this] { B_ModeloDocumentoClick(); });
    On(ui_->b_propriedade, &QToolButton::clicked, [this] { b_propriedadeClick(); });
    ui_->DBEdit32->OnExit = [this] { VerificaPropriedadeRural(*cabecalho_); };
    // Prepared once here; AbreEspecieSerie sets the parameter and opens it for each document
    // model.
    Q_EspecieSerie.SetDatabase(&korva::BancoCompartilhado());
    Q_EspecieSerie.SQL().SetText(SQLEspecieSerie());
    ui_->DBEdit3->OnExit = [this] { DBEdit3Exit(); };
    On(ui_->SpeedButton7, &QToolButton::clicked, [this] { SpeedButton7Click(); });
    // The same lookup beside the reception shown over the reception comparison.
    On(ui_->SpeedButton5, &QToolButton::clicked, [this] { SpeedButton7Click(); });
    ui_->DBEdit16->OnExit = [this] { DBEdit16Exit(); };
    ui_->DBEdit1->OnChange = [this] { DBEdit1Change(); };
    ui_->DBEdtCNPJPessoa->OnChange = ui_->DBEdit1->OnChange;
    // Totals: the total follows products, freight and expenses; the items' taxes follow too.
    ui_->DBEdit7->OnEnter = [this] { DBEdit7Enter(); };
    ui_->DBDateEdit1->OnEnter = [this] { DataSobBoletim(ui_->DBDateEdit1, QStringLiteral("Data de Entrada")); };
    ui_->dbDataEmissao->OnEnter = [this] { DataSobBoletim(ui_->dbDataEmissao, QStringLiteral("Data de Emissão")); };
    // The second argument is passed by reference: SaiDoValor stores the new amount in it before it
    // starts the recalculation of the taxes.
    ui_->DBEdit7->OnExit = [this] { SaiDoValor("TOTAL_PRODUTOS", new_total_produtos); };
    // The amount before typing is the starting point of the recalculation, which compares it with
    // the one that SaiDoValor reads at the exit.
    ui_->DBEdit9->OnEnter = [this] { old_despesas_acessorias = Campo("DESPESAS_ACESSORIAS")->AsDecimal(); };
    ui_->DBEdit9->OnExit = [this] { SaiDoValor("DESPESAS_ACESSORIAS", new_despesas_acessorias); };
    ui_->DBEdit6->OnExit = [this] {
        if (EmEdicao())
            Valor_Total(*cabecalho_);
    };
    ui_->DBEdit10->OnEnter = [this] {
        if (EmEdicao())
            Valor_Total(*cabecalho_);
    };
    // F3 in a code field clicks its lookup button.
    const std::pair<QWidget*, QToolButton*> lupas[] = {
        {ui_->DBEdit1, ui_->b_fornecedor},      {ui_->DBEdtCNPJPessoa, ui_->b_fornecedor},
        {ui_->DBEdit5, ui_->b_empresa},         {ui_->DBEdit28, ui_->b_categoria},
        {ui_->DBEdit31, ui_->b_moeda},          {ui_->dbNFOrigem, ui_->b_NF_Origem},
        {ui_->DBEdtModeloDocumento, ui_->B_ModeloDocumento}, {ui_->DBEdit16, ui_->SpeedButton7},
        {ui_->edtRecepcaoConferencia, ui_->SpeedButton5}, {ui_->DBEdit32, ui_->b_propriedade},
    };
    for (const auto& lupa : lupas) {
        // The handler outlives the loop, so it captures a copy of the button's pointer and not the
        // pair it came from.
        QToolButton* const botao = lupa.second;
        OnEvent(lupa.first, QEvent::KeyPress, [botao](QEvent& evento) {
            // A key other than F3, or F3 over a disabled lookup, goes on to the edit as usual.
            if (static_cast<QKeyEvent&>(evento).key() != Qt::Key_F3 || !botao->isEnabled())
                return false;
            botao->click();
            return true;
        });
    }
}

void TF_Nota_Entrada_Detalhe_Novo::VinculaCabecalho(platform::db::DataSource& DS_Nota_Entrada,
                                                    platform::db::Query& Q_Nota_Entrada)
{
    // Stored as an address and not owned: the query has to outlive the window's use of it. Nearly
    // all methods below reach the header through this pointer.
    cabecalho_ = &Q_Nota_Entrada;
    for (QWidget* controle : findChildren<QWidget*>()) {
        // The form itself names the column of each header control in this property. A new control
        // is bound by setting the property, and one without it, such as the controls the groups
        // manage, is passed over.
        const QString campo = controle->property("dataField").toString();
        if (campo.isEmpty())
            continue;
        if (auto* edit = qobject_cast<DBEdit*>(controle)) {
            edit->SetDataSource(&DS_Nota_Entrada);
            edit->SetDataField(campo);
            // Repeats, through the edit's own setter, the read-only state that Qt reports for it
            // from the form.
            if (edit->isReadOnly())
                edit->SetReadOnly(true);
        } else if (auto* data = qobject_cast<DBDateEdit*>(controle)) {
            data->SetDataSource(&DS_Nota_Entrada);
            data->SetDataField(campo);
        } else if (auto* memo = qobject_cast<DBMemo*>(controle)) {
            memo->SetDataSource(&DS_Nota_Entrada);
            memo->SetDataField(campo);
        } else if (auto* radio = qobject_cast<DBRadioGroup*>(controle)) {
            radio->SetDataSource(&DS_Nota_Entrada);
            radio->SetDataField(campo);
        }
    }
}

platform::db::Field* TF_Nota_Entrada_Detalhe_Novo::Campo(const char* nome) const
{
    return cabecalho_->FieldByName(nome);
}

QChar TF_Nota_Entrada_Detalhe_Novo::Situacao() const
{
    // The first letter of SITUACAO is the code that the screen state works with. An empty value
    // counts as 'A', so a new invoice without a situation is treated like an open one.
    const QString s = Campo("SITUACAO")->AsString();
    return s.isEmpty() ? QChar(u'A') : s.at(0);
}

bool TF_Nota_Entrada_Detalhe_Novo::EmEdicao() const
{
    return cabecalho_ && (cabecalho_->State() == DataSetState::Edit || cabecalho_->State() == DataSetState::Insert);
}

void TF_Nota_Entrada_Detalhe_Novo::PoeEmEdicao()
{
    // An inserted row is already open for writing and stays in Insert, which is how the rest of
    // the window goes on recognising a new invoice.
    if (!EmEdicao())
        cabecalho_->Edit();
}

void TF_Nota_Entrada_Detalhe_Novo::Mostra(const char* nome, bool visivel)
{
    if (auto* w = Controle(nome))
        w->setVisible(visivel);
}

void TF_Nota_Entrada_Detalhe_Novo::MostraAba(QTabWidget* abas, const char* nome, bool visivel)
{
    // Looks the page up by its object name, so a hidden page is found as well. A name that the
    // form does not have changes nothing.
    if (auto* pagina = abas->findChild<QWidget*>(QLatin1String(nome)))
        abas->setTabVisible(abas->indexOf(pagina), visivel);
}

// --- show and close -----------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::FormShow()
{
    // Off for the length of the show and switched on near its end. Meanwhile the category exit
    // called below does not set up the transport group, and leaving the partner does not search
    // for a client.
    V_Carrega_CPF_CNPJ = false;
    // An unknown category leaves the switch as the show found it: off.
    vNFE_Produtor_Rural = 0;
    // Runs as part of a save. The change of number is recorded when GravaComAuditoria has raised
    // its flag and the row is not being deleted, while the webhook is told of deletions too.
    OnCommit = [this](bool Deleting) {
        if (!Deleting && auditaNumero_)
            GravaAuditoriaNumero(numero_antigo, Campo("NOTA_ENTRADA")->Value());
        Webhook.EnviaWebhookReclassificacao(Deleting, Campo("SEQUENCIAL_NOTA_ENTRADA")->Value());
    };
    FirstTabField = ui_->DBEdit1;
    vCGCFornecedorold = Campo("CODIGO_FORNECEDOR")->AsString();
    // An invoice under analysis or awaiting an approval shown before leaves
    // nothing locked for this one.
    DestravaWorkflow();
    HabilitaTelaAnalise(true);
    TF_DetailGrid2::FormShow();

    const bool nova = cabecalho_->State() == DataSetState::Insert;
    // 0 marks an invoice that was new when shown and 1 a stored one. The value stays for the whole
    // show, even after the first save has turned the new row into a stored one; the audit of the
    // number and the lock of the entry date read it.
    auxT = nova ? 0 : 1;
    // The starting point for SaiDoParceiro, which looks for the carrier when the partner differs
    // from these two.
    v_codigo_cliente_old = Campo("CODIGO_CLIENTE")->Value();
    v_codigo_fornecedor_old = Campo("CODIGO_FORNECEDOR")->Value();
    GERAR_ITEM_ENTRADA = korva::RetornaConfig(QStringLiteral("GERAR_ITEM_ENTRADA")).toInt();
    v_codigo_modelo_documento_old = Campo("CODIGO_MODELO_DOCUMENTO")->AsString();
    HabilitaAbaEnergia();
    // If another page was left in front, this fires PageControl1Change in the middle of the show.
    // GERAR_ITEM_ENTRADA and auxT, which that method reads, are therefore set above.
    PageControl1->setCurrentWidget(ui_->TabSheetItens);
    ui_->pgcConferencia->setCurrentIndex(0);
    ItensImpostos->AoExibir(cabecalho_->State() == DataSetState::Edit);
    // The invoice's lists open before the screen state and the workflow
    // lock, so that what their opening enables is locked with the rest.
    AbaAnexos->Abre();
    OrdensCompra->Abre();
    AbaDocumentos->Abre();
    AbreFinanceiro();
    Invoices->Abre();
    const bool emAnalise = Situacao() == u'O';
    ui_->b_EnviarAnalise->setText(emAnalise ? QStringLiteral("Desfazer Envio") : QStringLiteral("Enviar para Análise"));
    if (emAnalise)
        HabilitaTelaAnalise(false);

    Mostra("DBEdit30", korva::RetornaConfig(QStringLiteral("VISUALIZA_NUMERO_COMPLEMENTO")).toInt() == 1);
    const bool documento = korva::RetornaConfig(QStringLiteral("Documento_Nota_Entrada")).toInt() == 1;
    Mostra("DBEdit25", documento);
    // The label belongs to both fields, so it follows them together. Asking with isVisibleTo gives
    // the state just set even though the window may not be on the screen yet.
    Mostra("Label29", documento && ui_->DBEdit30->isVisibleTo(this));

    // Applies the category as if the user had just left its edit, which sets the tabs, groups and
    // flags that the rest of this show reads from Categoria.
    DBEdit28Exit();
    // Category and currency can be chosen on a new invoice alone. The lock comes after the
    // category's rules have run, and the colour follows it.
    ui_->DBEdit28->setEnabled(nova);
    ui_->b_categoria->setEnabled(nova);
    ui_->DBEdit31->setEnabled(nova);
    ui_->b_moeda->setEnabled(nova);
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->DBEdit28, ui_->DBEdit31})
        korva::DefineCor(w, nova ? korva::clWhite() : korva::clMenu());

    // Kept to recognise a changed number at the save: B_GravaClick compares it, and the commit
    // hook records it together with the new one.
    if (cabecalho_->State() == DataSetState::Edit)
        numero_antigo = Campo("NOTA_ENTRADA")->AsLargeInt();
    plano_contas_unificado = korva::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    ExibePlanoContas();
    // The apportionment table is offered only once a freight category is chosen here.
    Mostra("pnDistribuicaoFinanceiraTopo", false);
    utiliza_workflow =
        korva::sql::Valor(QStringLiteral("SELECT NVL(MAX(ATIVO), 0) FROM KORVA_GER.GRUPO_WORKFLOW WHERE ID_TABELA_BASE = 1"))
            .toInt();
    Mostra("panel_Solicitante", utiliza_workflow == 1 && obriga_ordem_compra == 0 && contrato_despesa == 0);
    valida_ordem_compra_animais = true;
    Boletins->Abre();
    OrdensAnimais->Abre();
    // The freight letter's group shows with the letter the header names.
    Transporte->Abre();

    // Old and new start equal, so there is no difference for the tax recalculation to spread until
    // the user changes one of the amounts.
    old_total_produtos = new_total_produtos = Campo("TOTAL_PRODUTOS")->AsDecimal();
    old_despesas_acessorias = new_despesas_acessorias = Campo("DESPESAS_ACESSORIAS")->AsDecimal();
    old_descontos = new_descontos = Campo("DESCONTOS")->AsDecimal();
    configurarCampoDesconto();
    // An invoice of origin 'R' takes no titles, orders or items by hand.
    const bool origemR = Campo("ORIGEM")->AsString() == u"R";
    HabilitaBotoesTitulos(!origemR && Categoria.creditoIcmsAtivoPermanente == 0);
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->GroupBox1, ui_->b_add_item, ui_->b_exclui_item})
        w->setEnabled(!origemR);
    const QVariant dataCusto = korva::RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE"));
    const bool comData = dataCusto.isValid() && !dataCusto.isNull();
    // A new invoice shows the cost group as soon as a start date is configured, and its titles are
    // then not typed here. For a stored one the entry date decides: with a start on the 10th, an
    // entry on the 10th shows the group and one on the 9th does not.
    if (nova) {
        AbaFinanceiro->GrCusto->setVisible(comData);
        if (comData)
            HabilitaBotoesTitulos(false);
    } else {
        const QVariant entrada = Campo("DATA_ENTRADA")->Value();
        AbaFinanceiro->GrCusto->setVisible(comData && entrada.isValid() && !entrada.isNull()
                                 && dataCusto.toDate() <= entrada.toDate());
    }
    // Paraguay's companies book the IVA instead.
    const bool iva = korva::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860;
    ui_->GrIcmsIpi->setTitle(iva ? QStringLiteral("IVA") : QStringLiteral("ICMS/IPI/PIS/COFINS/ISS"));
    if (platform::ui::GridColumn* total = ui_->grd_Itens->Columns().ColumnByFieldName(QStringLiteral("VALOR_TOTAL")))
        total->Title().SetCaption(iva ? QStringLiteral("IVA") : QStringLiteral("Valor Total"));
    if (Campo("TIPO_ENTIDADE")->AsString() == u"E")
        AplicaMascaraNumero(QStringLiteral("E"));
    // The fields frozen by existing items or titles are settled first and the screen state after
    // them. A new invoice passes as editable whatever letter its situation holds.
    habilitaDesabilitaCampos();
    ativaDesativaTela(!SituacaoSomenteLeitura(Situacao()) || nova);
    exibePageControlInferior();
    // Recorded now that the category's rules have run, so the next exit of the category compares
    // with the one this invoice was shown with.
    v_sequencial_categoria_entrada_old = Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
    ErroChaveAcessoSefaz_ = QStringLiteral("N");
    for (const char* nome : {"SBResultadoSefazErro", "SBResultadoSefazOk"})
        Mostra(nome, false);
    ui_->SBSinconizaSEFAZ->setEnabled(false);
    ui_->SBConsultaSEFAZ->setEnabled(false);
    ExibeDicaFornecedor();
    V_Carrega_CPF_CNPJ = true;
    if (Situacao() == u'O') {
        ativaDesativaTela(false);
        b_conferir_nota->setText(QStringLiteral("&Fechar Nota"));
        FecharNota1->setText(QStringLiteral("Fechar Nota"));
    }
    // An approval awaited locks the window from the start, once the screen
    // state of the situation is in place.
    verificaWorkflow();
    AbreEspecieSerie();
    HabilitaHistoricoOC();
    Boletins->HabilitaRegraFinanceira();
    // Built anew at each show, so nothing remembered for the former invoice is carried over. It
    // works on the header, the panel, the timer and the error flag that belong to this window, so
    // they have to outlive it.
    ConsultaSefaz = std::make_unique<ConsultaChaveSefaz>(*cabecalho_, *PainelConsultaSefaz, *TimerSefaz, ErroChaveAcessoSefaz_);
    ConsultaSefaz->AoExibir(nova);
    ConsultaSefaz->HabilitaConsultaSefaz(ui_->DBEdit_ChaveAcessoNFe->isEnabled());
    // Divergences the import's close found unshown open the conference.
    if (encontrouDivergencia || Fechamento->encontrouDivergencia) {
        // Both marks are cleared as they are used, so the next invoice opens on its items again.
        encontrouDivergencia = false;
        Fechamento->encontrouDivergencia = false;
        PageControl1->setCurrentWidget(ui_->TabSheetConferencia);
    }
    // An invoice the XML import has just written takes the contract parcel chosen there.
    if (NotaImportadaXML && contrato_despesa == 1 && F_Nota_Entrada_Novo) {
        // The field is written by code, so the header has to be in edit first. The parcel's exit
        // handler is then run as if the number had been typed.
        PoeEmEdicao();
        Campo("NUMERO_TITULO")->SetAsString(F_Nota_Entrada_Novo->v_numero_titulo);
        ContratoComissao->edtParcelaExit();
    }
    // Last, so that no field locked by the steps above keeps the focus.
    if (PageControl1->currentWidget() != ui_->TabSheetConferencia)
        FocoInicial(nova);
}

// In the unified chart the commitment is the ledger account itself: the
// distribution names it so and leaves out its separate account columns.
void TF_Nota_Entrada_Detalhe_Novo::ExibePlanoContas()
{
    const bool unificado = plano_contas_unificado == 1;
    const QString legenda = unificado ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho");
    ui_->L_Empenho->setText(legenda);
    auto& colunas = AbaFinanceiro->grd_Custo->Columns();
    if (platform::ui::GridColumn* empenho = colunas.ColumnByFieldName(QStringLiteral("DESCRICAO_EMPENHO")))
        empenho->Title().SetCaption(legenda);
    for (const char* campo : {"CONTA", "DESCRICAO_CONTA_CONTABIL"})
        if (platform::ui::GridColumn* coluna = colunas.ColumnByFieldName(QLatin1String(campo)))
            coluna->SetVisible(!unificado);
    // A stored invoice already has a commitment, whose account rules have to be applied to the
    // screen. A new one is left until a commitment is chosen.
    if (unificado && cabecalho_->State() == DataSetState::Edit)
        VerificaContaContabil(Campo("CODIGO_EMPENHO")->Value());
}

void TF_Nota_Entrada_Detalhe_Novo::AplicaMascaraNumero(const QString& TipoEntidade)
{
    platform::db::Field* numero = Campo("NOTA_ENTRADA");
    QString mascara;
    // For a foreign partner, type "E", the mask stays empty and the number shows as it is. For the
    // others it comes from the company's parameters, and a company without a row there gives an
    // empty mask too.
    if (TipoEntidade != u"E")
        mascara = korva::sql::Valor(QStringLiteral(R"SQL(SELECT MASCARA_NUMERO_DOCUMENTO
  FROM KORVA_MAT.NOTA_ENTRADA_PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)SQL"),
                                    {{"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA")->Value()}})
                      .toString();
    numero->DisplayFormat = mascara;
    // The mask is a display layout: as an input mask its literals would be
    // stored into a numeric column. A foreign number is typed free.
    if (TipoEntidade == u"E")
        numero->EditMask.clear();
}

bool TF_Nota_Entrada_Detalhe_Novo::FocaPrimeiro(std::initializer_list<QWidget*> Campos)
{
    for (QWidget* campo : Campos) {
        // An empty tax number sits behind its hint box, which hands it the focus.
        if (campo == ui_->DBEdtCNPJPessoa && !campo->isVisibleTo(this) && ui_->edtCNPJTransparente->isVisibleTo(this)
            && campo->isEnabled()) {
            edtCNPJTransparenteEnter();
            return true;
        }
        // A field takes the focus if it is enabled, would show with the window and accepts focus;
        // read-only edits are passed over as well. isVisibleTo makes the test work during the
        // show, before the window is on the screen. False tells the caller that none of them
        // qualified.
        if (campo->isEnabled() && campo->isVisibleTo(this) && campo->focusPolicy() != Qt::NoFocus) {
            if (auto* edit = qobject_cast<QLineEdit*>(campo); edit && edit->isReadOnly())
                continue;
            campo->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

void TF_Nota_Entrada_Detalhe_Novo::FocoInicial(bool Nova)
{
    // A new invoice starts at the category and falls through to the next usable field. A stored
    // one starts at the number, and if that is locked the items page takes the focus.
    if (Nova)
        FocaPrimeiro({ui_->DBEdit28, ui_->DBEdtCNPJPessoa, ui_->DBEdit4, ui_->DBEdit25, ui_->DBEdit30, ui_->dbNFOrigem,
                      ui_->dbSerieOrigem});
    else if (!FocaPrimeiro({ui_->DBEdit4}))
        ui_->TabSheetItens->setFocus(Qt::OtherFocusReason);
}

void TF_Nota_Entrada_Detalhe_Novo::FormClose(CloseAction& action)
{
    // A value typed in the box with the focus and not yet in its field is a
    // change (Esc leaves no box first): written as leaving the box writes
    // it, so the question below sees it.
    const auto* digitando = qobject_cast<DBEdit*>(ActiveControl());
    // Besides the modified mark, the text is compared with what the field would show. A box typed
    // in and put back to its former value therefore runs no exit handler and causes no change.
    if (cabecalho_ && EmEdicao() && digitando && digitando->isModified() && digitando->Field()
        && digitando->text() != platform::ui::EditText(*digitando->Field()))
        ExecutaOnExit();
    // Export invoices' expenses that do not add up to the invoice's total
    // (with no export invoice there is no sum to compare).
    if (cabecalho_ && PageControl1->isTabVisible(PageControl1->indexOf(ui_->TabInvoice))
        && Invoices->Q_NotaEntradaInvoice.Active() && !Invoices->Q_NotaEntradaInvoice.IsEmpty()
        && Invoices->valor_total_invoice.isValid()
        && platform::Decimal::Parse(Invoices->valor_total_invoice.toString()) != Campo("VALOR_TOTAL")->AsDecimal()
        && MessageDlg(QStringLiteral("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! "
                                     "Deseja continuar?"),
                      mtConfirmation, mbYesNo)
               != mrYes) {
        // caNone keeps the window open, and nothing has been closed or cancelled up to here.
        action = caNone;
        return;
    }
    if (cabecalho_ && Situacao() == u'D') {
        if (MessageDlg(QStringLiteral("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"),
                       mtConfirmation, mbYesNo) != mrYes) {
            action = caNone;
            // The user stays to deal with the divergences, so the header goes back to edit and can
            // be changed at once.
            PoeEmEdicao();
            return;
        }
    }
    // The base can refuse the close as well, for instance through its question about changes. The
    // datasets are therefore taken down after it, when the window is certain to go.
    TF_DetailGrid2::FormClose(action);
    if (action == caNone || !cabecalho_)
        return;
    // A consult still polling belongs to this invoice only.
    if (TimerSefaz)
        TimerSefaz->Para();
    ItensImpostos->Q_Item_Entrada.Close();
    Conferencia.Q_DivergenciaRecepcaoFisica.Close();
    Conferencia.Q_DivergenciaRecepcaoFisicaDet.Close();
    // The list shows the stored rows again.
    if (cabecalho_->State() == DataSetState::Edit || cabecalho_->State() == DataSetState::Insert)
        cabecalho_->Cancel();
    // Closing and opening fetches the rows again, after any edit still pending has been cancelled.
    // The list behind the window shares this query and would show stale values otherwise.
    cabecalho_->Close();
    cabecalho_->Open();
}

// --- screen state ------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::ativaDesativaTela(bool status)
{
    // Sets the state of the whole screen. The parameter says whether the areas are editable, and
    // CalculaEstadoTela works out the finer permissions from the situation, the new row and the
    // imported mark. It is called again after page changes, closing and unlocking, so what it sets
    // must not depend on the state it finds.
    const bool nova = cabecalho_->State() == DataSetState::Insert;
    const EstadoTela e = CalculaEstadoTela(Situacao(), nova, Campo("IMPORTADA")->AsInteger() == 1);
    const QChar situacao = Situacao();
    // An invoice under analysis is read-only but not closed, so its button keeps the closing
    // caption. Without this exception the next click would be taken for a reopening.
    const bool manterFechar = !status && situacao == u'O';
    b_conferir_nota->setText(status || manterFechar ? QStringLiteral("&Fechar Nota") : QStringLiteral("&Reabrir Nota"));
    FecharNota1->setText(status || manterFechar ? QStringLiteral("Fechar Nota") : QStringLiteral("Reabrir Nota"));
    // The broad switch comes first. Much of what follows is an exception to it and would be undone
    // if this loop ran later.
    for (const char* area : kAreasEdicao)
        korva::HabilitaControles(Controle(area), status);
    // The referenced documents are typed by hand only where the category
    // allows it; their three buttons follow the screen state.
    if (situacao != u'F') {
        const bool manual =
            korva::sql::Valor(QStringLiteral("SELECT PERMITIR_DIGITACAO_MANUAL FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA "
                                             "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA"),
                              {{"CATEGORIA", Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}})
                .toInt()
            == 1;
        // The tab follows the category's permission, and after it the three buttons are set by the
        // screen state alone. A closed invoice skips this block and keeps the tab as it was.
        korva::HabilitaControles(ui_->tsDocumentosRelacionados, manual);
        for (QToolButton* botao : {ui_->b_add_documento, ui_->b_modifica_documento, ui_->b_exclui_documento})
            botao->setEnabled(status);
    }
    ui_->cbCampoPesq->setEnabled(status);
    ui_->b_del_tributacao->setEnabled(status);
    ui_->Edit1->setEnabled(status);
    ui_->pnTopoEsquerdo->setEnabled(status);
    if (!status) {
        // On a read-only invoice these stay enabled, so that an item, a cost row or a title can
        // still be opened.
        ui_->b_modifica_item->setEnabled(true);
        AbaFinanceiro->b_ModificaCusto->setEnabled(true);
        AbaFinanceiro->b_modifica_vencimento->setEnabled(Categoria.creditoIcmsAtivoPermanente == 0);
    } else if (Categoria.creditoIcmsAtivoPermanente == 1) {
        // On an editable invoice with creditoIcmsAtivoPermanente at 1 the titles cannot be added,
        // changed or removed.
        HabilitaBotoesTitulos(false);
    }
    b_conferir_nota->setEnabled(e.conferirHabilitado);
    FecharNota1->setEnabled(e.conferirHabilitado);
    ui_->b_baixar->setEnabled(e.baixarDivergencias);
    BaixarDivergncias1->setEnabled(e.baixarDivergencias);
    // Reopening starts switched off on each pass. verificaWorkflow, which has to come after this
    // method, switches it on while an approval is awaited.
    ui_->b_reabrir->setEnabled(false);
    ReabrirDivergncias1->setEnabled(false);
    btnProtocolo->setEnabled(e.protocolo);
    Protocolo1->setEnabled(e.protocolo);
    // An invoice under analysis can always be taken back from it.
    if (situacao == u'O')
        ui_->b_EnviarAnalise->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->edtContrato, ui_->btnContrato, ui_->edtParcela, ui_->btnParcela,
                                                      ui_->edtDataVencimento})
        w->setEnabled(e.contrato);
    if (e.paineisImportadaSomenteLeitura) {
        // An imported invoice may be editable as a whole and still keep these panels shut, so they
        // are closed after the general loop has opened them. Adding items and orders goes with
        // them, while the animal purchase orders stay open.
        for (const char* painel : kPaineisImportada)
            korva::HabilitaControles(Controle(painel), false);
        ui_->b_add_item->setEnabled(false);
        ui_->b_add_ordem->setEnabled(false);
        ui_->groupOrdemCompraAnimais->setEnabled(true);
        // The IPI field lives in the totals, outside the read-only panels.
        ui_->DBEdit27->setEnabled(e.ipiEditavel);
        // Enabled and read-only are set together, since either of them alone could still keep the
        // field from being typed in.
        ui_->DBEdit27->SetReadOnly(!e.ipiEditavel);
    } else if (status) {
        ui_->b_add_ordem->setEnabled(e.adicionaOrdem);
    }
    // These two buttons follow their group, whichever of the branches above has set it.
    ui_->btnAdicionaOc->setEnabled(ui_->groupOrdemCompraAnimais->isEnabled());
    ui_->btnExcluiOc->setEnabled(ui_->groupOrdemCompraAnimais->isEnabled());
    // A return paid by card keeps its financial rule, whatever the state above enabled.
    if (ui_->GRB_RegraFinanceira->isVisibleTo(this))
        ui_->cxDB_RegraFinanceira->setEnabled(
            status && !BoletimPedidoVendaCartao(Campo("SEQUENCIAL_NOTA_ENTRADA")->Value()));
    // A tax line the system made is neither changed nor removed by hand,
    // whatever the screen state just enabled.
    if (!ItensImpostos)
        return;
    // The tax list is looked at only if it is open and has a row, because the origin is read from
    // the current one.
    const platform::db::Query& outros = ItensImpostos->Q_Outra_Tributacao;
    if (outros.Active() && !outros.IsEmpty()) {
        const bool automatica = outros.FieldByName("ORIGEM")->AsString() == u"A";
        ui_->b_modifica_tributacao->setEnabled(!automatica);
        // Removal is only ever switched off here. For a line typed by hand it keeps the screen
        // state set earlier, so a read-only invoice does not get it back.
        if (automatica)
            ui_->b_del_tributacao->setEnabled(false);
    }
}

void TF_Nota_Entrada_Detalhe_Novo::HabilitaBotoesTitulos(bool Habilita)
{
    for (QToolButton* b : {AbaFinanceiro->b_add_vencimento, AbaFinanceiro->b_modifica_vencimento,
                           AbaFinanceiro->b_exclui_vencimento})
        b->setEnabled(Habilita);
}

void TF_Nota_Entrada_Detalhe_Novo::habilitaDesabilitaCampos()
{
    const QVariant chave = Campo("SEQUENCIAL_NOTA_ENTRADA")->Value();
    // The value read does not matter, since a valid result already proves that an item exists.
    // Titles are asked for through the hook, and an unset hook counts as none.
    const bool temFilhos =
        korva::sql::Valor(QStringLiteral("SELECT 1 FROM KORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :CHAVE LIMIT 1"),
                      {{"CHAVE", chave}})
            .isValid()
        || (Ganchos.PossuiTitulos && Ganchos.PossuiTitulos());
    // Items and titles were made for this partner, currency and dates, so these fields are frozen
    // as soon as one exists and open again when the last one is gone.
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->DBEdit25, ui_->DBEdit30, ui_->DBEdit1, ui_->DBEdtCNPJPessoa,
                                                      ui_->DBEdit31, ui_->DBEdit2, ui_->DBEdit3, ui_->DBDateEdit1,
                                                      ui_->dbDataEmissao})
        w->setEnabled(!temFilhos);
    for (platform::ui::DBDateEdit* data : {ui_->DBDateEdit1, ui_->dbDataEmissao})
        data->SetReadOnly(temFilhos);
    // The number asks for one thing more: it opens while the category edit is enabled too, which
    // FormShow allows for a new invoice. The order matters, because the category has to be set
    // before this method runs.
    ui_->DBEdit4->setEnabled(!temFilhos && ui_->DBEdit28->isEnabled());
}

void TF_Nota_Entrada_Detalhe_Novo::exibePageControlInferior()
{
    // The lower panel disappears when none of its tabs is visible, instead of leaving an empty
    // frame. It looks at the tabs as they are now, so it has to be called after each change to
    // their visibility.
    bool alguma = false;
    for (int i = 0; i < PageControl2->count(); ++i)
        alguma = alguma || PageControl2->isTabVisible(i);
    ui_->pnlPageControl2->setVisible(alguma);
}

// --- partner -----------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::HabilitaFornecedorOuCliente(int Devolucao)
{
    // One set of controls serves both kinds of partner. A return turns the edits and the name text
    // to the client's columns, anything else to the supplier's. Code that needs the column has to
    // ask parceiroCliente_ or CampoParceiro and not assume the supplier.
    parceiroCliente_ = Devolucao == 1;
    ui_->Label1->setText(parceiroCliente_ ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"));
    ui_->DBEdit1->SetDataField(parceiroCliente_ ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_FORNECEDOR"));
    ui_->DBEdtCNPJPessoa->SetDataField(parceiroCliente_ ? QStringLiteral("CGC_CLIENTE") : QStringLiteral("CGC_FORNECEDOR"));
    ui_->DBText1->SetDataField(parceiroCliente_ ? QStringLiteral("RAZAO_SOCIAL_CLIENTE")
                                                : QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
}

QString TF_Nota_Entrada_Detalhe_Novo::CampoParceiro() const { return ui_->DBEdit1->DataField(); }

QString TF_Nota_Entrada_Detalhe_Novo::LegendaParceiro() const { return ui_->Label1->text(); }

void TF_Nota_Entrada_Detalhe_Novo::ExibeDicaFornecedor()
{
    // The hints appear when both fields are empty and neither has the focus, and both pairs are
    // swapped together. With the code filled and the tax number empty, the two real fields stay in
    // front.
    const bool vazios = ui_->DBEdit1->text().isEmpty() && ui_->DBEdtCNPJPessoa->text().isEmpty()
                        && !ui_->DBEdit1->hasFocus() && !ui_->DBEdtCNPJPessoa->hasFocus();
    ui_->edtCodTransparente->setVisible(vazios);
    ui_->edtCNPJTransparente->setVisible(vazios);
    ui_->DBEdit1->setVisible(!vazios);
    ui_->DBEdtCNPJPessoa->setVisible(!vazios);
    AtualizaDicaFornecedorCliente();
}

namespace {

// Builds the warning with the article that fits the field's name in Portuguese: a name beginning
// with "Valor" takes "o", as in "Valor Produtos", and others take "a", as in "Data de Entrada".
QString MensagemBoletimVinculado(const QString& Campo)
{
    return QStringLiteral("Não é possível alterar ") + (Campo.startsWith(u"Valor") ? QStringLiteral("o") : QStringLiteral("a"))
           + QStringLiteral(" \"") + Campo
           + QStringLiteral("\", pois existe Boletim de Ocorrencia vinculado na Nota de Entrada ");
}

}  // namespace

bool TF_Nota_Entrada_Detalhe_Novo::PossuiBoletins() const
{
    // Before the group exists or its list is open the answer is no, so a caller may ask at any
    // time.
    return Boletins && Boletins->Q_BO.Active() && !Boletins->Q_BO.IsEmpty();
}

// A returned sale's dates stay those of the bulletins linked to it.
void TF_Nota_Entrada_Detalhe_Novo::DataSobBoletim(platform::ui::DBDateEdit* Data, const QString& Nome)
{
    if (solicita_boletim_ocorrencia != 1)
        return;
    // Worked out at each entry, so a date locked earlier is released once the bulletins are
    // unlinked. It takes a linked bulletin and IMPRIME_NOTA at 1 together, and the message comes
    // with the lock.
    const bool trava = PossuiBoletins() && Campo("IMPRIME_NOTA")->AsInteger() == 1;
    Data->SetReadOnly(trava);
    if (trava)
        MessageDlg(MensagemBoletimVinculado(Nome), mtWarning, {mbOK});
}

// "Valor Produtos" comes from the bulletins linked; without them it starts over.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit7Enter()
{
    // Noted before the field is set to zero below. With 500 in the field, the recalculation at the
    // exit then compares the new amount with 500 and not with 0.
    old_total_produtos = Campo("TOTAL_PRODUTOS")->AsDecimal();
    if (solicita_boletim_ocorrencia != 1)
        return;
    if (PossuiBoletins()) {
        ui_->DBEdit7->SetReadOnly(true);
        MessageDlg(MensagemBoletimVinculado(QStringLiteral("Valor Produtos")), mtWarning, {mbOK});
        // Leaves the handler here, so the value that came from the bulletins is not set to zero by
        // the lines below.
        platform::Abort();
    }
    // Opens the field again after an earlier invoice with bulletins had locked it, unless the
    // situation is a read-only one.
    if (!SituacaoSomenteLeitura(Situacao()))
        ui_->DBEdit7->SetReadOnly(false);
    if (EmEdicao())
        Campo("TOTAL_PRODUTOS")->SetAsDecimal(platform::Decimal());
}

void TF_Nota_Entrada_Detalhe_Novo::EntraNaDica(QLineEdit* Dica, QWidget* Campo)
{
    // The hint is hidden and the field shown and raised before the focus is given, since a hidden
    // control cannot take it. A disabled field is still shown but is not given the focus.
    Dica->setVisible(false);
    Campo->setVisible(true);
    Campo->raise();
    if (Campo->isEnabled() && Campo->focusPolicy() != Qt::NoFocus)
        Campo->setFocus(Qt::OtherFocusReason);
}

void TF_Nota_Entrada_Detalhe_Novo::edtCodTransparenteEnter() { EntraNaDica(ui_->edtCodTransparente, ui_->DBEdit1); }

void TF_Nota_Entrada_Detalhe_Novo::edtCNPJTransparenteEnter()
{
    EntraNaDica(ui_->edtCNPJTransparente, ui_->DBEdtCNPJPessoa);
}

void TF_Nota_Entrada_Detalhe_Novo::edtCodTransparenteExit()
{
    // Leaving a hint for its own field keeps the field in front.
    if (ui_->DBEdit1->hasFocus() || ui_->DBEdtCNPJPessoa->hasFocus())
        return;
    ExibeDicaFornecedor();
}

// Common exit of the partner's code and tax number. It loads the partner, sets the panel and masks
// that depend on it, takes the state from a rural property and looks for the carrier when the
// partner is another one. The flag tells which of the two edits was left, and so which one the
// search starts from.
void TF_Nota_Entrada_Detalhe_Novo::SaiDoParceiro(bool PeloCNPJ)
{
    // Outside an edit nothing may be written to the header, so just the remembered values and the
    // hints are brought up to date.
    if (!EmEdicao()) {
        vCGCFornecedorold = Campo("CODIGO_FORNECEDOR")->AsString();
        codigo_fornecedor_pesquisa_lupa = 0;
        ExibeDicaFornecedor();
        return;
    }
    try {
        // Emptying one of the two fields clears the other. Otherwise the value left behind would
        // still name the partner that the user has just removed.
        if (PeloCNPJ && ui_->DBEdtCNPJPessoa->text().isEmpty())
            Campo(parceiroCliente_ ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR")->Clear();
        if (!PeloCNPJ && ui_->DBEdit1->text().isEmpty())
            Campo(parceiroCliente_ ? "CGC_CLIENTE" : "CGC_FORNECEDOR")->Clear();
        TParceiroNotaEntrada parceiro(*cabecalho_, [](const QString& sql, const ValoresParametros& valores) {
            return F_PesquisaGlobal5->Open(sql, valores, 1, 2, 3, pgWordSearch, {});
        });
        if (parceiroCliente_) {
            // Skipped while the window is being shown, when the stored client is already in place.
            if (V_Carrega_CPF_CNPJ)
                parceiro.BuscaCliente(PeloCNPJ);
        } else {
            const FornecedorEncontrado achado = parceiro.BuscaFornecedor(vCGCFornecedorold, PeloCNPJ);
            if (achado.encontrou) {
                HabilitaPropriedadeRural(achado.possuiPropriedadeRural);
                // A Brazilian supplier's vehicles carry Brazilian plates.
                const bool brasileiro = !achado.codigoPais.isNull() && achado.codigoPais.isValid()
                                        && achado.codigoPais.toLongLong() == 55;
                // Set for each supplier found, so a foreign one after a Brazilian one clears the
                // plate mask again.
                Campo("PLACA_VEICULO")->EditMask = brasileiro ? QString::fromLatin1(kMascaraPlaca) : QString();
                AplicaMascaraNumero(achado.tipoEntidade);
            }
        }
        // The goods come from the rural property: its state is the partner's state here.
        if (!Campo("ID_PROPRIEDADE_RURAL")->IsNull()) {
            // The outer joins keep the property's row even if its postal code or city is missing.
            // In that case the state comes back null and the header's state is cleared; with no
            // row at all the header keeps what it had.
            const auto propriedade = korva::sql::Abre(QStringLiteral(R"SQL(SELECT CI.UF
  FROM KORVA_VEN.V_PROPRIEDADE_RURAL PR
  LEFT JOIN KORVA_FIN.CEP C ON C.CEP = PR.CEP
  LEFT JOIN KORVA_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE
 WHERE PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL)SQL"),
                                                      {{"ID_PROPRIEDADE_RURAL", Campo("ID_PROPRIEDADE_RURAL")->Value()}});
            if (!propriedade->IsEmpty()) {
                const QVariant uf = propriedade->FieldByName("UF")->Value();
                if (uf.isNull())
                    Campo("UF_CLIENTE_FORNECEDOR")->Clear();
                else
                    Campo("UF_CLIENTE_FORNECEDOR")->SetValue(uf);
            }
        }
        // Looks for the carrier if the client or the supplier differs from the last one handled.
        // The two values are moved on right after, so leaving the same partner again does not
        // repeat the search.
        if ((Campo("CODIGO_CLIENTE")->Value() != v_codigo_cliente_old
             || Campo("CODIGO_FORNECEDOR")->Value() != v_codigo_fornecedor_old)
            && Ganchos.BuscaTransportadoraCTe)
            Ganchos.BuscaTransportadoraCTe();
        v_codigo_cliente_old = Campo("CODIGO_CLIENTE")->Value();
        v_codigo_fornecedor_old = Campo("CODIGO_FORNECEDOR")->Value();
    } catch (...) {
        // A failed search still remembers the current supplier and redraws the hints before the
        // error goes on, so that the next exit starts from a consistent state.
        vCGCFornecedorold = Campo("CODIGO_FORNECEDOR")->AsString();
        ExibeDicaFornecedor();
        throw;
    }
    vCGCFornecedorold = Campo("CODIGO_FORNECEDOR")->AsString();
    ExibeDicaFornecedor();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Exit() { SaiDoParceiro(false); }

void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Change()
{
    // The focus test limits this to typing by the user, since the field also changes when code or
    // a new row fills it. The current account belongs to the former partner and is cleared as soon
    // as another one is being typed.
    if (!ui_->DBEdit1->hasFocus() || !EmEdicao())
        return;
    if (Categoria.validaComissao && !Campo("ID_CONTA_CORRENTE_AGENTE")->IsNull())
        Campo("ID_CONTA_CORRENTE_AGENTE")->Clear();
    if ((Categoria.validaComissaoCompra || Categoria.validaFechamentoFreteCompra)
        && !Campo("ID_CONTA_CORRENTE_ENTIDADE")->IsNull())
        Campo("ID_CONTA_CORRENTE_ENTIDADE")->Clear();
}

void TF_Nota_Entrada_Detalhe_Novo::SaiDoValor(const char* Coluna, platform::Decimal& Novo)
{
    if (!EmEdicao())
        return;
    if (Campo("TOTAL_PRODUTOS")->AsDecimal() > 0)
        Valor_Total(*cabecalho_);
    // Stored before the hook is called, because the recalculation compares this amount with the
    // old one. Novo refers to a member of the window, so the assignment is what the recalculation
    // reads.
    Novo = Campo(Coluna)->AsDecimal();
    if (Ganchos.RecalculaImpostoItens)
        Ganchos.RecalculaImpostoItens();
}

// The rural-property panel follows the partner the invoice holds: a supplier
// or client whose entity has a property.
void TF_Nota_Entrada_Detalhe_Novo::AtualizaDicaFornecedorCliente()
{
    const QVariant parceiro = Campo(parceiroCliente_ ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR")->Value();
    HabilitaPropriedadeRural(ParceiroPossuiPropriedadeRural(parceiro, parceiroCliente_));
}

void TF_Nota_Entrada_Detalhe_Novo::HabilitaPropriedadeRural(bool Value)
{
    // The property is emptied when the panel goes, or the invoice would keep one that the user can
    // no longer see and that belongs to another partner. Outside an edit the stored value is left
    // alone.
    if (!Value && EmEdicao() && !Campo("ID_PROPRIEDADE_RURAL")->IsNull()) {
        Campo("ID_PROPRIEDADE_RURAL")->Clear();
        Campo("DESC_PROPRIEDADE_RURAL")->Clear();
    }
    ui_->panel_propriedade->setVisible(Value);
    ui_->DBEdit32->setEnabled(Value);
    ui_->DBEdit32->SetReadOnly(!Value);
    ui_->b_propriedade->setEnabled(Value);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit5Exit()
{
    try {
        AplicaEmpresa(*cabecalho_);
    } catch (...) {
        // A refused company brings the cursor back to its edit, and the error goes on so that the
        // remaining steps do not run.
        ui_->DBEdit5->setFocus();
        throw;
    }
    if (Ganchos.ConsultaChaveAcesso)
        Ganchos.ConsultaChaveAcesso();
    // Another company: its key is consulted again.
    if (!Campo("CHAVE_ACESSO_NFE")->AsString().trimmed().isEmpty()) {
        // The former answer no longer applies. Clearing the remembered key makes the same key
        // count as a new one for the exit handler that runs next.
        ErroChaveAcessoSefaz_ = QStringLiteral("N");
        if (ConsultaSefaz)
            ConsultaSefaz->v_ChaveAcessoNfe.clear();
        if (ui_->DBEdit_ChaveAcessoNFe->OnExit)
            ui_->DBEdit_ChaveAcessoNFe->OnExit();
    }
}

// Common ending of the lookups. Without a choice nothing changes, not even the state of the
// header. With one, the header is put into edit, the column is written and the same exit runs as
// after typing, so a picked code meets the same checks.
void TF_Nota_Entrada_Detalhe_Novo::AplicaEscolha(const QVariant& Escolha, const char* Coluna,
                                                 const std::function<void()>& Saida)
{
    if (!Escolha.isValid() || Escolha.isNull())
        return;
    PoeEmEdicao();
    Campo(Coluna)->SetValue(Escolha);
    Saida();
}

void TF_Nota_Entrada_Detalhe_Novo::b_empresaClick()
{
    ui_->DBEdit5->setFocus();
    // Offers the companies that the user has permission for. The search window is shared by many
    // callers and keeps its settings, so the SQL, the result column and the word search are all
    // set before each opening.
    F_PesquisaGlobal->Query.SQL().SetText(QStringLiteral(R"SQL(SELECT CODIGO_EMPRESA "Código Empresa", RAZAO_SOCIAL "Razão Social"
  FROM KORVA_FIS.EMPRESA
 WHERE KORVA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1)SQL"));
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant escolhida = F_PesquisaGlobal->Open();
    AplicaEscolha(escolhida, "CODIGO_EMPRESA", [this] { DBEdit5Exit(); });
}

void TF_Nota_Entrada_Detalhe_Novo::B_ModeloDocumentoClick()
{
    ui_->DBEdtModeloDocumento->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(QStringLiteral(R"SQL(SELECT CODIGO "Código", DESCRICAO "Descrição"
  FROM KORVA_FIS.MODELO_DOCUMENTO_EFD
 WHERE DESCRICAO LIKE :WordSearch)SQL"));
    F_PesquisaGlobal->ResultField = 1;
    // Goes with the :WordSearch parameter in the SQL; the company search above has no such
    // parameter and switches it off.
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    AplicaEscolha(escolhido, "CODIGO_MODELO_DOCUMENTO", [this] { DBEdtModeloDocumentoExit(); });
}

void TF_Nota_Entrada_Detalhe_Novo::b_propriedadeClick()
{
    ui_->DBEdit32->setFocus();
    // The properties of the invoice's partner.
    const QString sql = parceiroCliente_
                            ? QStringLiteral(R"SQL(SELECT PR.ID_PROPRIEDADE_RURAL "Código", PR.DESCRICAO "Nome"
  FROM KORVA_VEN.V_PROPRIEDADE_RURAL PR
  JOIN KORVA_FIN.CLIENTE C ON C.ID_ENTIDADE = PR.ID_ENTIDADE
 WHERE C.CODIGO_CLIENTE = :PARCEIRO)SQL")
                            : QStringLiteral(R"SQL(SELECT PR.ID_PROPRIEDADE_RURAL "Código", PR.DESCRICAO "Nome"
  FROM KORVA_VEN.V_PROPRIEDADE_RURAL PR
  JOIN KORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = PR.ID_ENTIDADE
 WHERE F.CODIGO_FORNECEDOR = :PARCEIRO)SQL");
    // The column has to match the query chosen above: the client's code for the one through
    // CLIENTE, the supplier's for the one through FORNECEDOR.
    const QVariant parceiro = Campo(parceiroCliente_ ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR")->Value();
    const QVariant escolhida =
        F_PesquisaGlobal5->Open(sql, {{QStringLiteral("PARCEIRO"), parceiro}}, 1, 2, 1, pgWordSearch, {});
    AplicaEscolha(escolhida, "ID_PROPRIEDADE_RURAL", [this] { VerificaPropriedadeRural(*cabecalho_); });
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton7Click()
{
    // Limits the choice to receptions of this company and of the entity that the header points to.
    // Two buttons share this method, the one in the header and the one beside the comparison.
    const QVariant escolhida = F_PesquisaGlobal5->Open(
        SQLPesquisaRecepcao(),
        {{QStringLiteral("EMPRESA"), Campo("CODIGO_EMPRESA")->Value()},
         {QStringLiteral("ENTIDADE"), EntidadeDaRecepcao(*cabecalho_)}},
        1, 1, 1, pgWordSearch, {});
    AplicaEscolha(escolhida, "ID_RECEPCAO_PRODUTO", [this] { DBEdit16Exit(); });
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit16Exit()
{
    if (RecepcaoPermitida(*cabecalho_))
        return;
    // A reception that is not permitted is emptied before the abort, so the invalid number cannot
    // be saved later, and the cursor returns to the field.
    MessageDlg(QStringLiteral("Recepção do Produto não informada no Sistema!"), mtWarning, {mbOK});
    PoeEmEdicao();
    Campo("ID_RECEPCAO_PRODUTO")->Clear();
    ui_->DBEdit16->setFocus();
    platform::Abort();
}

void TF_Nota_Entrada_Detalhe_Novo::b_categoriaClick()
{
    Campo("CODIGO_FUNCIONARIO")->Clear();
    Campo("NOME")->Clear();
    if (!ui_->DBEdit28->isEnabled())
        return;
    ui_->DBEdit28->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(SQLPesquisaCategoria());
    // This search returns its second column, which is the key written to
    // SEQUENCIAL_CATEGORIA_ENTRADA below.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant escolhida = F_PesquisaGlobal->Open();
    AplicaEscolha(escolhida, "SEQUENCIAL_CATEGORIA_ENTRADA", [this] { DBEdit28Exit(); });
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdtCNPJPessoaExit() { SaiDoParceiro(true); }

void TF_Nota_Entrada_Detalhe_Novo::b_fornecedorClick()
{
    if (!ui_->DBEdit1->isEnabled())
        return;
    ui_->DBEdit1->setFocus();
    // Replaces the remembered supplier, so that the exit handler run further down does not pass
    // the former one on to the search.
    vCGCFornecedorold = QStringLiteral("0");
    // Taken before the search, because the edit shows the new code once the field is written.
    const QString anterior = ui_->DBEdit1->text();
    const QString sql = SQLPesquisaParceiro(parceiroCliente_);
    const QVariant escolhido = F_PesquisaGlobal5->Open(sql, 2, 1, 1, pgWordSearch, {});
    if (escolhido.isValid() && !escolhido.isNull()) {
        codigo_fornecedor_pesquisa_lupa = escolhido.toLongLong();
        const char* coluna = parceiroCliente_ ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR";
        // The origin invoice belongs to the former partner. It counts as foreign when its field is
        // shown, a partner was there before and the code differs: going from 12 to 15 warns, going
        // from an empty field to 15 does not.
        const bool outroParceiro = ui_->dbNFOrigem->isVisibleTo(this) && !anterior.isEmpty()
                                   && anterior != escolhido.toString();
        Campo(coluna)->SetValue(escolhido);
        const QVariant entidade = korva::sql::Valor(
            parceiroCliente_ ? QStringLiteral("SELECT ID_ENTIDADE FROM KORVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO")
                             : QStringLiteral("SELECT ID_ENTIDADE FROM KORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO"),
            {{"CODIGO", escolhido}});
        if (entidade.isValid() && !entidade.isNull())
            Campo("ID_ENTIDADE")->SetValue(entidade);
        else
            Campo("ID_ENTIDADE")->Clear();
        if (outroParceiro)
            MessageDlg(QStringLiteral("A Nota Fiscal de origem informada não pertence a esse fornecedor!"), mtWarning,
                       {mbYes});
        // The partner is loaded as after typing. The origin's number and series are cleared after
        // that, when the new partner is in place.
        ui_->DBEdit1->OnExit();
        if (outroParceiro) {
            Campo("NOTA_COMPLEMENTO")->Clear();
            Campo("SERIE_COMPLEMENTO")->Clear();
        }
    }
}

void TF_Nota_Entrada_Detalhe_Novo::b_NF_OrigemClick()
{
    ui_->dbNFOrigem->setFocus();
    const char* coluna = parceiroCliente_ ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR";
    const QString sql = SQLPesquisaNFOrigem(parceiroCliente_);
    const QVariant chave = F_PesquisaGlobal5->Open(
        sql, {{QStringLiteral("CODIGO_EMPRESA"), Campo("CODIGO_EMPRESA")->Value()}, {QStringLiteral("PARCEIRO"), Campo(coluna)->Value()}},
        5, 1, 1, pgWordSearch, {});
    if (!chave.isValid() || chave.isNull())
        return;
    const NFOrigemEscolhida origem = LeNFOrigem(chave, parceiroCliente_);
    // The origin brings its own partner with it. Number and series are written first, then the
    // partner, and the exit handler loads the rest of the partner's data as if the code had been
    // typed.
    PoeEmEdicao();
    Campo("NOTA_COMPLEMENTO")->SetValue(origem.nota);
    Campo("SERIE_COMPLEMENTO")->SetValue(origem.serie);
    const QVariant parceiro = origem.parceiro;
    if (parceiro.isNull())
        Campo(coluna)->Clear();
    else
        Campo(coluna)->SetValue(parceiro);
    vCGCFornecedorold = QStringLiteral("0");
    DBEdit1Exit();
}

// --- category and document model ----------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::DBEdit28Exit()
{
    // The rules write to the header, so an invoice at rest keeps its fields and the screen it has.
    if (!EmEdicao())
        return;
    ContextoCategoria ctx;
    ctx.nova = cabecalho_->State() == DataSetState::Insert;
    // Lets the rules tell a category just chosen from one that is merely left again. The former
    // one is moved on at the end of this method.
    ctx.categoriaMudou = Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value() != v_sequencial_categoria_entrada_old;
    ctx.utilizaNfe = korva::sql::Valor(QStringLiteral(R"SQL(SELECT UTILIZA_NFE FROM KORVA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)SQL"),
                                   {{"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA")->Value()}})
                         .toInt();
    ctx.calculoFaturamento = korva::RetornaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString();
    ctx.utilizaObjetoCusto = korva::RetornaConfig(QStringLiteral("UTILIZA_OBJETO_CUSTO_ENTRADA")).toInt();
    // Replaces the whole set of rules at once. Titles, discount, item context and screen state all
    // read Categoria afterwards, so nothing of the former category is left in it.
    Categoria = AplicaRegrasCategoria(*cabecalho_, ctx);
    // A new invoice takes the category's model: leaving the model field
    // afterwards is no change of model.
    if (ctx.nova && Categoria.encontrada)
        v_codigo_modelo_documento_old = Campo("CODIGO_MODELO_DOCUMENTO")->AsString();
    // Comes after the rules, because they can change the document model and with it whether the
    // access key is typed.
    ExibeChaveAcesso();
    AplicaExibicaoCategoria();
    // Inside the show the old category is not known yet.
    if (V_Carrega_CPF_CNPJ) {
        Transporte->ConfiguraTransporteModelo();
        if (Categoria.nfFrete == 1)
            Mostra("pnDistribuicaoFinanceiraTopo", true);
    }
    v_sequencial_categoria_entrada_old = Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
    if (Ganchos.ConsultaChaveAcesso)
        Ganchos.ConsultaChaveAcesso();
}

void TF_Nota_Entrada_Detalhe_Novo::AplicaExibicaoCategoria()
{
    const ExibicaoCategoria& e = Categoria;
    MostraAba(PageControl1, "tsDocumentosRelacionados", e.abaDocumentosRelacionados);
    if (e.encontrada)
        AplicaGruposCategoria();
    // What follows runs for a category that is not found too.
    Mostra("panel_Solicitante", utiliza_workflow == 1 && obriga_ordem_compra == 0 && contrato_despesa == 0);
    // At most one of the two panels shows, and the sales commission comes first. Purchase
    // commission and purchase freight share the second panel, and its caption tells them apart.
    if (Categoria.validaComissao) {
        Mostra("PnlContaCorrente", true);
        Mostra("Pnl_FechamentoComissaEntidade", false);
    } else if (Categoria.validaComissaoCompra || Categoria.validaFechamentoFreteCompra) {
        Mostra("PnlContaCorrente", false);
        Mostra("Pnl_FechamentoComissaEntidade", true);
        ui_->Lb_ComissaoEntidade->setText(Categoria.validaComissaoCompra ? QStringLiteral("Fechamento Comissão Compra")
                                                                         : QStringLiteral("Fechamento Frete Compra"));
    } else {
        Mostra("PnlContaCorrente", false);
        Mostra("Pnl_FechamentoComissaEntidade", false);
    }
    ui_->SpeedButton8->setEnabled(solicita_boletim_ocorrencia == 1);
    ui_->SpeedButton9->setEnabled(solicita_boletim_ocorrencia == 1);
    // Model 55 is the electronic invoice, so a new invoice of that model gets its species filled
    // in. A stored one keeps its own.
    if (cabecalho_->State() == DataSetState::Insert && Campo("CODIGO_MODELO_DOCUMENTO")->AsString() == u"55")
        Campo("ESPECIE")->SetAsString(QStringLiteral("NFe"));
    HabilitaAbaEnergia();
    // Last, because the tabs of the lower control have their final visibility only now.
    exibePageControlInferior();
}

void TF_Nota_Entrada_Detalhe_Novo::AplicaGruposCategoria()
{
    const ExibicaoCategoria& e = Categoria;
    vNFE_Produtor_Rural = e.nfeProdutorRural;
    solicita_boletim_ocorrencia = e.solicitaBoletimOcorrencia;
    contrato_despesa = e.contratoDespesa;
    // A category that leaves this undefined keeps the value already in force instead of resetting
    // it to 0.
    if (e.obrigaOrdemCompra.isValid() && !e.obrigaOrdemCompra.isNull())
        obriga_ordem_compra = e.obrigaOrdemCompra.toInt();

    for (platform::ui::DBEdit* valor : {ui_->DBEdit7, ui_->DBEdit8, ui_->DBEdit9, ui_->DBEdit29, ui_->DBEdit10}) {
        // A category with locked values takes no typing in the amounts. The grey colour shows the
        // same state, and the title buttons follow it below.
        valor->setEnabled(!e.valoresTravados);
        korva::DefineCor(valor, e.valoresTravados ? korva::clMenu() : korva::clWhite());
    }
    HabilitaBotoesTitulos(!e.valoresTravados);

    Mostra("PnRecepcao", e.recepcaoProduto);
    Mostra("pnRecepcaoConferencia", e.recepcaoProduto);
    MostraAba(PageControl1, "TabSheetFrete", false);
    Mostra("lblUFDestino", e.ufDestino);
    Mostra("DBLookupComboBox1", e.ufDestino);
    MostraAba(PageControl1, "TabSheetImpostos", e.abaImpostos);
    Mostra("GrIcmsIpi", e.grupoIcms);
    Mostra("GrOutrosImpostos", e.grupoOutrosImpostos);
    MostraAba(PageControl1, "TabSheetEquipamento", e.abaHistoricoBem);
    MostraAba(PageControl1, "TabInvoice", e.abaInvoices);
    Mostra("GroupBox6", e.boletimOcorrencia);
    ExibeRegraFinanceira();
    // True when the category does not print a return invoice. An empty column and a category that
    // is not found both read as 0 and so give true as well.
    Boletins->v_atualiza_boletim =
        korva::sql::Valor(QStringLiteral("SELECT NVL(IMPRIME_NOTA_DEVOLUCAO, 0) FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA "
                                     "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA"),
                      {{"CATEGORIA", Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}})
            .toInt()
        == 0;
    Mostra("GroupBox1", e.ordemCompra);
    Mostra("gbOrdemAbastecimento", e.ordemAbastecimento);
    Mostra("grbContratoDespesas", e.contratoDespesas);
    // An expense contract carries no freight letter.
    if (e.contratoDespesas)
        Mostra("gbCartaFrete", false);
    Mostra("groupOrdemCompraAnimais", e.ordemCompraAnimais);
    MostraAba(PageControl2, "tbsContabil", e.abaContabil);
    MostraAba(PageControl2, "tbsTransporte", e.abaTransporte);
    Mostra("PnlQuantVol", e.volumes);
    // The plate is masked when the transport tab is in use. SaiDoParceiro sets the mask again by
    // the supplier's country once a partner is found.
    Campo("PLACA_VEICULO")->EditMask = e.abaTransporte ? QString::fromLatin1(kMascaraPlaca) : QString();
    // Turns the partner fields to the client for a return. It has to run before the partner is
    // next read, since the same edits then stand for other columns.
    HabilitaFornecedorOuCliente(e.devolucao ? 1 : 0);
    for (const char* origem : {"lblNFOrigem", "dbNFOrigem", "b_NF_Origem", "lblSerieOrigem", "dbSerieOrigem"})
        Mostra(origem, e.origem);
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->DBEdit2, ui_->DBEdit3, ui_->DBEdit4, ui_->DBEdit25, ui_->DBEdit30})
        w->setEnabled(!e.numeracaoPropria);
    Mostra("grpRecepcaoFisica", e.recepcaoFisica);
    // The material comparison makes sense inside a physical reception, so both marks are required.
    // AbreConferencia passes the result to the layout of the grid.
    Conferencia.RecepcaoMaterial = e.recepcaoFisica && e.recepcaoMaterial;
}

void TF_Nota_Entrada_Detalhe_Novo::HabilitaAbaEnergia()
{
    // Outside an edit the model is merely asked whether it is one for energy. During an edit the
    // rule receives the header itself and may write to it.
    if (!EmEdicao()) {
        MostraAba(PageControl2, "tbsEnergia", ModeloDeEnergia(Campo("CODIGO_MODELO_DOCUMENTO")->AsString()));
        return;
    }
    MostraAba(PageControl2, "tbsEnergia", AplicaModeloEnergia(*cabecalho_));
}

void TF_Nota_Entrada_Detalhe_Novo::AbreEspecieSerie()
{
    // The parameter changes with the document model, so the query is closed and opened again. It
    // has to be called whenever the model changes, or the series would be formatted by the former
    // one.
    Q_EspecieSerie.Close();
    Q_EspecieSerie.ParamByName(QStringLiteral("CODIGO"))->SetValue(Campo("CODIGO_MODELO_DOCUMENTO")->AsString());
    Q_EspecieSerie.Open();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit3Exit()
{
    // Without a species row for the model there is no format to apply, and the series stays as
    // typed.
    if (!Q_EspecieSerie.Active() || Q_EspecieSerie.IsEmpty())
        return;
    FormataSerie(*cabecalho_, Q_EspecieSerie.FieldByName(QStringLiteral("FORMATO_SERIE"))->AsString());
}

// Applies the document model: series format, energy and transport tabs, carrier and access key.
// The former model is passed in so that the rules can tell a real change from a mere pass through
// the field.
void TF_Nota_Entrada_Detalhe_Novo::DBEdtModeloDocumentoExit()
{
    ResultadoModelo r;
    try {
        r = AplicaModeloDocumento(*cabecalho_, v_codigo_modelo_documento_old, Categoria.nfeEstorno);
    } catch (...) {
        // A refused model takes the focus back and the error goes on, so the former model stays
        // remembered.
        ui_->DBEdtModeloDocumento->setFocus();
        throw;
    }
    if (r.encontrado) {
        AbreEspecieSerie();
        HabilitaAbaEnergia();
        // The transport tab follows the model when it has really changed. Merely passing through
        // the field leaves the choice made by the category.
        if (r.mudou) {
            MostraAba(PageControl2, "tbsTransporte", r.transporte);
            exibePageControlInferior();
        }
        if (Ganchos.BuscaTransportadoraCTe)
            Ganchos.BuscaTransportadoraCTe();
        Transporte->ConfiguraTransporteModelo();
        v_codigo_modelo_documento_old = Campo("CODIGO_MODELO_DOCUMENTO")->AsString();
    }
    // Another model may take a key or not: the key is consulted again.
    ExibeChaveAcesso();
    if (Ganchos.ConsultaChaveAcesso)
        Ganchos.ConsultaChaveAcesso();
    if (ui_->PnConsultaChaveAcesso->isVisibleTo(this)) {
        // Forgetting the former result and key makes the exit handler treat the key as one not yet
        // consulted.
        ErroChaveAcessoSefaz_ = QStringLiteral("N");
        if (ConsultaSefaz)
            ConsultaSefaz->v_ChaveAcessoNfe.clear();
        if (ui_->DBEdit_ChaveAcessoNFe->OnExit)
            ui_->DBEdit_ChaveAcessoNFe->OnExit();
    }
    // The access key check belongs to model 55, so for another model an error noted earlier must
    // not remain.
    if (Campo("CODIGO_MODELO_DOCUMENTO")->AsString() != u"55")
        ErroChaveAcessoSefaz_ = QStringLiteral("N");
}

// --- save, new invoice ----------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::GravaComAuditoria(bool AuditaNumero)
{
    // The commit hook reads this flag while Grava runs. It is lowered on both ways out, so that a
    // failed save does not leave the next one auditing by mistake.
    auditaNumero_ = AuditaNumero;
    try {
        Grava();
    } catch (...) {
        auditaNumero_ = false;
        throw;
    }
    auditaNumero_ = false;
}

// Validates, requires the requester where it is due, tries to close the invoice, and then saves
// and leaves the window. Cancelled, denied and closed invoices skip the middle part and go
// straight to the save.
void TF_Nota_Entrada_Detalhe_Novo::B_GravaClick()
{
    // Cancelled and denied invoices keep their situation: the validation would replace it.
    const QChar antes = Situacao();
    if (antes != u'C' && antes != u'R' && Ganchos.ValidaNota)
        Ganchos.ValidaNota();
    bool audita = false;
    // Read again, since the validation may have changed the letter.
    const QChar situacao = Situacao();
    if (situacao != u'F' && situacao != u'C' && situacao != u'R') {
        const bool semOrdem = !korva::sql::Valor(QStringLiteral(R"SQL(SELECT 1 FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE
 WHERE SEQUENCIAL_NOTA_ENTRADA = :CHAVE)SQL"),
                                             {{"CHAVE", Campo("SEQUENCIAL_NOTA_ENTRADA")->Value()}})
                                   .isValid();
        // The requester is required when both panels are in use, no order is linked and none was
        // given. The page and the field are brought forward before the message, and the abort
        // stops the save.
        if (ui_->GroupBox1->isVisibleTo(this) && ui_->panel_Solicitante->isVisibleTo(this) && semOrdem
            && Campo("CODIGO_FUNCIONARIO")->IsNull()) {
            PageControl1->setCurrentIndex(0);
            ui_->DBEdit11->setFocus();
            MessageDlg(QStringLiteral("Informe o solicitante da ordem de compra!"), mtError, {mbOK});
            platform::Abort();
        }
        // Moves the focus to the partner, so that whatever edit the user was in is left before the
        // invoice is closed.
        if (ui_->DBEdit1->isEnabled())
            ui_->DBEdit1->setFocus();
        // Saving also tries to close the invoice, through the same button the user has. An invoice
        // whose divergences were written off has a date here and is left out.
        if (Campo("DATA_BAIXA_DIVERGENCIA")->IsNull() && b_conferir_nota->isEnabled())
            b_conferir_nota->click();
        // auxT is 1 for an invoice that was stored when shown, so the first number of a new one is
        // not recorded. Changing 100 to 101 on a stored one is.
        audita = auxT == 1 && Campo("NOTA_ENTRADA")->AsLargeInt() != numero_antigo;
    }
    // The edit with the focus has not run its exit yet, as pressing a toolbar button may not leave
    // it. Its value has to reach the header before the save.
    ExecutaOnExit();
    GravaComAuditoria(audita);
    Close();
}

void TF_Nota_Entrada_Detalhe_Novo::B_NovoClick()
{
    const QChar situacao = Situacao();
    if (situacao != u'F' && situacao != u'C' && situacao != u'R') {
        ui_->DBEdit1->setEnabled(true);
        ui_->DBEdtCNPJPessoa->setEnabled(true);
        FocaPrimeiro({ui_->DBEdtCNPJPessoa});
        ui_->Edit1->clear();
        if (Campo("DATA_BAIXA_DIVERGENCIA")->IsNull() && b_conferir_nota->isEnabled())
            b_conferir_nota->click();
        // Divergences found by the close stop here: the header returns to edit, and the abort
        // keeps the user on the present invoice instead of starting another.
        if (Situacao() == u'D') {
            PoeEmEdicao();
            platform::Abort();
        }
    }
    ativaDesativaTela(true);
    ExecutaOnExit();
    GravaComAuditoria(false);
    Novo();
    // The window stays open, so the show handler is run by hand to set up the new row as if it had
    // just been opened. Flags, old amounts, tabs and locks of the former invoice are replaced
    // there.
    if (OnShow)
        OnShow();
    // TravaEmpresa may have shut the company for the former invoice, and the new one has to be
    // able to choose its own.
    ui_->DBEdit5->setEnabled(true);
    korva::DefineCor(ui_->DBEdit5, korva::clWhite());
}

// --- page change ----------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::PageControl1Change()
{
    // Entering a page prepares its data and then sets the screen state again. It also runs when
    // code changes the page or calls it after a close, so an absent or closed header ends it at
    // once.
    if (!cabecalho_ || !cabecalho_->Active())
        return;
    QWidget* aba = PageControl1->currentWidget();
    const QVariant chave = Campo("SEQUENCIAL_NOTA_ENTRADA")->Value();
    // Saves what was typed so far, because the rows generated next hang on the stored invoice. The
    // edit state is taken up again so that the user can go on.
    auto salva = [this] {
        PoeEmEdicao();
        Grava();
        PoeEmEdicao();
    };
    if (aba == ui_->TabSheetImpostos && ui_->GrIcmsIpi->isVisibleTo(this)) {
        const bool semTributacao = !korva::sql::Valor(QStringLiteral(R"SQL(SELECT 1 FROM KORVA_MAT.TRIBUTACAO_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :CHAVE LIMIT 1)SQL"),
                                                  {{"CHAVE", chave}})
                                        .isValid();
        // Taxes are generated when the invoice has none, so lines that already exist are not
        // replaced by a visit to the page.
        if (semTributacao && Ganchos.GeraTributacao)
            Ganchos.GeraTributacao();
    }
    if (aba == ui_->TabSheetItens) {
        const bool semItens = !korva::sql::Valor(QStringLiteral(R"SQL(SELECT 1 FROM KORVA_MAT.ITEM_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :CHAVE LIMIT 1)SQL"),
                                             {{"CHAVE", chave}})
                                   .isValid();
        // Items come from the purchase orders if the invoice has none yet and the configuration
        // asks for it. Once one item exists, entering the page generates nothing.
        if (semItens && GERAR_ITEM_ENTRADA == 1) {
            // A closed invoice's header is left as stored.
            if (Situacao() != u'F')
                salva();
            if (Ganchos.GeraItensOrdemCompra)
                Ganchos.GeraItensOrdemCompra();
        }
        ui_->cbCampoPesq->setCurrentIndex(0);
        ui_->edtPesq->clear();
        if (ui_->TabSheetItens->isEnabled() && ui_->edtPesq->isEnabled())
            ui_->edtPesq->setFocus(Qt::OtherFocusReason);
    }
    // Asked after the generation above, because the items just made freeze the partner, the
    // currency and the dates.
    habilitaDesabilitaCampos();
    if (aba == ui_->TabSheetCusto) {
        if (Situacao() != u'F')
            salva();
        const QVariant dataSistema = korva::RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE"));
        const QVariant entrada = Campo("DATA_ENTRADA")->Value();
        const bool distribui = dataSistema.isValid() && !dataSistema.isNull() && entrada.isValid() && !entrada.isNull()
                               && dataSistema.toDate() <= entrada.toDate();
        // The cost group and the freight cost depend on the entry date, which may have changed
        // since the show. It has to lie on or after the configured start, and if either date is
        // missing nothing is distributed.
        AbaFinanceiro->GrCusto->setVisible(distribui);
        if (distribui && Ganchos.GeraCustoFrete)
            Ganchos.GeraCustoFrete();
    }
    // The page is named by its object name, the form in which the handlers of this hook compare
    // it.
    if (Ganchos.AtualizaAba && aba)
        Ganchos.AtualizaAba(aba->objectName());
    if (auxT == 0) {
        // A new invoice with titles keeps the entry date they were made for.
        const bool titulos = Ganchos.PossuiTitulos && Ganchos.PossuiTitulos();
        ui_->DBDateEdit1->setEnabled(!titulos);
        ui_->DBDateEdit1->SetReadOnly(titulos);
    }
    // Runs after the page's own work, which may have enabled buttons. The title buttons and the
    // workflow lock come after it, since it would undo both.
    ativaDesativaTela(!SituacaoSomenteLeitura(Situacao()));
    ui_->Panel13->setVisible(false);
    if (aba == ui_->TabSheetCusto)
        controlaBotoesTitulosPagar();
    if (Ganchos.VerificaWorkflow)
        Ganchos.VerificaWorkflow();
    // Attachments and related documents are entered last, once the screen state and the lock are
    // in place.
    if (aba == ui_->tabAnexos)
        AbaAnexos->AoEntrar();
    if (aba == ui_->tsDocumentosRelacionados)
        AbaDocumentos->AoEntrar();
}

// Stores a pending header without changing the page. The current edit's exit runs first, so a
// value still being typed is saved with it. A header that is not being edited has nothing to
// store.
void TF_Nota_Entrada_Detalhe_Novo::GravaAntesDaAba()
{
    if (!EmEdicao())
        return;
    ExecutaOnExit();
    GravaComAuditoria(false);
    PoeEmEdicao();
}

// --- what the header's rules ask ------------------------------------------------------------

bool TF_Nota_Entrada_Detalhe_Novo::Exibindo() const { return isVisible() || IsShowingModal(); }

// The category asks that no delivered order be issued after the invoice.
bool TF_Nota_Entrada_Detalhe_Novo::ValidarEmissaoCompra() const
{
    return OrdensCompra && OrdensCompra->Ordens.ValidarEmissaoCompra();
}

// Judged by the caption that ativaDesativaTela wrote, not by SITUACAO, so the answer is the state
// on the screen. It is right once the screen state has been applied to the current invoice.
bool TF_Nota_Entrada_Detalhe_Novo::NotaFechada() const { return b_conferir_nota->text() == u"&Reabrir Nota"; }

bool TF_Nota_Entrada_Detalhe_Novo::ChaveAcessoHabilitada(int imprimeNota) const
{
    // Combines the caller's value with the answer of the last ExibeChaveAcesso. The caller may ask
    // about a value that the header does not hold yet, and a 1 refuses the key in any case.
    return imprimeNota != 1 && chaveAcessoHabilitada_;
}

void TF_Nota_Entrada_Detalhe_Novo::ExibeChaveAcesso()
{
    const QVariant eletronico = korva::sql::Valor(
        QStringLiteral("SELECT ELETRONICO FROM KORVA_FIS.MODELO_DOCUMENTO_EFD WHERE ID_MODELO_DOCUMENTO_EFD = :ID"),
        {{"ID", Campo("ID_MODELO_DOCUMENTO_EFD")->Value()}});
    // The key is typed for an electronic document that the company does not print itself. A header
    // without a model finds no row, which reads as 0 and keeps the edit disabled.
    chaveAcessoHabilitada_ = Campo("IMPRIME_NOTA")->AsInteger() == 0 && eletronico.toInt() == 1;
    ui_->DBEdit_ChaveAcessoNFe->setEnabled(chaveAcessoHabilitada_);
}

void TF_Nota_Entrada_Detalhe_Novo::ExibePaginaItens() { PageControl1->setCurrentWidget(ui_->TabSheetItens); }

void TF_Nota_Entrada_Detalhe_Novo::FocaModeloDocumento() { ui_->DBEdtModeloDocumento->setFocus(); }

void TF_Nota_Entrada_Detalhe_Novo::FocaParceiro() { ui_->DBEdit1->setFocus(); }

void TF_Nota_Entrada_Detalhe_Novo::FocaSerie() { ui_->DBEdit3->setFocus(); }

void TF_Nota_Entrada_Detalhe_Novo::FocaChaveAcesso() { ui_->DBEdit_ChaveAcessoNFe->setFocus(); }

void TF_Nota_Entrada_Detalhe_Novo::TravaCategoria()
{
    // habilitaDesabilitaCampos lets the number open only together with the category, so locking
    // the category also shuts the number at its next pass. The next show sets the category edit
    // and its button again.
    ui_->DBEdit28->setEnabled(false);
    korva::DefineCor(ui_->DBEdit28, korva::clMenu());
    ui_->b_categoria->setEnabled(false);
}

void TF_Nota_Entrada_Detalhe_Novo::TravaEmpresa()
{
    // Edit, colour and lookup button are changed together, so that F3 does not open a search for a
    // company that can no longer be changed.
    ui_->DBEdit5->setEnabled(false);
    korva::DefineCor(ui_->DBEdit5, korva::clMenu());
    ui_->b_empresa->setEnabled(false);
}

void TF_Nota_Entrada_Detalhe_Novo::ExibeChaveValidaSefaz(bool Visivel) { ui_->imgChaveValidaSefaz->setVisible(Visivel); }
