/*
 * Runs the detail window of an entry invoice: it shows the header with its items, taxes, costs and
 * transport, applies the category's rules to them and saves the result. VinculaCabecalho must hand
 * over the header query before FormShow, because the methods read and write the invoice through
 * Campo. The category rules fill the member switches and show or hide controls; ativaDesativaTela
 * then settles what is editable, on show and on a page change. Field exits pass the same header to
 * validating routines and refresh hints, totals and the key check. Helper objects for items,
 * transport, orders, commissions and the tax authority query reach back through callbacks, while
 * the optional Ganchos callbacks supply further commands and may be empty.
 */
#include "src/invoice_entry/U_Nota_Entrada_Detalhe.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBComboBox.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DBLookupComboBox.h"
#include "platform/ui/data/DBMemo.h"
#include "platform/ui/data/DBRadioGroup.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/core/Numeros.h"
#include "src/foundation/forms/AcoesJanela.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/foundation/forms/ClassesControles.h"
#include "src/foundation/forms/MenuPopup.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/foundation/forms/ToolBar.h"
#include "src/invoice_entry/BoletinsOcorrenciaNotaEntrada.h"
#include "src/invoice_entry/CamposCabecalhoNota.h"
#include "src/invoice_entry/ConsultasDistribuicaoNota.h"
#include "src/invoice_entry/DistribuicaoCustoNotaEntrada.h"
#include "src/invoice_entry/FechamentoNotaEntrada.h"
#include "src/invoice_entry/ItensNotaEntrada.h"
#include "src/invoice_entry/TotaisNotaEntrada.h"
#include "src/invoice_entry/TributacaoNotaEntrada.h"
#include "src/invoice_entry/ConsultaSefazChave.h"
#include "src/invoice_entry/ContratoComissaoNotaEntrada.h"
#include "src/invoice_entry/EstadoTelaNotaEntrada.h"
#include "src/invoice_entry/FreteNotaEntrada.h"
#include "src/invoice_entry/OrdensAnimaisAbastecimento.h"
#include "src/invoice_entry/PainelSefazQt.h"
#include "src/invoice_entry/ParceiroNotaEntrada.h"
#include "src/invoice_entry/RecepcaoProdutoNotaEntrada.h"
#include "src/invoice_entry/SeriePropriedadeRural.h"
#include "src/invoice_entry/TeclaF3.h"
#include "src/invoice_entry/TransporteNotaEntrada.h"
#include "src/invoice_entry/U_Consulta_Divergencia_Detalhe.h"
#include "src/invoice_entry/U_Nota_Entrada.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Anexos.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Custo.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Documentos.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Historico_Equipamento.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Ordem.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Outra_Tributacao.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Tributacao.h"
#include "src/invoice_entry/U_Nota_Entrada_Frete.h"
#include "src/invoice_entry/VerificacaoItemEntrada.h"
#include "src/invoice_items/api/JanelasItem.h"

#include "ui_U_Nota_Entrada_Detalhe.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

// Points at the window in use. The destructor sets it back to null only when it still names the
// instance being destroyed, so closing one window does not erase the pointer to another.
TF_Nota_Entrada_Detalhe* F_Nota_Entrada_Detalhe = nullptr;

using platform::db::DataSetState;
using namespace platform::ui;
using namespace korva::nota_entrada;

namespace {

// Heights of Panel1 in pixels. ExibePropriedadeRural picks the taller one when the rural property
// panel or the letterhead panel is shown, and the lower one otherwise.
constexpr int kAlturaPainelCabecalho = 133;
constexpr int kAlturaPainelCabecalhoAlto = 148;
// The vehicle plate as Brazilian plates are written.
constexpr char kMascaraPlaca[] = "LLL 0A00";

// The detail's own commands after the base ones: close/reopen, the
// divergence write-off and reopening and the payment protocol on the
// toolbar; in the menu, after a separator, the close item (item 5), the
// write-off items and the protocol, as the buttons.
const korva::AcaoJanela kAcoesDetalhe[] = {
    {korva::Detalhe2, "b_conferir_nota", nullptr, "&Fechar Nota", "Fecha/Reabre a Nota", {}, nullptr},
    {korva::Detalhe2, "b_baixar", nullptr, "&Baixar Divergências", nullptr, {}, nullptr},
    {korva::Detalhe2, "b_reabrir", nullptr, "Rea&brir Divergências", nullptr, {}, nullptr},
    {korva::Detalhe2, "btnProtocolo", nullptr, "Protocolo", nullptr, {}, nullptr},
    {korva::Detalhe2, nullptr, "N2", nullptr, nullptr, {}, nullptr},
    {korva::Detalhe2, nullptr, "FecharNota1", "Fechar Nota", nullptr, {}, nullptr},
    {korva::Detalhe2, nullptr, "N3", nullptr, nullptr, {}, nullptr},
    {korva::Detalhe2, nullptr, "BaixarDivergncias1", "Baixar Divergências", nullptr, {}, nullptr},
    {korva::Detalhe2, nullptr, "ReabrirDivergncias1", "Reabrir Divergências", nullptr, {}, nullptr},
    {korva::Detalhe2, nullptr, "N4", nullptr, nullptr, {}, nullptr},
    {korva::Detalhe2, nullptr, "Protocolo1", "Protocolo", nullptr, {}, nullptr},
};

// Commands of the parts of the older register still to come, each with the
// name the clerk knows it by and the unit that will do it. A row leaves
// this table when its part connects the button itself.
struct ComandoIndisponivel {
    // Object name the button is looked up by, so it has to match the name on the form or toolbar
    // letter for letter.
    const char* botao;
    // UTF-8 text put between quotes in the refusal message.
    const char* funcao;
};
const ComandoIndisponivel kComandosIndisponiveis[] = {
    // The expense contract and its instalment (ContratoComissaoNotaEntrada, with the titles).
    {"btnContrato", "Contrato de Despesas"},
    {"btnParcela", "Parcela do Contrato"},
    // Money side (TAbaFinanceiroNotaEntrada, TAbaHistoricoBemNotaEntrada,
    // GrupoOrdemCompraNotaEntrada, TGrupoBoletimOcorrencia, ConsultasDistribuicaoNota).
    {"b_add_ordem", "Adiciona Ordem de Compra"},
    {"b_exclui_ordem", "Exclui Ordem de Compra"},
    {"SpeedButton8", "Adiciona Boletim de Ocorrência"},
    {"SpeedButton9", "Exclui Boletim de Ocorrência"},
    {"b_empenho", "Pesquisa de Empenho"},
    {"b_objeto_custo", "Pesquisa de Objeto de Custo"},
    {"SpeedButton3", "Tabela de Rateio"},
    {"b_AdicionaCusto", "Adiciona Distribuição Financeira"},
    {"b_ModificaCusto", "Modifica Distribuição Financeira"},
    {"b_ExcluiCusto", "Exclui Distribuição Financeira"},
    {"b_add_vencimento", "Adiciona Título a Pagar"},
    {"b_modifica_vencimento", "Modifica Título a Pagar"},
    {"b_exclui_vencimento", "Exclui Título a Pagar"},
    {"b_add_historico", "Adiciona Histórico do Bem"},
    {"b_modifica_historico", "Modifica Histórico do Bem"},
    {"b_exclui_historico", "Exclui Histórico do Bem"},
    // Closing, divergences, related documents, attachments, export invoices
    // (TFechamentoNotaEntrada, TBaixaDivergencias, AbaDocumentosRelacionadosNotaEntrada,
    // AbaAnexosNotaEntrada, AbaInvoicesNotaEntrada, TProtocoloPagamento).
    {"b_baixar", "Baixar Divergências"},
    {"b_reabrir", "Reabrir Divergências"},
    {"btnProtocolo", "Protocolo de Pagamento"},
    {"b_add_invoice", "Adiciona Invoice"},
    {"b_exclui_invoice", "Exclui Invoice"},
    {"b_add_documento", "Adiciona Documento Relacionado"},
    {"b_modifica_documento", "Modifica Documento Relacionado"},
    {"b_exclui_documento", "Exclui Documento Relacionado"},
    {"B_AdicionaAnexos", "Adiciona Anexo"},
    {"B_ModificaAnexos", "Modifica Anexo"},
    {"B_ExcluiAnexos", "Exclui Anexo"},
    {"B_AbreAnexo", "Abre Anexo"},
};

// Builds the refusal as text without showing it; the name of the command replaces %1.
QString TextoIndisponivel(const QString& Funcao)
{
    return QStringLiteral("A função \"%1\" ainda não está disponível na tela antiga de Notas Fiscais de Entrada. "
                          "Utilize a tela \"Notas Fiscais de Entrada\".")
        .arg(Funcao);
}

// Shows the message first and then aborts. Control does not come back, which is why a caller such
// as the close button's handler can call its hook on the next line without an else.
[[noreturn]] void RecusaIndisponivel(const QString& Funcao)
{
    MessageDlg(TextoIndisponivel(Funcao), mtInformation, {mbOK});
    platform::Abort();
}

// Areas switched between editable and read-only with the invoice.
const char* const kAreasEdicao[] = {"Panel1",  "TabSheetDados", "Panel7",  "GroupBox2", "DBGrid3", "Panel8",
                                    "DBGrid4", "Panel13",       "DBGrid5", "Panel12",   "DBGrid6", "panelFrete",
                                    "Panel9",  "Panel16",       "Panel6",  "DBGrid8",   "DBGrid2"};
// Further areas switched the same way.
const char* const kAreasEdicaoAbas[] = {"TabSheetConferencia", "TabSheetEquipamento", "TabInvoice", "Panel26"};
// Header areas an imported invoice keeps read-only.
const char* const kPaineisImportada[] = {"panel_propriedade", "Panel25", "Panel19",     "PnlControleTimbrado",
                                         "PnlDados",          "PnlTransporte", "PnlOBjCustoEmpenho", "PnlQuantVol",
                                         "PnlPeso",           "pnlNotaEnergiaEletrica", "PnRecepcao", "PnlContaCorrente"};
// The transport controls shown with the transport tab.
const char* const kControlesTransporte[] = {"Label18", "DBEdit14", "DBEdit15", "DBEdit13", "Label16",  "b_transportadora",
                                            "DBEdit18", "Label20",  "b_modalidade", "DBText18", "DBText19", "DBEdit17"};

// Text of blanks counts as empty, but a zero does not: QVariant(0) turns into "0" and is therefore
// a filled value. Lookups rely on it to tell a cancelled choice from a chosen one, and the date
// rules to tell a missing date.
bool Vazio(const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty(); }

// What the item form asks of the older detail: its header, the item checks
// and warehouse it calls back, the cost totals of the money side.
class DetalheDoItemAntigo : public korva::itens_entrada::DetalheDoItem {
public:
    explicit DetalheDoItemAntigo(TF_Nota_Entrada_Detalhe& detalhe) : detalhe_(detalhe) {}

    // Asks the window at each call instead of keeping the data set, so the adapter can be created
    // in FormCreate before a header is bound.
    platform::db::DataSet& CabecalhoNota() override { return detalhe_.CabecalhoNota(); }
    QVariant CodigoPaisEmpresa() override { return detalhe_.CodigoPaisEmpresa(); }
    // The header discount counts only while its edit is enabled. HabilitaDescontoNota disables
    // that edit, and from then on zero is returned here, whatever DESCONTOS holds. A change to the
    // enabled state of DBEdit8 therefore changes the amount the item form works with, not just the
    // look of the screen.
    platform::Decimal DescontoNotaRateado() override
    {
        auto* edit = detalhe_.Controle("DBEdit8");
        return edit && edit->isEnabled() ? CabecalhoNota().FieldByName("DESCONTOS")->AsDecimal() : platform::Decimal();
    }
    void BeforePostItem(platform::db::DataSet& item) override { detalhe_.BeforePostItemEntrada(item); }
    bool VerificaRateioItem() override { return detalhe_.Verifica_RateioItem(); }
    void ReabreTotaisCusto() override
    {
        // The hook is optional; without it the cost totals are left as they are.
        if (detalhe_.Ganchos.ReabreTotaisCusto)
            detalhe_.Ganchos.ReabreTotaisCusto();
    }
    // Enabling has a second effect besides the colour, because DescontoNotaRateado reads the
    // enabled state of the same edit.
    void HabilitaDescontoNota(bool Habilita) override
    {
        if (auto* edit = detalhe_.Controle("DBEdit8")) {
            edit->setEnabled(Habilita);
            korva::DefineCor(edit, Habilita ? korva::clWhite() : korva::clMenu());
        }
    }
    // Takes a snapshot of the window's switches at the moment of the call. Two bulletin flags go
    // along: solicita_boletim_ocorrencia comes with the purchase mode or the category row, and
    // solicitarBoletimOcorrencia is read from the category table by AplicaGruposCategoria. They
    // are kept in separate members and must not be swapped.
    korva::itens_entrada::SituacaoDetalheItem Situacao() override
    {
        korva::itens_entrada::SituacaoDetalheItem s;
        s.estoque = detalhe_.Estoque;
        s.solicitaBoletimOcorrencia = detalhe_.solicita_boletim_ocorrencia;
        s.exigeBoletimOcorrencia = detalhe_.solicitarBoletimOcorrencia;
        s.informarQtdeAuxMovEstoque = detalhe_.vInformarQtdeAuxMovEstoque;
        LeVinculosDoItem(CabecalhoNota().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(), s);
        return s;
    }
    QString ValidaAlmoxarifado(const QVariant& CodigoAlmoxarifado, const QVariant& CodigoEmpresa,
                               const QVariant& CodigoMaterial) override
    {
        return detalhe_.ValidaAlmoxarifado(CodigoAlmoxarifado, CodigoEmpresa, CodigoMaterial);
    }
    std::optional<int> NotasReferenciadas() override { return detalhe_.NotasReferenciadas(); }

private:
    // Not owned. The window creates this adapter and keeps it as a member, so the reference stays
    // valid as long as the adapter does.
    TF_Nota_Entrada_Detalhe& detalhe_;
};

// The statement must name its parameter :CHAVE and select a value that is not null, such as the
// constant 1, since a row is recognised by the validity of the first value returned.
bool TemLinha(const char* sql, const QVariant& chave) { return korva::sql::Valor(QLatin1String(sql), {{"CHAVE", chave}}).isValid(); }

}  // namespace

// Both limits are inclusive: a screen 780, 800 or 820 wide gives the fixed point (11, 1), while
// 779 or 1024 gives no position and leaves the caller to centre the window. A width of 0, as when
// no screen is known, also gives none.
std::optional<QPoint> PosicaoDetalheNotaEntrada(int LarguraTela)
{
    if (LarguraTela < 780 || LarguraTela > 820)
        return std::nullopt;
    return QPoint(11, 1);
}

// Builds the controls and the statements, but reads no invoice, since no header is bound yet. The
// toolbar comes before the body, and both come before the Liga methods, which attach handlers to
// buttons and edits that must already exist. Handlers that use the header look it up when they
// run, not when they are connected.
TF_Nota_Entrada_Detalhe::TF_Nota_Entrada_Detalhe(QObject* owner)
    : TF_DetailGrid2(owner), ui_(std::make_unique<Ui::TF_Nota_Entrada_Detalhe>())
{
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe"));
    SetCaption(QStringLiteral("Detalhes Nota Entrada"));
    resize(1180, 740);

    korva::MontaAcoes(*this, *this, korva::Detalhe2, ToolBar1, PopupMenu1, kAcoesDetalhe, int(std::size(kAcoesDetalhe)));
    // Wide enough for "&Reabrir Nota" and "Rea&brir Divergências".
    ToolBar1->SetButtonSize(130, ToolBar1->ButtonHeight());
    // The pointers are fetched by the names used in kAcoesDetalhe, so MontaAcoes has to run first
    // and a renamed row must be renamed here too.
    b_conferir_nota = korva::BotaoDaBarra(*ToolBar1, "b_conferir_nota");
    b_baixar = korva::BotaoDaBarra(*ToolBar1, "b_baixar");
    b_reabrir = korva::BotaoDaBarra(*ToolBar1, "b_reabrir");
    btnProtocolo = korva::BotaoDaBarra(*ToolBar1, "btnProtocolo");
    N2 = korva::ItemDoMenu(*PopupMenu1, "N2");
    FecharNota1 = korva::ItemDoMenu(*PopupMenu1, "FecharNota1");
    N3 = korva::ItemDoMenu(*PopupMenu1, "N3");
    BaixarDivergncias1 = korva::ItemDoMenu(*PopupMenu1, "BaixarDivergncias1");
    ReabrirDivergncias1 = korva::ItemDoMenu(*PopupMenu1, "ReabrirDivergncias1");
    N4 = korva::ItemDoMenu(*PopupMenu1, "N4");
    Protocolo1 = korva::ItemDoMenu(*PopupMenu1, "Protocolo1");
    // Both write-off buttons start disabled.
    b_baixar->setEnabled(false);
    b_reabrir->setEnabled(false);

    // Fills ui_; the members and groups below copy pointers out of it, so nothing may use them
    // earlier.
    MontaCorpo(*this, *ui_);
    PageControl1 = ui_->PageControl1;
    PageControl2 = ui_->PageControl2;
    PainelConsultaSefaz = std::make_unique<PainelSefazQt>(
        PainelSefazQt::Controles{ui_->PnConsultaChaveAcesso, ui_->LblResultadoSefaz, ui_->SBResultadoSefazOk,
                                 ui_->SBResultadoSefazErro, ui_->SBConsultaSEFAZ, ui_->SBSinconizaSEFAZ});
    // The timer exists before ConsultaSefaz, which VinculaCabecalho creates, and remains after the
    // destructor has reset it. The test inside keeps a tick in either period from reaching a null
    // object.
    TemporizadorSefaz = std::make_unique<TemporizadorSefazQt>([this] {
        if (ConsultaSefaz)
            ConsultaSefaz->TimerSefazTimer();
    });
    TimerSefaz = &TemporizadorSefaz->Timer();

    // All the lookups run on the shared connection; the statements are set below and the queries
    // are opened later, when their parameters are known.
    for (platform::db::Query* q :
         {&Q_Parametros, &Q_EspecieSerie, &Q_UF, &Q_ModalidadeFrete, &qryTipoLigacao, &qryGrupoTensao})
        q->SetDatabase(&korva::BancoCompartilhado());
    // The outer join keeps the company's row even when it has no finance parameters, in which case
    // the offset switch reads as 0. A missing layout version reads as '3.10', the same fallback
    // the freight modality query uses when no parameter row is found.
    Q_Parametros.SQL().SetText(QStringLiteral(R"SQL(SELECT /*PRG #1754*/ P.SERIE_MATERIA_PRIMA, P.ESPECIE_MATERIA_PRIMA,
       P.CONTROLA_NUMERACAO_NOTA, P.ESPECIE_DEVOLUCAO_SAIDA, P.SERIE_DEVOLUCAO_SAIDA,
       P.FECHAMENTO_FRETE_FATURAMENTO, P.GERA_DESC_TIT_ACORDO_COMERCIAL,
       P.ESPECIE_NFE_ENT_PRODUTOR_RURAL, P.SERIE_NFE_ENT_PRODUTOR_RURAL, P.LIMITE_QUEBRA_PESO,
       NVL(P.VERSAO_XML_NFE, '3.10') VERSAO_XML_NFE,
       NVL(FP.UTILIZA_COMPENSACAO_FINANCEIRA, 0) UTILIZA_COMPENSACAO_FINANCEIRA
  FROM KORVA_VEN.PARAMETROS P
  LEFT JOIN KORVA_FIN.PARAMETROS FP ON FP.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)SQL"));
    Q_EspecieSerie.SQL().SetText(SQLEspecieSerie());
    Q_UF.SQL().SetText(QStringLiteral("SELECT UF, NOME FROM KORVA_MAT.ESTADO ORDER BY UF"));
    Q_ModalidadeFrete.SQL().SetText(SQLModalidadesFrete());
    qryTipoLigacao.SQL().SetText(QStringLiteral("SELECT CODIGO, DESCRICAO FROM KORVA_FIS.V_TIPO_LIGACAO ORDER BY CODIGO"));
    qryGrupoTensao.SQL().SetText(QStringLiteral("SELECT CODIGO, DESCRICAO FROM KORVA_FIS.V_GRUPO_TENSAO ORDER BY CODIGO"));
    const std::tuple<DBLookupComboBox*, platform::db::DataSource*, const char*> listas[] = {
        {ui_->DBLookupComboBox1, &DS_UF, "UF"},
        {ui_->DBLookupComboBox2, &DS_ModalidadeFrete, "CODIGO"},
        {ui_->DBLookupComboBox3, &DS_TipoLigacao, "CODIGO"},
        {ui_->DBLookupComboBox4, &DS_GrupoTensao, "CODIGO"},
    };
    // The state list is the one keyed by UF and shows two columns, code and name; the others store
    // CODIGO and show only the description.
    for (const auto& [combo, lista, chave] : listas) {
        combo->SetListSource(lista);
        combo->SetKeyField(QLatin1String(chave));
        combo->SetListField(std::string_view(chave) == "UF" ? QStringLiteral("UF;NOME") : QStringLiteral("DESCRICAO"));
    }
    // The first text of each pair is what the clerk sees, the second the letter stored in the
    // field.
    ui_->cxDB_RegraFinanceira->SetItems(
        {{QStringLiteral("Reembolso"), QStringLiteral("R")}, {QStringLiteral("Compensação"), QStringLiteral("C")}});
    ui_->cbCampoPesq->addItems({QStringLiteral("Código"), QStringLiteral("Descrição")});
    ui_->cbFormaPagamento->SetItems({QStringLiteral("CONTADO"), QStringLiteral("CREDITO")});
    ui_->cbFormaPagamento->SetStyle(DBComboBox::DropDownList);
    LigaControles();
    LigaCabecalho();
    LigaComandosIndisponiveis();
}

// ItensImpostos holds the two tax windows and a plain pointer to the item form, and Transporte
// holds the freight window. They are reset before LiberaSubdialogos deletes those windows,
// otherwise they would be left with dangling pointers during their own destruction.
TF_Nota_Entrada_Detalhe::~TF_Nota_Entrada_Detalhe()
{
    // The groups let go of the sub-dialogs and the header before they go.
    ItensImpostos.reset();
    ConsultaSefaz.reset();
    ContratoComissao.reset();
    OrdensAnimais.reset();
    Transporte.reset();
    LiberaSubdialogos();
    if (F_Nota_Entrada_Detalhe == this)
        F_Nota_Entrada_Detalhe = nullptr;
}

// --- creation ---------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe::FormCreate()
{
    TF_DetailGrid2::FormCreate();
    // The windows come first: CriaAbasItensImpostos passes on the tax windows and the item form,
    // and CriaGrupos passes on the freight window. In another order the groups would copy pointers
    // that are not set yet.
    CriaSubdialogos();
    CriaAbasItensImpostos();
    CriaGrupos();
    tamanho_form = 0;
    const QScreen* tela = QGuiApplication::primaryScreen();
    const QRect area = tela ? tela->geometry() : QRect();
    // On an 800 pixel wide screen the window goes to (11, 1). On a 1920 by 1080 screen with its
    // origin at zero the centre is (959, 539), and a window of 1180 by 740 lands at (369, 169).
    // With no screen at all the rectangle is invalid and the window is not moved.
    if (const std::optional<QPoint> posicao = PosicaoDetalheNotaEntrada(area.width()))
        move(*posicao);
    else if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));
    codigo_fornecedor_pesquisa_lupa = 0;
}

// The forms are created without an owner, so nobody else frees them; LiberaSubdialogos has to
// delete each window created here. A new window must be added to both methods.
void TF_Nota_Entrada_Detalhe::CriaSubdialogos()
{
    F_Nota_Entrada_Frete = CreateForm<TF_Nota_Entrada_Frete>(nullptr);
    F_Nota_Entrada_Detalhe_Ordem = CreateForm<TF_Nota_Entrada_Detalhe_Ordem>(nullptr);
    // Must exist before the item form, which receives a reference to it. Where the item form is
    // not created its pointer stays null, so its users in this window test it before calling.
    DetalheParaItem = std::make_unique<DetalheDoItemAntigo>(*this);
    // The item form is the items subsystem's: made only where it is installed.
    if (korva::itens_entrada::registro::janelas)
        F_Nota_Entrada_Detalhe_Item = korva::itens_entrada::CriaFormularioItemEntrada(*DetalheParaItem);
    F_Nota_Entrada_Detalhe_Outra_Tributacao = CreateForm<TF_Nota_Entrada_Detalhe_Outra_Tributacao>(nullptr);
    F_Consulta_Divergencia_Detalhe = CreateForm<TF_Consulta_Divergencia_Detalhe>(nullptr);
    F_Nota_Entrada_Detalhe_Custo = CreateForm<TF_Nota_Entrada_Detalhe_Custo>(nullptr);
    F_Nota_Entrada_Detalhe_Historico_Equipamento = CreateForm<TF_Nota_Entrada_Detalhe_Historico_Equipamento>(nullptr);
    F_Nota_Entrada_Detalhe_Tributacao = CreateForm<TF_Nota_Entrada_Detalhe_Tributacao>(nullptr);
    F_Nota_Entrada_Detalhe_Documentos = CreateForm<TF_Nota_Entrada_Detalhe_Documentos>(nullptr);
    F_Nota_Entrada_Detalhe_Anexos = CreateForm<TF_Nota_Entrada_Detalhe_Anexos>(nullptr);
}

// Deleting a null pointer does nothing, so the method also copes with windows that were never
// created. The item form is held by a smart pointer and is reset rather than deleted; its adapter
// is a member and goes only after the destructor's body has finished.
void TF_Nota_Entrada_Detalhe::LiberaSubdialogos()
{
    // In creation order; each clears its global as it goes.
    delete F_Nota_Entrada_Frete;
    delete F_Nota_Entrada_Detalhe_Ordem;
    F_Nota_Entrada_Detalhe_Item.reset();
    delete F_Nota_Entrada_Detalhe_Outra_Tributacao;
    delete F_Consulta_Divergencia_Detalhe;
    delete F_Nota_Entrada_Detalhe_Custo;
    delete F_Nota_Entrada_Detalhe_Historico_Equipamento;
    delete F_Nota_Entrada_Detalhe_Tributacao;
    delete F_Nota_Entrada_Detalhe_Documentos;
    delete F_Nota_Entrada_Detalhe_Anexos;
}

// Menu commands hold no logic of their own: they click the button. Since Qt's click() does nothing
// on a disabled button, disabling the button also stops the menu item, even where the item itself
// still looks enabled.
void TF_Nota_Entrada_Detalhe::LigaControles()
{
    On(b_conferir_nota, &QToolButton::clicked, [this] {
        if (!Ganchos.ConferirNota)
            RecusaIndisponivel(QStringLiteral("Fechar Nota"));
        Ganchos.ConferirNota();
    });
    On(FecharNota1, &QAction::triggered, [this] { b_conferir_nota->click(); });
    On(BaixarDivergncias1, &QAction::triggered, [this] { b_baixar->click(); });
    On(ReabrirDivergncias1, &QAction::triggered, [this] { b_reabrir->click(); });
    On(Protocolo1, &QAction::triggered, [this] { btnProtocolo->click(); });
    // Fires for a page set by code as well as for one the user picks, so a change that must not
    // save or reload anything has to block the signals, as FormShow does.
    On(PageControl1, &QTabWidget::currentChanged, [this](int) { PageControl1Change(); });
    // The titles' and the distribution's menus, bound to their buttons.
    QMenu* titulos = korva::CriaMenuPopup(*this, QStringLiteral("PopupMenu3"));
    Adiciona2 = titulos->addAction(QStringLiteral("Adiciona"));
    Modifica2 = titulos->addAction(QStringLiteral("Modifica"));
    Exclui2 = titulos->addAction(QStringLiteral("Exclui"));
    // With this policy Qt builds the grid's context menu from the actions added to the grid, so
    // the same three actions serve both the named menu and the grid.
    ui_->DBGrid2->setContextMenuPolicy(Qt::ActionsContextMenu);
    ui_->DBGrid2->addActions({Adiciona2, Modifica2, Exclui2});
    On(Adiciona2, &QAction::triggered, [this] { ui_->b_add_vencimento->click(); });
    On(Modifica2, &QAction::triggered, [this] { ui_->b_modifica_vencimento->click(); });
    On(Exclui2, &QAction::triggered, [this] { ui_->b_exclui_vencimento->click(); });
    QMenu* custos = korva::CriaMenuPopup(*this, QStringLiteral("PopupMenu8"));
    MenuItem5 = custos->addAction(QStringLiteral("Exclui"));
    ui_->DBGrid8->setContextMenuPolicy(Qt::ActionsContextMenu);
    ui_->DBGrid8->addAction(MenuItem5);
    On(MenuItem5, &QAction::triggered, [this] { ui_->b_ExcluiCusto->click(); });

    // The edit passes itself as sender, which is what lets AplicaCategoriaNaTela move the focus on
    // to the next field. The lookup passes its button and FormShow passes null, and neither moves
    // the focus.
    ui_->DBEdit28->OnExit = [this] { DBEdit28Exit(ui_->DBEdit28); };
    On(ui_->b_categoria, &QToolButton::clicked, [this] { b_categoriaClick(); });
    // F3 on the category edit presses its lookup when the lookup is enabled.
    OnEvent(ui_->DBEdit28, QEvent::KeyPress, [this](QEvent& evento) {
        if (static_cast<QKeyEvent&>(evento).key() != Qt::Key_F3 || !ui_->b_categoria->isEnabled())
            return false;
        ui_->b_categoria->click();
        return true;
    });
    // Leaving the data panel for a control outside it recomputes the total.
    for (QWidget* campo : ui_->Panel24->findChildren<QWidget*>()) {
        // Labels and other controls that never take the focus need no handler.
        if (campo->focusPolicy() == Qt::NoFocus)
            continue;
        OnEvent(campo, QEvent::FocusOut, [this](QEvent&) {
            // Qt has already switched the focus widget when FocusOut arrives, so this looks at the
            // control being entered. Moving between two edits of the panel does not recompute;
            // having no focus widget at all counts as leaving.
            if (!ui_->Panel24->isAncestorOf(QApplication::focusWidget()))
                Panel24Exit();
            return false;
        });
    }
    ui_->DBEdit3->OnExit = [this] {
        // The format is that of the model the lookup was last opened for. With the lookup closed
        // or without a row the series stays as typed.
        if (Q_EspecieSerie.Active() && !Q_EspecieSerie.IsEmpty())
            FormataSerie(*cabecalho_, Q_EspecieSerie.FieldByName("FORMATO_SERIE")->AsString());
    };
}

// Runs last in the constructor, when toolbar and body both exist. A row whose button is not on the
// window is skipped without notice, so a misspelt name shows up only as a button that does
// nothing.
void TF_Nota_Entrada_Detalhe::LigaComandosIndisponiveis()
{
    for (const ComandoIndisponivel& comando : kComandosIndisponiveis) {
        auto* botao = Controle<QToolButton>(comando.botao);
        if (!botao)
            continue;
        // Converted once and captured by value, because the handler outlives the loop and its
        // reference to the row.
        const QString funcao = QString::fromUtf8(comando.funcao);
        On(botao, &QToolButton::clicked, [funcao] { RecusaIndisponivel(funcao); });
    }
}

// Connects the window to the list's header query, which it neither owns nor opens. Controls are
// found by their "dataField" property, so an edit added to the form is bound just by setting that
// property; a control without it is left alone. Has to run before the window is shown, as Campo
// uses the pointer without a test.
void TF_Nota_Entrada_Detalhe::VinculaCabecalho(platform::db::DataSource& DS_Nota_Entrada,
                                               platform::db::Query& Q_Nota_Entrada, TF_Nota_Entrada& Lista)
{
    cabecalho_ = &Q_Nota_Entrada;
    lista_ = &Lista;
    for (QWidget* controle : findChildren<QWidget*>()) {
        const QString campo = controle->property("dataField").toString();
        if (campo.isEmpty())
            continue;
        if (auto* edit = qobject_cast<DBEdit*>(controle)) {
            edit->SetDataSource(&DS_Nota_Entrada);
            edit->SetDataField(campo);
            // Hands the read-only flag set on the form to the data control's own setting after it
            // has been bound.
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
        } else if (auto* combo = qobject_cast<DBLookupComboBox*>(controle)) {
            combo->SetDataSource(&DS_Nota_Entrada);
            combo->SetDataField(campo);
        } else if (auto* lista = qobject_cast<DBComboBox*>(controle)) {
            lista->SetDataSource(&DS_Nota_Entrada);
            lista->SetDataField(campo);
        }
    }
    // Can only be created here, because it works on the header query. Code that may run earlier
    // tests the pointer first.
    ConsultaSefaz = std::make_unique<ConsultaChaveSefaz>(Q_Nota_Entrada, *PainelConsultaSefaz, *TemporizadorSefaz,
                                                         ErroChaveAcessoSefaz_);
    ConsultaSefaz->TelaAntiga = true;
}

// Undoes the locks PreparaAlteracao leaves behind, since the same window serves one invoice after
// another.
void TF_Nota_Entrada_Detalhe::PreparaNova()
{
    Habilita("DBEdit5", true);
    korva::DefineCor(ui_->DBEdit5, korva::clWhite());
    for (const char* nome : {"b_empresa", "DBDateEdit1", "DBDateEdit2"})
        Habilita(nome, true);
}

// The company and the entry date are locked for a stored invoice. The lookup button is locked
// together with its edit, so that the company cannot be changed through the search either.
void TF_Nota_Entrada_Detalhe::PreparaAlteracao()
{
    Habilita("DBEdit5", false);
    korva::DefineCor(ui_->DBEdit5, korva::clMenu());
    Habilita("b_empresa", false);
    Habilita("DBDateEdit1", false);
}

// --- helpers -------------------------------------------------------------------------------

platform::db::Field* TF_Nota_Entrada_Detalhe::Campo(const char* nome) const { return cabecalho_->FieldByName(nome); }

// An empty situation gives a null character, which equals none of the letters it is compared with;
// a test such as "not 'F'" is therefore true for it.
QChar TF_Nota_Entrada_Detalhe::Situacao() const
{
    const QString s = Campo("SITUACAO")->AsString();
    return s.isEmpty() ? QChar() : s.at(0);
}

// Safe to ask before a header is bound: a null pointer simply means not editing. Insert counts as
// editing, so ask Inserindo where only a new invoice matters.
bool TF_Nota_Entrada_Detalhe::EmEdicao() const
{
    return cabecalho_ && (cabecalho_->State() == DataSetState::Edit || cabecalho_->State() == DataSetState::Insert);
}

bool TF_Nota_Entrada_Detalhe::Inserindo() const { return cabecalho_ && cabecalho_->State() == DataSetState::Insert; }

// An insert stays an insert, because Edit is called only when the header is in neither state. Call
// it before setting a field outside the clerk's own typing.
void TF_Nota_Entrada_Detalhe::PoeEmEdicao()
{
    if (!EmEdicao())
        cabecalho_->Edit();
}

// A name not found on the window is ignored, so tables of names may list controls that a form
// lacks.
void TF_Nota_Entrada_Detalhe::Mostra(const char* nome, bool visivel)
{
    if (auto* w = Controle(nome))
        w->setVisible(visivel);
}

// Tells whether the control itself was hidden, not whether it can be seen now: one on a page that
// is not in front still counts as visible.
bool TF_Nota_Entrada_Detalhe::Visivel(const char* nome) const
{
    const QWidget* w = Controle(nome);
    return w && !w->isHidden();
}

void TF_Nota_Entrada_Detalhe::MostraAba(QTabWidget* abas, const char* nome, bool visivel)
{
    if (auto* pagina = abas->findChild<QWidget*>(QLatin1String(nome)))
        abas->setTabVisible(abas->indexOf(pagina), visivel);
}

// Speaks of the tab, not the page in front. A page that does not exist counts as hidden.
bool TF_Nota_Entrada_Detalhe::AbaVisivel(QTabWidget* abas, const char* nome) const
{
    auto* pagina = abas->findChild<QWidget*>(QLatin1String(nome));
    return pagina && abas->isTabVisible(abas->indexOf(pagina));
}

void TF_Nota_Entrada_Detalhe::Habilita(const char* nome, bool habilitado)
{
    if (auto* w = Controle(nome))
        w->setEnabled(habilitado);
}

bool TF_Nota_Entrada_Detalhe::Ativo(const char* nome) const
{
    const QWidget* w = Controle(nome);
    return w && w->isEnabled();
}

// White marks an edit that takes typing and the menu colour a locked one. Use it instead of
// Habilita where the colour has to follow the state.
void TF_Nota_Entrada_Detalhe::HabilitaEmCor(const char* nome, bool habilitado)
{
    if (auto* w = Controle(nome)) {
        w->setEnabled(habilitado);
        korva::DefineCor(w, habilitado ? korva::clWhite() : korva::clMenu());
    }
}

// Sets the buttons and the grid's menu actions together, so the menu does not offer what the
// buttons refuse.
void TF_Nota_Entrada_Detalhe::HabilitaBotoesTitulos(bool habilitado)
{
    for (const char* nome : {"b_add_vencimento", "b_modifica_vencimento", "b_exclui_vencimento"})
        Habilita(nome, habilitado);
    for (QAction* item : {Adiciona2, Modifica2, Exclui2})
        item->setEnabled(habilitado);
}

// Keeps a second click out while the work runs, which matters because message boxes process
// events. The earlier state is put back, not simply "enabled", and it is put back on an exception
// too; without that an aborted save would leave the button dead.
void TF_Nota_Entrada_Detalhe::ExecutaComBotao(QToolButton* Botao, const std::function<void()>& Trabalho)
{
    const bool antes = Botao->isEnabled();
    Botao->setEnabled(false);
    try {
        Trabalho();
    } catch (...) {
        Botao->setEnabled(antes);
        throw;
    }
    Botao->setEnabled(antes);
}

// Reopens for the company now in the header, so call it again wherever the company may have
// changed since the last opening.
void TF_Nota_Entrada_Detalhe::AbreParametros()
{
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(Campo("CODIGO_EMPRESA")->Value());
    Q_Parametros.Open();
}

// --- show -------------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe::FormShow()
{
    // Held at false until the last lines of the method: while it is false CarregaCliente returns
    // at once, so focus changes during the show do not read the client again.
    V_Carrega_CPF_CNPJ = false;
    setWindowState(windowState() | Qt::WindowMaximized);
    v_credito_icms_ativo_permanente = 0;
    nao_gravou_detalhe = false;
    v_larguracoluna = 193;
    OnCommit = [this](bool Deleting) { OnCommitReclassificacao(Deleting); };
    utiliza_registroc100 = 0;
    vObrigatorioTituloPagar = 0;
    vRealizaApontamentoRetornoNotaRemessa = 0;
    FirstTabField = ui_->DBEdit1;
    vCGCFornecedorold = Campo("CODIGO_FORNECEDOR")->AsString();
    TF_DetailGrid2::FormShow();

    quebraPeso = 0;
    utilizaQuantidadeCaixa = 0;
    vNFE_Produtor_Rural = 0;
    vNF_Frete = 0;
    const bool nova = Inserindo();
    // Remembers for the whole show whether the invoice began as a new one: 0 for new, 1 for
    // existing. The header's state cannot tell later, since a page change may already have stored
    // a new invoice. B_GravaClick and PageControl1Change read it.
    auxT = nova ? 0 : 1;
    if (ConsultaSefaz)
        ConsultaSefaz->AoExibir(nova);
    // Starting values for SaiDoParceiro, which looks for the carrier again only when one of the
    // two codes has changed.
    v_codigo_cliente_old = Campo("CODIGO_CLIENTE")->Value();
    v_codigo_fornecedor_old = Campo("CODIGO_FORNECEDOR")->Value();
    ui_->B_SelecionarTodos->setText(QStringLiteral("Se&leciona \nTudo"));
    ui_->DBLookupComboBox2->SetListFieldIndex(0);
    GERAR_ITEM_ENTRADA = korva::RetornaConfig(QStringLiteral("GERAR_ITEM_ENTRADA")).toInt();

    // Opened early because ExibeCompensados at the end reads the row, and the transport rules take
    // the layout version from it.
    AbreParametros();
    for (platform::db::Query* q : {&qryTipoLigacao, &qryGrupoTensao}) {
        q->Close();
        q->Open();
    }
    HabilitaAbaEnergia();
    OrdensAnimais->Abre();
    Transporte->Abre();
    // The freight modalities the category and the model reopen are this window's.
    ui_->DBLookupComboBox2->SetListSource(&DS_ModalidadeFrete);
    // The items and both tax grids of this invoice, the first line's nature shown.
    ItensImpostos->AoExibir(false);
    if (Ganchos.AbreListas)
        Ganchos.AbreListas();
    // The related documents are typed only on an invoice still open to changes.
    const QChar situacao = Situacao();
    const bool temDocumentos =
        korva::sql::Valor(QStringLiteral("SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS "
                                         "WHERE SEQUENCIAL_NOTA_ENTRADA = :CHAVE LIMIT 1"),
                          {{"CHAVE", Campo("SEQUENCIAL_NOTA_ENTRADA")->Value()}})
            .isValid();
    // Once documents are linked, their type and the manual apportionment may not change under
    // them. Without any, the manual option is offered only for the type "NE".
    if (temDocumentos) {
        Habilita("dbcomboTipo", false);
        Habilita("checkRateioManual", false);
    } else {
        const bool porNotaEntrada = Campo("TIPO_DOCUMENTOS_RELACIONADOS")->AsString() == u"NE";
        Mostra("checkRateioManual", porNotaEntrada);
        Habilita("checkRateioManual", porNotaEntrada);
    }
    korva::HabilitaControles(ui_->tsDocumentosRelacionados, situacao != u'F' && situacao != u'C');
    // A missing hook and a hook without an answer are both treated as "not generated", which
    // leaves the delete command enabled.
    const std::optional<bool> custoGerado = Ganchos.CustoGerado ? Ganchos.CustoGerado() : std::nullopt;
    Habilita("b_ExcluiCusto", !custoGerado.value_or(false));
    MenuItem5->setEnabled(!custoGerado.value_or(false));
    if (!ui_->Edit1->currentText().isEmpty() && cabecalho_->State() == DataSetState::Edit && ui_->Edit1->isEnabled())
        ItensImpostos->Edit1Exit();
    else
        ui_->Label32->clear();
    {
        // Showing the data tab is no page change.
        const QSignalBlocker semTroca(PageControl1);
        PageControl1->setCurrentWidget(ui_->TabSheetDados);
    }
    ExibeConfiguracao();
    ExibeOrigem();

    // Runs the category rules with no sender, so the focus stays put. It comes before the category
    // and currency edits are locked below and before the steps that read the switches it sets.
    DBEdit28Exit(nullptr);
    for (const char* nome : {"DBEdit28", "DBEdit31"})
        HabilitaEmCor(nome, nova);
    Habilita("b_categoria", nova);
    Habilita("b_moeda", nova);
    if (!nova) {
        if (ui_->DBEdit4->isEnabled() && ui_->DBEdit4->isVisibleTo(this))
            ui_->DBEdit4->setFocus(Qt::OtherFocusReason);
        else
            ui_->TabSheetDados->setFocus(Qt::OtherFocusReason);
    }

    ExibeBotoesSituacao();
    // Kept for the number audit in B_GravaClick. A new invoice has no earlier number, so the
    // member is not touched.
    if (cabecalho_->State() == DataSetState::Edit)
        numero_antigo = Campo("NOTA_ENTRADA")->AsFloat();
    ExibeDistribuicao(nova);
    ExibePlanoContas();
    LeCategoriaDaNota();
    // The bulletin buttons need a category that asks for bulletins and a header in Edit; on an
    // insert they stay disabled here.
    const bool bulletins = EmEdicao() && solicita_boletim_ocorrencia == 1;
    Habilita("SpeedButton8", bulletins && cabecalho_->State() == DataSetState::Edit);
    Habilita("SpeedButton9", bulletins && cabecalho_->State() == DataSetState::Edit);
    utiliza_workflow =
        korva::sql::Valor(QStringLiteral("SELECT NVL(MAX(ATIVO), 0) FROM KORVA_GER.GRUPO_WORKFLOW WHERE ID_TABELA_BASE = 1"))
            .toInt();
    Mostra("panel_Solicitante", utiliza_workflow == 1 && obriga_ordem_compra == 0 && contrato_despesa == 0);
    if (AbaVisivel(PageControl2, "tbsTransporte"))
        ExibePlacaVeiculo(Campo("UTILIZA_PLACA")->AsInteger() == 1);
    ExibeComissoes();
    valida_ordem_compra_animais = true;
    if (ui_->DBEdit28->isEnabled())
        ui_->DBEdit28->setFocus(Qt::OtherFocusReason);

    // Old and new start equal, so a recalculation sees a difference only in the amount that is
    // changed afterwards.
    old_despesas_acessorias = new_despesas_acessorias = Campo("DESPESAS_ACESSORIAS")->AsDecimal();
    old_total_produtos = new_total_produtos = Campo("TOTAL_PRODUTOS")->AsDecimal();
    old_descontos = new_descontos = Campo("DESCONTOS")->AsDecimal();
    // The header discount is typed only while no item has one.
    if (F_Nota_Entrada_Detalhe_Item)
        F_Nota_Entrada_Detalhe_Item->ConfigurarCampoDesconto(0, platform::Decimal(), QStringLiteral("N"));
    ExibePais();
    // The freight letter's group shows with the letter the header names.
    Mostra("gbCartaFrete", !Campo("SEQUENCIAL_CARTA_FRETE")->IsNull());

    // Also decides the rural property panel and with it the height of the header, as
    // ExibeDicaFornecedor ends with that check.
    ExibeDicaFornecedor();
    if (Ganchos.verificaWorkflow)
        Ganchos.verificaWorkflow();
    // Must come before ativaDesativaTela: it looks up whether items or titles lock the
    // identification, and ativaDesativaTela applies that answer again after switching whole areas
    // on. In the reverse order the answer of the invoice shown before would be used.
    habilitaDesabilitaCampos();
    ativaDesativaTela(!SituacaoSomenteLeitura(Situacao()));
    exibePageControlInferior();

    Q_EspecieSerie.Close();
    Q_EspecieSerie.ParamByName(QStringLiteral("CODIGO"))->SetValue(Campo("CODIGO_MODELO_DOCUMENTO")->AsString());
    Q_EspecieSerie.Open();
    if (ui_->GRB_RegraFinanceira->isVisibleTo(this))
        ui_->cxDB_RegraFinanceira->setEnabled(!BoletimPedidoVendaCartao(Campo("SEQUENCIAL_NOTA_ENTRADA")->Value()));

    // Taken after the rules have run, so the next exit from model or category compares with what
    // is on the screen now and does not treat the opening itself as a change.
    v_codigo_modelo_documento_old = Campo("CODIGO_MODELO_DOCUMENTO")->AsString();
    v_sequencial_categoria_entrada_old = Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
    // The key's check starts over: "N", the indicators hidden, both buttons off.
    if (ConsultaSefaz)
        ConsultaSefaz->AoExibir(nova);
    HabilitaConsultaSefaz();
    V_Carrega_CPF_CNPJ = true;
    ExibeCompensados();
}

// Step 11: the configuration's switches of the header's fields.
void TF_Nota_Entrada_Detalhe::ExibeConfiguracao()
{
    // DBEdit30 follows the complement setting alone, while Label29 ends up visible only with both
    // settings at 1: the branch without the document number hides it again. The tab order is
    // chained through DBEdit25 only when that edit is shown.
    const bool complemento = korva::RetornaConfig(QStringLiteral("VISUALIZA_NUMERO_COMPLEMENTO")).toInt() == 1;
    Mostra("DBEdit30", complemento);
    Mostra("Label29", complemento);
    const bool documento = korva::RetornaConfig(QStringLiteral("Documento_Nota_Entrada")).toInt() == 1;
    if (documento) {
        Mostra("DBEdit25", true);
        Mostra("Label29", complemento);
        setTabOrder(ui_->DBEdit25, ui_->DBEdit30);
    } else {
        Mostra("DBEdit25", false);
        Mostra("Label29", false);
        setTabOrder(ui_->DBEdit4, ui_->DBEdit30);
    }
    MostraAba(PageControl2, "tbsContabil",
              korva::RetornaConfig(QStringLiteral("Utiliza_Objeto_Custo_Entrada")).toInt() == 1);
}

// Step 12: an invoice of origin 'R' takes no titles, orders or items by hand.
void TF_Nota_Entrada_Detalhe::ExibeOrigem()
{
    // Titles by hand need two things: an origin other than 'R' and no fixed-asset ICMS credit. The
    // titles' grid is enabled in any case, so its rows can still be looked through.
    const bool manual = Campo("ORIGEM")->AsString() != u"R";
    HabilitaBotoesTitulos(manual && v_credito_icms_ativo_permanente == 0);
    for (const char* nome : {"GroupBox1", "Panel24", "b_add_item", "b_exclui_item", "B_SelecionarTodos"})
        Habilita(nome, manual);
    Habilita("DBGrid2", true);
}

// Step 14: the divergence and close buttons by the situation.
void TF_Nota_Entrada_Detalhe::ExibeBotoesSituacao()
{
    // 'V' opens the divergence write-off and 'F' the payment protocol, while 'C' and 'R' rule out
    // closing and reopening. Each button is set along with its menu item.
    const QChar situacao = Situacao();
    b_baixar->setEnabled(situacao == u'V');
    b_reabrir->setEnabled(false);
    BaixarDivergncias1->setEnabled(situacao == u'V');
    ReabrirDivergncias1->setEnabled(false);
    b_conferir_nota->setEnabled(situacao != u'C' && situacao != u'R');
    btnProtocolo->setEnabled(situacao == u'F');
    Protocolo1->setEnabled(situacao == u'F');
}

// Step 15: the cost distribution applies from the cost system's start date.
void TF_Nota_Entrada_Detalhe::ExibeDistribuicao(bool nova)
{
    const QVariant inicio = korva::RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE"));
    const bool comInicio = !Vazio(inicio);
    // A new invoice is judged by the start date's presence alone, as its entry date may still be
    // missing or change. When the distribution applies, the titles' buttons are switched off while
    // their grid stays readable.
    if (nova) {
        Mostra("GrCusto", comInicio);
        if (comInicio) {
            Habilita("DBGrid2", true);
            HabilitaBotoesTitulos(false);
        }
        return;
    }
    const QVariant entrada = Campo("DATA_ENTRADA")->Value();
    // An entry on the start day itself already counts. If either date is missing the group is
    // hidden.
    Mostra("GrCusto", comInicio && !Vazio(entrada) && inicio.toDate() <= entrada.toDate());
}

// Step 16: in the unified chart the commitment is the ledger account itself.
void TF_Nota_Entrada_Detalhe::ExibePlanoContas()
{
    // Column 0 takes the same caption as the label, and columns 3 and 4 disappear in the unified
    // chart. The counts are tested first, so a grid with fewer columns is not indexed out of
    // range. FormShow calls this after the category rules, so the visibility given to Panel9 here
    // is the one that remains.
    plano_contas_unificado = korva::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    const bool unificado = plano_contas_unificado == 1;
    Mostra("Panel9", unificado && !PageControl1->isTabVisible(PageControl1->indexOf(ui_->TabSheetItens)));
    const QString legenda = unificado ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho");
    ui_->L_Empenho->setText(legenda);
    auto& colunas = ui_->DBGrid8->Columns();
    if (colunas.Count() > 0)
        colunas[0]->Title().SetCaption(legenda);
    for (int indice : {3, 4})
        if (indice < colunas.Count())
            colunas[indice]->SetVisible(!unificado);
    if (unificado && cabecalho_->State() == DataSetState::Edit)
        VerificaContaContabil(Campo("CODIGO_EMPENHO")->Value());
}

// Step 17: the category's own switches, after the rules of its exit.
void TF_Nota_Entrada_Detalhe::LeCategoriaDaNota()
{
    const auto c = korva::sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #1754*/ NVL(OBRIGATORIO_ORDEM_COMPRA, 1) OBRIGATORIO_ORDEM_COMPRA,
       NVL(CONTRATO_DESPESA, 0) CONTRATO_DESPESA, VALIDA_COMISSAO, VALIDA_COMISSAO_COMPRA,
       VALIDA_FECHAMENTO_FRETE_COMPRA, SOLICITAR_BOLETIM_OCORRENCIA, EXIGE_ORDEM_ABASTECIMENTO,
       EFD_REGISTROC100, OBRIGATORIO_TITULO_PAGAR, NVL(REALIZAR_APONTAMENTO_RET_REM, 0) REALIZAR_APONTAMENTO_RET_REM
  FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA)SQL"),
                                    {{"CATEGORIA", Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});
    // Turns a missing category row into 0 for the switches. The purchase order is the exception
    // below: without a row it is taken as required, the same value the statement gives to a null
    // column.
    auto inteiro = [&c](const char* nome) { return c->IsEmpty() ? 0 : int(c->FieldByName(nome)->AsInteger()); };
    obriga_ordem_compra = c->IsEmpty() ? 1 : inteiro("OBRIGATORIO_ORDEM_COMPRA");
    contrato_despesa = inteiro("CONTRATO_DESPESA");
    valida_comissao = inteiro("VALIDA_COMISSAO") == 1;
    valida_comissao_compra = inteiro("VALIDA_COMISSAO_COMPRA") == 1;
    valida_fechamento_frete_compra = inteiro("VALIDA_FECHAMENTO_FRETE_COMPRA") == 1;
    solicita_boletim_ocorrencia = inteiro("SOLICITAR_BOLETIM_OCORRENCIA");
    exige_ordem_abastecimento = inteiro("EXIGE_ORDEM_ABASTECIMENTO");
    utiliza_registroc100 = inteiro("EFD_REGISTROC100");
    vObrigatorioTituloPagar = inteiro("OBRIGATORIO_TITULO_PAGAR");
    vRealizaApontamentoRetornoNotaRemessa = inteiro("REALIZAR_APONTAMENTO_RET_REM");
}

// Steps 20 and 24 of the category rules: the commission panels.
void TF_Nota_Entrada_Detalhe::ExibeComissoes()
{
    // The first match wins. A category that checks the agent's commission shows just that panel,
    // even if it also has a purchase or freight closing. When the second panel serves both
    // closings, its caption names the purchase commission first.
    if (valida_comissao) {
        Mostra("PnlContaCorrente", true);
        Mostra("Pnl_FechamentoComissaEntidade", false);
    } else if (valida_comissao_compra || valida_fechamento_frete_compra) {
        Mostra("PnlContaCorrente", false);
        Mostra("Pnl_FechamentoComissaEntidade", true);
        ui_->Lb_ComissaoEntidade->setText(valida_comissao_compra ? QStringLiteral("Fechamento Comissão Compra")
                                                                 : QStringLiteral("Fechamento Frete Compra"));
    } else {
        Mostra("PnlContaCorrente", false);
        Mostra("Pnl_FechamentoComissaEntidade", false);
    }
}

// Step 23: what the company's country changes on the screen.
void TF_Nota_Entrada_Detalhe::ExibePais()
{
    // Without the list window or with its configuration query closed, the other labels are used.
    const bool paraguai = lista_ && lista_->Q_ConfigKorva.Active()
                          && lista_->Q_ConfigKorva.FieldByName("CODIGO_PAIS_EMPRESA")->AsInteger() == 5860;
    Mostra("PnlControleTimbrado", paraguai);
    ui_->GrIcmsIpi->setTitle(paraguai ? QStringLiteral("IVA") : QStringLiteral("ICMS/IPI/PIS/COFINS/ISS"));
    // The items' total column.
    auto& itens = ui_->DBGrid3->Columns();
    if (itens.Count() > 8)
        itens[8]->Title().SetCaption(paraguai ? QStringLiteral("IVA") : QStringLiteral("Valor Total"));
    // A foreign entity's invoice number is typed free.
    if (Campo("TIPO_ENTIDADE")->AsString() == u"E") {
        // Without a mask letters and any length can be entered and shown. CarregaFornecedor sets
        // the mask again when a supplier of another entity type is chosen.
        Campo("NOTA_ENTRADA")->DisplayFormat.clear();
        Campo("NOTA_ENTRADA")->EditMask.clear();
    }
}

// Step 28: the receivables offset against the invoice.
void TF_Nota_Entrada_Detalhe::ExibeCompensados()
{
    // Needs the finance setting at 1 and an invoice that is not a return. For a tab 300 pixels
    // high both groups get 100; without the offset the cost group gets 150 and the other 0.
    const bool compensados = Q_Parametros.Active() && !Q_Parametros.IsEmpty()
                             && Q_Parametros.FieldByName("UTILIZA_COMPENSACAO_FINANCEIRA")->AsInteger() == 1
                             && Campo("DEVOLUCAO")->AsInteger() == 0;
    ui_->GrCompensados->setVisible(compensados);
    const int altura = ui_->TabSheetCusto->height();
    if (compensados) {
        ui_->GrCusto->setFixedHeight(altura / 3);
        ui_->GrCompensados->setFixedHeight(altura / 3);
    } else {
        ui_->GrCompensados->setFixedHeight(0);
        ui_->GrCusto->setFixedHeight(altura / 2);
    }
}

// --- category rules ------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe::b_categoriaClick()
{
    Campo("CODIGO_FUNCIONARIO")->Clear();
    Campo("NOME")->Clear();
    if (!ui_->DBEdit28->isEnabled() || !ui_->DBEdit28->isVisibleTo(this))
        return;
    ui_->DBEdit28->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(SQLPesquisaCategoria());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant escolhida = F_PesquisaGlobal->Open();
    if (Vazio(escolhida))
        return;
    // The header must be editable before the value is set, and the exit is called by hand because
    // a value set by code does not make the edit lose the focus.
    PoeEmEdicao();
    Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetValue(escolhida);
    DBEdit28Exit(ui_->b_categoria);
}

// A null or unknown category converts to 0 and so means no check of the order's emission.
bool TF_Nota_Entrada_Detalhe::validar_emissao_compra() const
{
    if (!cabecalho_)
        return false;
    return korva::RetornaValorCampo("korva_mat.categoria_nota_entrada", "validar_emissao_ordem_compra",
                                    "sequencial_categoria_entrada", {},
                                    Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value())
               .toInt()
           == 1;
}

// Works in two parts. The three flags at the top are read in any state, so browsing an invoice
// sets them too; everything after the state test may write to the header and therefore needs Edit
// or Insert.
void TF_Nota_Entrada_Detalhe::DBEdit28Exit(QObject* Sender)
{
    const auto primeira = korva::sql::Abre(
        QStringLiteral(R"SQL(SELECT NVL(IMPRIME_NOTA_DEVOLUCAO, 0) IMPRIME_NOTA_DEVOLUCAO,
       NVL(NOTA_TRANSFERENCIA_ICMS, 0) NOTA_TRANSFERENCIA_ICMS, NVL(NFE_ESTORNO, 0) NFE_ESTORNO
  FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA)SQL"),
        {{"CATEGORIA", Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});
    // With no category row the three flags keep the values they had.
    if (!primeira->IsEmpty()) {
        v_atualiza_boletim = primeira->FieldByName("IMPRIME_NOTA_DEVOLUCAO")->AsInteger() == 0;
        NFE_transferenciaICMS = int(primeira->FieldByName("NOTA_TRANSFERENCIA_ICMS")->AsInteger());
        NFeEstorno = int(primeira->FieldByName("NFE_ESTORNO")->AsInteger());
    }
    if (!EmEdicao())
        return;
    // Hidden first and shown again by AplicaNumeracao if the category asks for it. If the category
    // is not found that step is skipped and the tab stays hidden.
    MostraAba(PageControl1, "tsDocumentosRelacionados", false);

    ContextoCategoria ctx;
    ctx.nova = Inserindo();
    // Compares with the stored value, not with the last one typed: going from one category to
    // another and back again counts as unchanged.
    ctx.categoriaMudou = Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value() != Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->OldValue();
    ctx.utilizaNfe = lista_ ? lista_->utiliza_nfe : 0;
    ctx.calculoFaturamento = lista_ ? lista_->vCalculoFaturamento : QString();
    ctx.utilizaObjetoCusto = korva::RetornaConfig(QStringLiteral("UTILIZA_OBJETO_CUSTO_ENTRADA")).toInt();
    ctx.telaAntiga = true;
    // Writes the category's defaults into the header and returns what the screen has to show. The
    // result is kept in a member because ExibeRegraFinanceira and the reception group read it
    // after this method has ended.
    Categoria = AplicaRegrasCategoria(*cabecalho_, ctx);
    // The series exit formats by the model the category gave.
    if (Categoria.encontrada && Situacao() != u'F') {
        Q_EspecieSerie.Close();
        Q_EspecieSerie.ParamByName(QStringLiteral("CODIGO"))->SetValue(Campo("CODIGO_MODELO_DOCUMENTO")->AsString());
        Q_EspecieSerie.Open();
    }
    AplicaCategoriaNaTela(Sender);
}

void TF_Nota_Entrada_Detalhe::AplicaCategoriaNaTela(QObject* Sender)
{
    const ExibicaoCategoria& e = Categoria;
    vInformarQtdeAuxMovEstoque = e.informarQtdeAuxMovEstoque;
    // A category without a row changes nothing of steps 6 to 22.
    if (e.encontrada)
        AplicaGruposCategoria();
    // A null answer leaves the purchase order switch at its current value, as only a stated value
    // replaces it.
    if (e.obrigaOrdemCompra.isValid() && !e.obrigaOrdemCompra.isNull())
        obriga_ordem_compra = e.obrigaOrdemCompra.toInt();
    utiliza_workflow =
        korva::sql::Valor(QStringLiteral("SELECT NVL(MAX(ATIVO), 0) FROM KORVA_GER.GRUPO_WORKFLOW WHERE ID_TABELA_BASE = 1"))
            .toInt();
    Mostra("panel_Solicitante", utiliza_workflow == 1 && obriga_ordem_compra == 0 && contrato_despesa == 0);
    ExibeComissoes();
    const bool boletins = solicita_boletim_ocorrencia == 1;
    Habilita("SpeedButton8", boletins);
    Habilita("SpeedButton9", boletins);
    // A model 55 invoice is an "NFe", whatever species a default gave it.
    if (Inserindo() && Campo("CODIGO_MODELO_DOCUMENTO")->AsString() == u"55")
        Campo("ESPECIE")->SetAsString(QStringLiteral("NFe"));
    // Focus goes to the first edit in the list that is both enabled and visible, so a locked or
    // hidden field is passed over. Nothing happens if none qualifies.
    if (Sender == ui_->DBEdit28) {
        for (QWidget* campo : std::initializer_list<QWidget*>{ui_->DBEdit4, ui_->DBEdit25, ui_->DBEdit30, ui_->dbNFOrigem,
                                                              ui_->dbSerieOrigem, ui_->DBEdtCNPJPessoa})
            if (campo->isEnabled() && campo->isVisibleTo(this)) {
                campo->setFocus(Qt::OtherFocusReason);
                break;
            }
    }
    HabilitaAbaEnergia();
    exibePageControlInferior();
    // Has to run before the category is remembered on the next line. ConfiguraTransporteModelo
    // compares the header with the remembered category; with the lines swapped it would see no
    // change and would not write the new category's freight defaults.
    ConfiguraTransporteModelo();
    v_sequencial_categoria_entrada_old = Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
    HabilitaConsultaSefaz();
}

// Steps 6 to 22 of the category rules, for a category that was found.
void TF_Nota_Entrada_Detalhe::AplicaGruposCategoria()
{
    const ExibicaoCategoria& e = Categoria;
    vNFE_Produtor_Rural = e.nfeProdutorRural;
    utiliza_registroc100 = e.registroC100;
    vObrigatorioTituloPagar = e.obrigatorioTituloPagar;
    vRealizaApontamentoRetornoNotaRemessa = e.apontamentoRetornoRemessa;
    utilizaQuantidadeCaixa = e.quantidadeCaixa;
    valida_comissao = e.validaComissao;
    valida_comissao_compra = e.validaComissaoCompra;
    valida_fechamento_frete_compra = e.validaFechamentoFreteCompra;
    vNF_Frete = e.nfFrete;
    solicitarBoletimOcorrencia = korva::RetornaValorCampo("korva_mat.categoria_nota_entrada",
                                                          "solicitar_boletim_ocorrencia", "sequencial_categoria_entrada",
                                                          {}, Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value())
                                     .toInt();
    // For a new invoice the model given by the category becomes the one remembered, so leaving the
    // model edit untouched afterwards is no change of model.
    if (Inserindo())
        v_codigo_modelo_documento_old = Campo("CODIGO_MODELO_DOCUMENTO")->AsString();
    ExibeChaveAcesso();
    // Stored in a member because ativaDesativaTela and ExibeOrigem later ask it again before
    // enabling the titles' buttons.
    v_credito_icms_ativo_permanente = e.creditoIcmsAtivoPermanente;

    // Fixed-asset ICMS credit: the five values at 0 and locked, no titles by hand.
    for (const char* valor : {"DBEdit7", "DBEdit8", "DBEdit9", "DBEdit29", "DBEdit10"})
        HabilitaEmCor(valor, !e.valoresTravados);
    HabilitaBotoesTitulos(v_credito_icms_ativo_permanente == 0);
    Habilita("DBGrid2", true);

    Mostra("PnRecepcao", e.recepcaoProduto);
    Estoque = e.estoque;
    MostraAba(PageControl1, "TabSheetFrete", false);
    Mostra("Panel9", e.ufDestino);
    Mostra("Label63", e.ufDestino);
    Mostra("DBLookupComboBox1", e.ufDestino);
    // Closed in any case and opened only when the destination state is asked for, so the list is
    // not loaded for categories that do not use it.
    Q_UF.Close();
    if (e.ufDestino)
        Q_UF.Open();
    MostraAba(PageControl1, "TabSheetImpostos", e.abaImpostos);
    if (e.abaImpostos) {
        Mostra("GrIcmsIpi", e.grupoIcms);
        Mostra("GrOutrosImpostos", e.grupoOutrosImpostos);
    }
    MostraAba(PageControl1, "TabSheetEquipamento", e.abaHistoricoBem);
    MostraAba(PageControl1, "TabInvoice", e.abaInvoices);
    // Sets the bulletin, fuel and contract switches as well as the visible group, so later checks
    // follow the mode the category chose.
    AplicaModoCompra(e);
    MostraAba(PageControl2, "tbsContabil", e.abaContabil);
    AplicaTransporte(e);
    // Rebinds the party edits to the client or supplier columns; the party methods then follow
    // parceiroCliente_.
    HabilitaFornecedorOuCliente(e.devolucao ? 1 : 0);
    for (const char* origem : {"LblNFOrigem", "dbNFOrigem", "b_NF_Origem", "LblSerieComplemento", "dbSerieOrigem"})
        Mostra(origem, e.origem);
    AplicaNumeracao(e);
    AplicaRecepcaoFisica(e.recepcaoMaterial);
    v_nf_importacao_cat108 = e.nfImportacaoCat108;
}

// Step 14: which group of the data tab's lower area the purchase mode shows.
void TF_Nota_Entrada_Detalhe::AplicaModoCompra(const ExibicaoCategoria& e)
{
    Mostra("GroupBox6", e.boletimOcorrencia);
    // Needs a bulletin category and an entry date that passes the start setting. The same test is
    // repeated by ExibeRegraFinanceira when the date changes, so keep the two alike.
    Mostra("GRB_RegraFinanceira",
           e.boletimOcorrencia
               && RegraFinanceiraVisivel(korva::RetornaConfig(QStringLiteral("INICIO_NOVA_DEV_FINANCEIRA")),
                                         Campo("DATA_ENTRADA")->Value()));
    Mostra("gbOrdemAbastecimento", e.ordemAbastecimento);
    Mostra("GroupBox1", e.ordemCompra);
    // A group another category showed does not stay on this invoice.
    Mostra("grbContratoDespesas", e.contratoDespesas);
    Mostra("groupOrdemCompraAnimais", e.ordemCompraAnimais);
    // The freight letter's group is only ever hidden here; FormShow shows it later according to
    // the header's own freight letter.
    if (e.contratoDespesas)
        Mostra("gbCartaFrete", false);
    solicita_boletim_ocorrencia = e.solicitaBoletimOcorrencia;
    exige_ordem_abastecimento = e.exigeOrdemAbastecimento;
    // The bulletin and fuel modes leave the contract switch as it was.
    if (e.contratoDespesas)
        contrato_despesa = 1;
    else if (e.ordemCompra || e.ordemCompraAnimais)
        contrato_despesa = 0;
}

// Steps 16 and 17: the transport tab and its fields.
void TF_Nota_Entrada_Detalhe::AplicaTransporte(const ExibicaoCategoria& e)
{
    // There are three outcomes: with the tab, its controls and modality list are prepared; without
    // the tab but with a freight invoice, the transport panel shows with just the remaining
    // controls; otherwise nothing more is done. The plate mask is set only with the tab and is
    // removed without it.
    MostraAba(PageControl2, "tbsTransporte", e.abaTransporte);
    Campo("PLACA_VEICULO")->EditMask = e.abaTransporte ? QString::fromLatin1(kMascaraPlaca) : QString();
    if (e.abaTransporte) {
        if (e.volumes)
            Mostra("PnlQuantVol", true);
        // The parameters may still be closed when a category is applied, and the layout version is
        // read from them just below.
        if (!Q_Parametros.Active())
            AbreParametros();
        // Closed before the parameter is set, as the list depends on the layout version and has to
        // be fetched again. Without a parameter row version 3.10 is used.
        Q_ModalidadeFrete.Close();
        Q_ModalidadeFrete.ParamByName(QStringLiteral("VERSAO_XML_NFE"))
            ->SetValue(Q_Parametros.IsEmpty() ? QStringLiteral("3.10") : Q_Parametros.FieldByName("VERSAO_XML_NFE")->AsString());
        Q_ModalidadeFrete.Open();
        for (const char* nome : kControlesTransporte)
            Mostra(nome, true);
        return;
    }
    Mostra("PnlQuantVol", false);
    if (e.nfFrete != 1)
        return;
    // The carrier is still needed for a freight invoice, so the panel stays visible while the
    // controls listed in kControlesTransporte are hidden.
    Mostra("PnlTransporte", true);
    Q_ModalidadeFrete.Close();
    Q_ModalidadeFrete.ParamByName(QStringLiteral("VERSAO_XML_NFE"))->SetValue(VersaoXmlNfe(Campo("CODIGO_EMPRESA")->Value()));
    Q_ModalidadeFrete.Open();
    for (const char* nome : kControlesTransporte)
        Mostra(nome, false);
}

// Step 21: own numbering (NF-e issued by the company) locks the identification.
void TF_Nota_Entrada_Detalhe::AplicaNumeracao(const ExibicaoCategoria& e)
{
    // With the company's own numbering the species, series and number edits are not typed, and the
    // parameters are reopened for the header's company. In FormShow the identification lock runs
    // later and sets these edits again.
    for (const char* nome : {"DBEdit2", "DBEdit3", "DBEdit4", "DBEdit25", "DBEdit30"})
        Habilita(nome, !e.numeracaoPropria);
    if (e.numeracaoPropria)
        AbreParametros();
    MostraAba(PageControl1, "tsDocumentosRelacionados", e.abaDocumentosRelacionados);
}

// Step 22: the physical-reception group of the conference tab.
void TF_Nota_Entrada_Detalhe::AplicaRecepcaoFisica(bool recepcaoMaterial)
{
    Mostra("grpRecepcaoFisica", Categoria.recepcaoFisica);
    if (!Categoria.recepcaoFisica)
        return;
    auto& colunas = ui_->cxGridRecepcaoFisica->Columns();
    // Columns are recognised by the start of their field name, so a new quantity or weight column
    // follows the rule without a change here. For material, columns starting with QTDE or DIF_QTDE
    // are hidden and those starting with PESO or DIF_PESO are titled "Quantidade"; otherwise the
    // quantities show and the weights read "Kg".
    for (int i = 0; i < colunas.Count(); ++i) {
        GridColumn* coluna = colunas[i];
        const QString nome = coluna->FieldName();
        if (nome.startsWith(QLatin1String("QTDE")) || nome.startsWith(QLatin1String("DIF_QTDE")))
            coluna->SetVisible(!recepcaoMaterial);
        else if (nome.startsWith(QLatin1String("PESO")) || nome.startsWith(QLatin1String("DIF_PESO")))
            coluna->Title().SetCaption(recepcaoMaterial ? QStringLiteral("Quantidade") : QStringLiteral("Kg"));
    }
}

// --- screen state --------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe::ativaDesativaTela(bool status)
{
    // Works from the general to the particular: whole areas are switched first, then single
    // controls are corrected by locks, situation, generated lines and import. Because the area
    // switch touches everything inside, a rule for one control must come after it or it is lost.
    const QChar situacao = Situacao();
    const EstadoTela e = CalculaEstadoTela(situacao, false, Campo("IMPORTADA")->AsInteger() == 1, true);
    // The caption doubles as state: NotaFechada compares it with "&Reabrir Nota", so the wording
    // and the ampersand have to stay the same in both places.
    b_conferir_nota->setText(status ? QStringLiteral("&Fechar Nota") : QStringLiteral("&Reabrir Nota"));
    FecharNota1->setText(status ? QStringLiteral("Fechar Nota") : QStringLiteral("Reabrir Nota"));
    for (const char* area : kAreasEdicao)
        korva::HabilitaControles(Controle(area), status);
    if (status) {
        // What the invoice's items, titles and stored state locked stays locked:
        // the identification, and a lookup beside a locked code edit.
        AplicaTravaIdentificacao();
        for (const auto& [edit, lupa] : {std::pair{"DBEdit28", "b_categoria"}, std::pair{"DBEdit31", "b_moeda"},
                                         std::pair{"DBEdit5", "b_empresa"}})
            Habilita(lupa, Ativo(edit));
    }
    for (const char* nome : {"cbCampoPesq", "b_del_tributacao", "Edit1"})
        Habilita(nome, status);
    if (status && v_credito_icms_ativo_permanente == 1)
        HabilitaBotoesTitulos(false);
    for (const char* area : kAreasEdicaoAbas)
        korva::HabilitaControles(Controle(area), status);
    if (situacao != u'F') {
        // Unless the invoice is closed, the related documents can be typed only if the category
        // allows manual entry; an invoice without a category does not allow it. This overrides the
        // switch FormShow made from the situation.
        const bool manual = !Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->IsNull()
                            && korva::RetornaValorCampo("korva_mat.Categoria_Nota_Entrada", "PERMITIR_DIGITACAO_MANUAL",
                                                        "Sequencial_Categoria_Entrada", {},
                                                        Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value())
                                       .toString()
                                   == u"1";
        korva::HabilitaControles(ui_->tsDocumentosRelacionados, manual);
    }
    ui_->Panel1->setEnabled(status);
    korva::HabilitaControles(ui_->Panel22, status);
    // On a read-only invoice the modify buttons stay enabled, so that a line can still be opened
    // and looked at. Titles are again subject to the fixed-asset credit.
    if (!status) {
        Habilita("b_modifica_item", true);
        Habilita("b_ModificaCusto", true);
        Habilita("b_modifica_vencimento", v_credito_icms_ativo_permanente == 0);
        Modifica2->setEnabled(v_credito_icms_ativo_permanente == 0);
    }
    b_baixar->setEnabled(e.baixarDivergencias);
    b_reabrir->setEnabled(false);
    BaixarDivergncias1->setEnabled(e.baixarDivergencias);
    ReabrirDivergncias1->setEnabled(false);
    btnProtocolo->setEnabled(e.protocolo);
    Protocolo1->setEnabled(e.protocolo);
    for (const char* nome : {"edtContrato", "btnContrato", "edtParcela", "btnParcela", "edtDataVencimento"})
        Habilita(nome, e.contrato);
    // A generated other-tax line is neither changed nor deleted by hand.
    if (ItensImpostos && ItensImpostos->Q_Outra_Tributacao.Active() && !ItensImpostos->Q_Outra_Tributacao.IsEmpty()) {
        // Comes after the areas have been switched on, because that would have enabled both
        // buttons for a generated line too.
        const bool automatica = ItensImpostos->Q_Outra_Tributacao.FieldByName("ORIGEM")->AsString() == u"A";
        Habilita("b_modifica_tributacao", !automatica);
        if (automatica)
            Habilita("b_del_tributacao", false);
    }
    // Import wins over the other two branches: its header panels are locked, and neither items nor
    // purchase orders are added. While it is neither closed, cancelled nor denied DBEdit27 is
    // still given back to the clerk.
    if (e.paineisImportadaSomenteLeitura) {
        for (const char* painel : kPaineisImportada)
            korva::HabilitaControles(Controle(painel), false);
        Habilita("b_add_item", false);
        if (situacao != u'C' && situacao != u'F' && situacao != u'R') {
            ui_->DBEdit27->setEnabled(true);
            ui_->DBEdit27->SetReadOnly(false);
        }
        Habilita("b_add_ordem", false);
        Habilita("groupOrdemCompraAnimais", true);
    } else if (e.adicionaOrdem) {
        Habilita("b_add_ordem", true);
    } else if (status) {
        // An open invoice of another situation adds no purchase order.
        Habilita("b_add_ordem", false);
    }
    // Follows the group's final state, after the import branch may have enabled it again.
    const bool animais = ui_->groupOrdemCompraAnimais->isEnabled();
    Habilita("btnAdicionaOc", animais);
    Habilita("btnExcluiOc", animais);
    if (ui_->GRB_RegraFinanceira->isVisibleTo(this))
        ui_->cxDB_RegraFinanceira->setEnabled(!BoletimPedidoVendaCartao(Campo("SEQUENCIAL_NOTA_ENTRADA")->Value()));
}

void TF_Nota_Entrada_Detalhe::habilitaDesabilitaCampos()
{
    // One row from any of the three tables is enough, hence UNION ALL with a limit of 1. The
    // answer is stored, not just applied, as ativaDesativaTela and DataSobBoletim need it again
    // without another query.
    const QVariant chave = Campo("SEQUENCIAL_NOTA_ENTRADA")->Value();
    // Its items or titles (its own and the instalments of contracts and
    // advances it took) tie the invoice's identification.
    identificacaoTravada_ = korva::sql::Valor(QStringLiteral(R"SQL(SELECT 1 FROM KORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :CHAVE
UNION ALL SELECT 1 FROM KORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :CHAVE
UNION ALL SELECT 1 FROM KORVA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :CHAVE
LIMIT 1)SQL"),
                                              {{"CHAVE", chave}})
                                .isValid();
    AplicaTravaIdentificacao();
}

void TF_Nota_Entrada_Detalhe::AplicaTravaIdentificacao()
{
    // Dates are also set read-only, in addition to being disabled, so that a later enable alone
    // does not open them. When nothing is locked the number edit still depends on the category
    // edit: on an existing invoice, where the category is locked, the number is too.
    const bool travada = identificacaoTravada_;
    for (const char* nome : {"DBEdit4", "DBEdit25", "DBEdit30", "DBEdit1", "DBEdtCNPJPessoa", "DBEdit31", "DBEdit2",
                             "DBEdit3", "DBDateEdit1", "DBDateEdit2"})
        Habilita(nome, !travada);
    ui_->DBDateEdit1->SetReadOnly(travada);
    ui_->DBDateEdit2->SetReadOnly(travada);
    if (!travada)
        Habilita("DBEdit4", ui_->DBEdit28->isEnabled());
}

void TF_Nota_Entrada_Detalhe::exibePageControlInferior()
{
    // Hides the whole lower control when its last tab is hidden, so call it after showing or
    // hiding a tab there.
    bool alguma = false;
    for (int i = 0; i < PageControl2->count(); ++i)
        alguma = alguma || PageControl2->isTabVisible(i);
    PageControl2->setVisible(alguma);
}

// While editing, the rule may write to the energy fields; while browsing the model is only tested,
// as the fields cannot be written then.
void TF_Nota_Entrada_Detalhe::HabilitaAbaEnergia()
{
    // Another model sets the energy fields to 0; one never filled stays empty.
    MostraAba(PageControl2, "tbsEnergia",
              EmEdicao() ? AplicaModeloEnergia(*cabecalho_)
                         : ModeloDeEnergia(Campo("CODIGO_MODELO_DOCUMENTO")->AsString()));
}

void TF_Nota_Entrada_Detalhe::HabilitaConsultaSefaz()
{
    // Model 55, the company's check on, the key typed and a new invoice.
    if (ConsultaSefaz)
        ConsultaSefaz->HabilitaConsultaSefaz(ui_->DBEdit_ChaveAcessoNFe->isEnabled());
}

void TF_Nota_Entrada_Detalhe::ExibePlacaVeiculo(bool Value)
{
    for (const char* nome : {"Label18", "DBEdit14", "DBEdit15"})
        Mostra(nome, Value);
}

void TF_Nota_Entrada_Detalhe::ConfiguraTransporteModelo()
{
    // Two questions are kept apart here: whether the category fixes a value, which locks the
    // control, and whether category or model has just changed, which writes the value. Reopening
    // an invoice thus shows locked fields without overwriting what is stored in them.
    if (!AbaVisivel(PageControl2, "tbsTransporte"))
        return;
    // Takes the flag as "locked", the opposite of Habilita's, and sets label, panel and colour
    // together.
    auto trava = [this](const char* rotulo, const char* painel, const char* campo, bool travado) {
        Habilita(rotulo, !travado);
        Habilita(painel, !travado);
        if (auto* w = Controle(campo))
            korva::DefineCor(w, travado ? korva::clMenu() : korva::clWhite());
    };
    auto libera = [&] {
        trava("Label17", "Pn_ModalidadeFrete", "DBLookupComboBox2", false);
        trava("Label20", "Pn_ModalidadeTransporte", "DBEdit17", false);
    };
    // For a model without transport both fields are released, so locks from the previous model do
    // not stay behind.
    if (!ModeloDeTransporte(Campo("CODIGO_MODELO_DOCUMENTO")->AsString())) {
        libera();
        return;
    }
    if (!EmEdicao())
        return;
    const auto padrao = korva::sql::Abre(QStringLiteral(R"SQL(SELECT C.TIPO_FRETE, C.ID_MODALIDADE_TRANSPORTE,
       M.CODIGO_MODALIDADE_TRANSPORTE, M.DESCRICAO
  FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA C
  LEFT JOIN KORVA_MAT.MODALIDADE_TRANSPORTE M ON M.ID_MODALIDADE_TRANSPORTE = C.ID_MODALIDADE_TRANSPORTE
 WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA
   AND (C.TIPO_FRETE IS NOT NULL OR C.ID_MODALIDADE_TRANSPORTE IS NOT NULL))SQL"),
                                         {{"CATEGORIA", Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});
    // The statement returns a row only if the category defines at least one of the two defaults;
    // without one both fields are free.
    if (padrao->IsEmpty()) {
        libera();
        return;
    }
    // What the user typed stays while neither the category nor the model changed.
    const bool mudou = Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value() != v_sequencial_categoria_entrada_old
                       || Campo("CODIGO_MODELO_DOCUMENTO")->AsString() != v_codigo_modelo_documento_old;
    const QVariant tipoFrete = padrao->FieldByName("TIPO_FRETE")->Value();
    if (!Vazio(tipoFrete)) {
        trava("Label17", "Pn_ModalidadeFrete", "DBLookupComboBox2", true);
        // The list has to be open for the combo to show a description for the stored code.
        if (!Q_ModalidadeFrete.Active()) {
            Q_ModalidadeFrete.ParamByName(QStringLiteral("VERSAO_XML_NFE"))
                ->SetValue(Q_Parametros.Active() && !Q_Parametros.IsEmpty()
                               ? Q_Parametros.FieldByName("VERSAO_XML_NFE")->AsString()
                               : QStringLiteral("3.10"));
            Q_ModalidadeFrete.Open();
        }
        if (mudou)
            Campo("TIPO_FRETE")->SetValue(tipoFrete);
    } else {
        trava("Label17", "Pn_ModalidadeFrete", "DBLookupComboBox2", false);
    }
    const QVariant modalidade = padrao->FieldByName("ID_MODALIDADE_TRANSPORTE")->Value();
    if (Vazio(modalidade)) {
        trava("Label20", "Pn_ModalidadeTransporte", "DBEdit17", false);
        return;
    }
    // Locked even when nothing changed; the return below then leaves the stored modality as it is.
    trava("Label20", "Pn_ModalidadeTransporte", "DBEdit17", true);
    if (!mudou)
        return;
    Campo("CODIGO_MODALIDADE_TRANSPORTE")->SetValue(padrao->FieldByName("CODIGO_MODALIDADE_TRANSPORTE")->Value());
    // The modality is stored by its key; its exit brings the rest.
    Campo("ID_MODALIDADE_TRANSPORTE")->SetValue(modalidade);
    Campo("DESCRICAO_MODALIDADE_TRANSP")->SetValue(padrao->FieldByName("DESCRICAO")->Value());
    // Called by hand because the values were set by code, and it must follow them, as it works
    // from the modality now in the header.
    Transporte->DBEdit17Exit();
}

void TF_Nota_Entrada_Detalhe::ExibePropriedadeRural(bool Value)
{
    // The letterhead panel needs the same extra height, so the header stays tall while either is
    // shown. The property is cleared only when the header is low and can be edited; browsing never
    // changes it.
    const bool alto = Value || ui_->PnlControleTimbrado->isVisibleTo(this);
    ui_->Panel1->setFixedHeight(alto ? kAlturaPainelCabecalhoAlto : kAlturaPainelCabecalho);
    if (!alto && EmEdicao()) {
        Campo("ID_PROPRIEDADE_RURAL")->Clear();
        Campo("DESC_PROPRIEDADE_RURAL")->Clear();
    }
    Mostra("panel_propriedade", Value);
    // An imported invoice shows its property but does not let it be changed.
    const bool editavel = Value && Campo("IMPORTADA")->AsInteger() == 0;
    Habilita("DBEdit32", editavel);
    Habilita("b_propriedade", editavel);
}

void TF_Nota_Entrada_Detalhe::ExibeChaveAcesso()
{
    // The key is typed only for an electronic model on an invoice the company does not print
    // itself; a model that is not found converts to 0 and locks the edit.
    const QVariant eletronico =
        korva::RetornaValorCampo("korva_fis.modelo_documento_efd", "eletronico", "id_modelo_documento_efd", {},
                                 Campo("ID_MODELO_DOCUMENTO_EFD")->Value());
    HabilitaEmCor("DBEdit_ChaveAcessoNFe", Campo("IMPRIME_NOTA")->AsInteger() == 0 && eletronico.toInt() == 1);
}

// --- save, new, close ------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe::Panel24Exit()
{
    if (EmEdicao())
        Valor_Total();
}

void TF_Nota_Entrada_Detalhe::OnCommitReclassificacao(bool Deleting)
{
    // Attached to OnCommit in FormShow, so audit and webhook follow the save and not a mere
    // attempt. A deletion writes no number audit, but it does send the webhook.
    if (!Deleting && auditaNumero_)
        GravaAuditoriaNumero(qint64(numero_antigo), Campo("NOTA_ENTRADA")->Value());
    Webhook.EnviaWebhookReclassificacao(Deleting, Campo("SEQUENCIAL_NOTA_ENTRADA")->Value());
}

void TF_Nota_Entrada_Detalhe::GravaComAuditoria(bool AuditaNumero)
{
    // The flag is how the choice reaches OnCommitReclassificacao, which runs inside the save. It
    // is cleared on failure as well; otherwise a later save from another place, such as a page
    // change, would write an audit nobody asked for.
    auditaNumero_ = AuditaNumero;
    try {
        Grava();
    } catch (...) {
        auditaNumero_ = false;
        throw;
    }
    auditaNumero_ = false;
}

void TF_Nota_Entrada_Detalhe::ConfereAntesDeGravar()
{
    // Nothing to check once the divergences were written off, or while the close button is
    // disabled, as for a cancelled or denied invoice.
    if (!Campo("DATA_BAIXA_DIVERGENCIA")->IsNull() || !b_conferir_nota->isEnabled())
        return;
    // Until the closing is on this screen the invoice is saved as it stands.
    if (!Ganchos.ConferirNota) {
        MessageDlg(QStringLiteral("A conferência da nota (\"Fechar Nota\") ainda não está disponível na tela antiga de "
                                  "Notas Fiscais de Entrada: a nota será gravada sem ser conferida."),
                   mtInformation, {mbOK});
        return;
    }
    // Goes through the button so that the same handler serves both ways. It may change the
    // situation, so callers that depend on it read it again afterwards.
    b_conferir_nota->click();
}

void TF_Nota_Entrada_Detalhe::B_GravaClick()
{
    ExecutaComBotao(B_Grava, [this] {
        bool audita = false;
        // A closed, cancelled or denied invoice skips every check and is never audited, but it
        // still goes through the save and closes the window.
        if (!SituacaoSomenteLeitura(Situacao())) {
            const bool semOrdem = !korva::sql::Valor(QStringLiteral("SELECT 1 FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE "
                                                                    "WHERE SEQUENCIAL_NOTA_ENTRADA = :CHAVE"),
                                                     {{"CHAVE", Campo("SEQUENCIAL_NOTA_ENTRADA")->Value()}})
                                       .isValid();
            // The requester is demanded only when its panel and the purchase order group are
            // visible and no delivered order is linked; an order already linked makes it
            // unnecessary. The page is changed first, since an edit on a hidden page cannot take
            // the focus.
            if (ui_->GroupBox1->isVisibleTo(this) && ui_->panel_Solicitante->isVisibleTo(this) && semOrdem
                && Campo("CODIGO_FUNCIONARIO")->IsNull()) {
                PageControl1->setCurrentIndex(0);
                ui_->DBEdit11->setFocus();
                MessageDlg(QStringLiteral("Informe o solicitante da ordem de compra!"), mtError, {mbOK});
                platform::Abort();
            }
            // Moves the focus so the edit being typed in runs its exit handler and its value
            // reaches the header before the check and the save.
            if (ui_->DBEdit1->isEnabled())
                ui_->DBEdit1->setFocus();
            ConfereAntesDeGravar();
            // An invoice created in this show writes no number audit.
            audita = auxT == 1 && Campo("NOTA_ENTRADA")->AsFloat() != numero_antigo;
        }
        // An abort in the checks above skips both this and Close, so the window stays open with
        // what was typed.
        GravaComAuditoria(audita);
    });
    Close();
}

void TF_Nota_Entrada_Detalhe::B_NovoClick()
{
    if (!SituacaoSomenteLeitura(Situacao())) {
        Habilita("DBEdit1", true);
        Habilita("DBEdtCNPJPessoa", true);
        if (ui_->DBEdit1->isEnabled())
            ui_->DBEdit1->setFocus();
        ui_->Edit1->setCurrentIndex(-1);
        ui_->Edit1->setEditText(QString());
        ConfereAntesDeGravar();
        // The check may have left the invoice with divergences. It is then put back in edit and
        // the command stops, so the clerk stays on it instead of moving to a blank one.
        if (Situacao() == u'D') {
            PoeEmEdicao();
            platform::Abort();
        }
    }
    // The new invoice needs an editable screen even if the one being left was read-only.
    ativaDesativaTela(true);
    ExecutaComBotao(B_Novo, [this] { GravaComAuditoria(false); });
    Novo();
    // Runs the show again for the new record, which resets the switches, remembered values and
    // locks of the previous invoice.
    if (OnShow)
        OnShow();
    korva::DefineCor(ui_->DBEdit5, korva::clWhite());
}

void TF_Nota_Entrada_Detalhe::FormClose(CloseAction& action)
{
    // Asks only when the export invoices tab is shown and a total was worked out. Any answer but
    // yes sets caNone, which keeps the window open.
    if (cabecalho_ && PageControl1->isTabVisible(PageControl1->indexOf(ui_->TabInvoice)) && valor_total_invoice.isValid()
        && platform::Decimal::Parse(valor_total_invoice.toString()) != Campo("VALOR_TOTAL")->AsDecimal()
        && MessageDlg(QStringLiteral("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! "
                                     "Deseja continuar?"),
                      mtConfirmation, mbYesNo)
               != mrYes) {
        action = caNone;
        return;
    }
    // Not asked when the list runs for the approval of titles. Staying puts the header back in
    // edit, so the divergences can be worked on.
    if (cabecalho_ && lista_ && !lista_->v_AprovacaoTituloPagar && Situacao() == u'D'
        && MessageDlg(QStringLiteral("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"),
                      mtConfirmation, mbYesNo)
               != mrYes) {
        action = caNone;
        PoeEmEdicao();
        return;
    }
    TF_DetailGrid2::FormClose(action);
    // The base may refuse the close as well; only after that is the timer stopped and the data let
    // go.
    if (action == caNone || !cabecalho_)
        return;
    TemporizadorSefaz->Para();
    ItensImpostos->Q_Item_Entrada.Close();
    // The list shows the stored rows again, on the invoice just edited.
    const QVariant chave = Campo("SEQUENCIAL_NOTA_ENTRADA")->Value();
    if (EmEdicao())
        cabecalho_->Cancel();
    cabecalho_->Close();
    cabecalho_->Open();
    if (!Vazio(chave))
        cabecalho_->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave);
}

// --- groups and controls of the header ------------------------------------------------

void TF_Nota_Entrada_Detalhe::CriaGrupos()
{
    // The header is passed as a function, not a reference, because the groups are created in
    // FormCreate and must follow whatever header is bound when they need it. The remembered codes
    // are passed as functions for the same reason: they change while the window is open.
    auto cabecalho = [this]() -> platform::db::Query& { return *cabecalho_; };
    TransporteNotaEntrada::Detalhe transporte{
        cabecalho, [this] { GravaCabecalho(); }, [this] { return AbaVisivel(PageControl2, "tbsTransporte"); },
        [this] { return std::pair{v_codigo_cliente_old, v_codigo_fornecedor_old}; },
        [this] { return std::pair{v_codigo_modelo_documento_old, v_sequencial_categoria_entrada_old}; },
        F_Nota_Entrada_Frete,
        // Another entry date is told beside the freight invoice's emission date.
        [this] { return Campo("DATA_EMISSAO")->Value(); },
        // The carrier of a CT-e is the one whose entity id is the party's code.
        true};
    Transporte = std::make_unique<TransporteNotaEntrada>(
        *this, std::move(transporte),
        TransporteNotaEntrada::Controles{ui_->B_Adiciona_Nota, ui_->B_Exclui_Nota, ui_->DBGrid6,
                                         ui_->DBEdit17, ui_->b_modalidade, ui_->DBEdit13,
                                         ui_->b_transportadora, ui_->DBLookupComboBox2, ui_->Label18,
                                         ui_->DBEdit14, ui_->DBEdit15, ui_->DBEdit19,
                                         ui_->btnCidadeOrigem, ui_->DBEdit22, ui_->btnCidadeDestino,
                                         ui_->PnlTransporte, ui_->Panel4, ui_->gbCartaFrete,
                                         ui_->DBGrid_CartaFrete});
    // Receives the address of valida_ordem_compra_animais, so both sides share one flag; FormShow
    // sets it to true for each invoice.
    OrdensAnimais = std::make_unique<GrupoOrdensAnimaisAbastecimento>(
        GrupoOrdensAnimaisAbastecimento::Detalhe{cabecalho, [this] { GravaCabecalho(); }, &valida_ordem_compra_animais},
        GrupoOrdensAnimaisAbastecimento::Controles{ui_->btnAdicionaOc, ui_->btnExcluiOc, ui_->grdOrdCompAnimais,
                                                   ui_->btnAdicionaOrdemAbastecimento,
                                                   ui_->btnExcluiOrdemAbastecimento, ui_->gridOrdemAbastecimento});
    // The closings and the currency; the expense contract comes with the titles.
    ContratoComissao = std::make_unique<ContratoComissaoNotaEntrada>(
        ContratoComissaoNotaEntrada::Detalhe{
            cabecalho,
            [this] {
                // Built anew at each request, so the group sees the switches of the category
                // chosen last.
                return ContratoComissaoNotaEntrada::Categoria{contrato_despesa, valida_comissao, valida_comissao_compra,
                                                              valida_fechamento_frete_compra};
            },
            [this] { DBEdit31Exit(); }},
        ContratoComissaoNotaEntrada::Controles{nullptr, nullptr, nullptr, nullptr, nullptr, ui_->DBContaCorrente,
                                               ui_->SbtContaCorrente, ui_->DBE_ComissaoEntidade,
                                               ui_->b_comissaoentidade, ui_->DBEdit31, ui_->b_moeda, ui_->DBEdit1});
}

void TF_Nota_Entrada_Detalhe::LigaCabecalho()
{
    // The party.
    ui_->DBEdit1->OnEnter = [this] { DBEdit1Enter(); };
    // Both party edits share the enter and change handlers, but their exits differ: each tells
    // SaiDoParceiro which of the two was typed.
    ui_->DBEdtCNPJPessoa->OnEnter = ui_->DBEdit1->OnEnter;
    ui_->DBEdit1->OnExit = [this] { DBEdit1Exit(); };
    ui_->DBEdtCNPJPessoa->OnExit = [this] { DBEdtCNPJPessoaExit(); };
    ui_->DBEdit1->OnChange = [this] { DBEdit1Change(); };
    ui_->DBEdtCNPJPessoa->OnChange = ui_->DBEdit1->OnChange;
    On(ui_->b_fornecedor, &QToolButton::clicked, [this] { b_fornecedorClick(); });
    // The hints "Código" and "CNPJ" stand in front of the empty party edits:
    // entering one hands the typing to its edit.
    const std::pair<QLineEdit*, DBEdit*> dicas[] = {{ui_->edtCodTransparente, ui_->DBEdit1},
                                                    {ui_->edtCNPJTransparente, ui_->DBEdtCNPJPessoa}};
    for (const auto& [dica, edit] : dicas) {
        // The init captures copy the two pointers, so the handler holds nothing that belongs to
        // the loop.
        OnEvent(dica, QEvent::FocusIn, [dica = dica, edit = edit](QEvent&) {
            // The edit is made visible before it is given the focus, as a hidden widget cannot
            // hold it. Raising it puts it above the hint.
            dica->setVisible(false);
            edit->setVisible(true);
            edit->raise();
            if (edit->isEnabled() && edit->focusPolicy() != Qt::NoFocus)
                edit->setFocus(Qt::OtherFocusReason);
            return false;
        });
        OnEvent(dica, QEvent::FocusOut, [this](QEvent&) {
            // The hint loses the focus because the edit has just taken it, and then nothing should
            // change; the hints come back only if neither edit has it.
            if (!ui_->DBEdit1->hasFocus() && !ui_->DBEdtCNPJPessoa->hasFocus())
                ExibeDicaFornecedor();
            return false;
        });
    }
    On(ui_->b_NF_Origem, &QToolButton::clicked, [this] { b_NF_OrigemClick(); });
    On(ui_->b_propriedade, &QToolButton::clicked, [this] { b_propriedadeClick(); });
    ui_->DBEdit32->OnExit = [this] { korva::nota_entrada::VerificaPropriedadeRural(*cabecalho_); };

    // Document, requester, dates and values.
    ui_->DBEdit5->OnExit = [this] { DBEdit5Exit(); };
    On(ui_->b_empresa, &QToolButton::clicked, [this] { b_empresaClick(); });
    ui_->DBEdtModeloDocumento->OnExit = [this] { DBEdtModeloDocumentoExit(); };
    On(ui_->B_ModeloDocumento, &QToolButton::clicked, [this] { B_ModeloDocumentoClick(); });
    ui_->DBEdit31->OnExit = [this] { DBEdit31Exit(); };
    ui_->DBEdit11->OnExit = [this] { DBEdit11Exit(); };
    On(ui_->b_solicitante, &QToolButton::clicked, [this] { b_solicitanteClick(); });
    ui_->DBDateEdit1->OnEnter = [this] { DBDateEdit1Enter(); };
    ui_->DBDateEdit2->OnEnter = [this] { DBDateEdit2Enter(); };
    ui_->DBDateEdit1->OnExit = [this] { DBDateEdit1Exit(); };
    // Picking a day from the calendar need not leave the edit, so closing the calendar runs the
    // same check.
    ui_->DBDateEdit1->OnCloseUp = [this] { DBDateEdit1Exit(); };
    ui_->DBEdit7->OnEnter = [this] { DBEdit7Enter(); };
    ui_->DBEdit7->OnExit = [this] { DBEdit7Exit(); };
    ui_->DBEdit8->OnExit = [this] { DBEdit8Exit(); };
    ui_->DBEdit9->OnEnter = [this] { DBEdit9Enter(); };
    ui_->DBEdit9->OnExit = [this] { DBEdit9Exit(); };
    for (DBEdit* valor : {ui_->DBEdit6, ui_->DBEdit27, ui_->DBEdit26, ui_->DBEdit29})
        valor->OnExit = [this] {
            if (EmEdicao())
                Valor_Total();
        };
    ui_->DBEdit10->OnEnter = [this] {
        if (EmEdicao())
            Valor_Total();
    };

    // Letterhead and reception.
    ui_->DBETimbrado->OnExit = [this] { DBETimbradoExit(); };
    On(ui_->SpeedButton7, &QToolButton::clicked, [this] { SpeedButton7Click(); });
    ui_->DBEdit16->OnExit = [this] { DBEdit16Exit(); };

    // The access key at the tax authority.
    ui_->SBConsultaSEFAZ->setToolTip(QStringLiteral("Consultar situação da Nota na SEFAZ."));
    ui_->SBSinconizaSEFAZ->setToolTip(QStringLiteral("Sincronizar com SEFAZ."));
    On(ui_->SBConsultaSEFAZ, &QToolButton::clicked, [this] {
        if (ConsultaSefaz)
            ConsultaSefaz->SBConsultaSEFAZClick();
    });
    On(ui_->SBSinconizaSEFAZ, &QToolButton::clicked, [this] {
        if (ConsultaSefaz)
            ConsultaSefaz->SBSinconizaSEFAZClick();
    });
    ui_->DBEdit_ChaveAcessoNFe->OnExit = [this] {
        if (ConsultaSefaz)
            ConsultaSefaz->SaiDaChave(ui_->DBEdit_ChaveAcessoNFe->isEnabled());
    };

    // F3 in a code edit clicks its lookup while the lookup is enabled.
    const std::pair<QWidget*, QToolButton*> lupas[] = {
        {ui_->DBEdit1, ui_->b_fornecedor},    {ui_->DBEdtCNPJPessoa, ui_->b_fornecedor},
        {ui_->DBEdit5, ui_->b_empresa},       {ui_->DBEdit31, ui_->b_moeda},
        {ui_->dbNFOrigem, ui_->b_NF_Origem},  {ui_->DBEdtModeloDocumento, ui_->B_ModeloDocumento},
        {ui_->DBEdit16, ui_->SpeedButton7},   {ui_->DBEdit32, ui_->b_propriedade},
        {ui_->DBEdit11, ui_->b_solicitante},
    };
    for (const auto& [campo, botao] : lupas)
        LigaF3(campo, botao);
}

void TF_Nota_Entrada_Detalhe::GravaCabecalho()
{
    // Edit mode is entered so that there is something to save and entered again afterwards, since
    // the callers go on working on the header. Use it where rows that depend on the invoice are
    // about to be written.
    PoeEmEdicao();
    Grava();
    PoeEmEdicao();
}

// Common end of the lookups: a cancelled search changes nothing, while a choice is stored and then
// put through the field's exit, so a picked value meets the same checks as a typed one.
void TF_Nota_Entrada_Detalhe::AplicaEscolha(const QVariant& Escolha, const char* Coluna,
                                            const std::function<void()>& Saida)
{
    if (Vazio(Escolha))
        return;
    PoeEmEdicao();
    Campo(Coluna)->SetValue(Escolha);
    Saida();
}

// --- header party ---------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe::DBEdit1Enter()
{
    // Remembered on entry so that the exit can tell an unchanged code from a new one.
    vCGCFornecedorold = Campo("CODIGO_FORNECEDOR")->AsString();
    ExibeDicaFornecedor();
}

void TF_Nota_Entrada_Detalhe::DBEdit1Exit() { SaiDoParceiro(false); }

void TF_Nota_Entrada_Detalhe::DBEdtCNPJPessoaExit() { SaiDoParceiro(true); }

void TF_Nota_Entrada_Detalhe::SaiDoParceiro(bool PeloCNPJ)
{
    try {
        if (EmEdicao()) {
            // Code and CNPJ describe the same party, so one typed blank takes the other with it.
            // Example: leaving the code empty on a supplier invoice clears CGC_FORNECEDOR; the
            // lookup then cannot bring the old supplier back from it.
            const char* codigo = parceiroCliente_ ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR";
            const char* cnpj = parceiroCliente_ ? "CGC_CLIENTE" : "CGC_FORNECEDOR";
            // An edit left empty empties the other one too.
            if (Campo(PeloCNPJ ? cnpj : codigo)->AsString().isEmpty())
                Campo(PeloCNPJ ? codigo : cnpj)->Clear();
            if (parceiroCliente_)
                CarregaCliente(PeloCNPJ);
            else
                CarregaFornecedor(PeloCNPJ);
            // Goods from a rural property take the state of the property's city.
            if (!Campo("ID_PROPRIEDADE_RURAL")->IsNull()) {
                // The outer joins return a row even if the property has no postal code or city on
                // file; the state is then null and the header's state is cleared. Only a property
                // that is not found leaves it alone.
                const auto propriedade = korva::sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #6753*/ CI.UF
  FROM KORVA_VEN.V_PROPRIEDADE_RURAL PR
  LEFT JOIN KORVA_FIN.CEP C ON C.CEP = PR.CEP
  LEFT JOIN KORVA_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE
 WHERE PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL)SQL"),
                                                          {{"ID_PROPRIEDADE_RURAL", Campo("ID_PROPRIEDADE_RURAL")->Value()}});
                if (!propriedade->IsEmpty()) {
                    const QVariant uf = propriedade->FieldByName("UF")->Value();
                    if (Vazio(uf))
                        Campo("UF_CLIENTE_FORNECEDOR")->Clear();
                    else
                        Campo("UF_CLIENTE_FORNECEDOR")->SetValue(uf);
                }
            }
            // Compared before the two members are updated below; updated first, the codes would
            // always look unchanged.
            if (Campo("CODIGO_CLIENTE")->Value() != v_codigo_cliente_old
                || Campo("CODIGO_FORNECEDOR")->Value() != v_codigo_fornecedor_old)
                BuscaTransportadoraCTe();
            v_codigo_cliente_old = Campo("CODIGO_CLIENTE")->Value();
            v_codigo_fornecedor_old = Campo("CODIGO_FORNECEDOR")->Value();
        }
    } catch (...) {
        // After a refused party the remembered code and the hints have to match the header again,
        // as they do on the normal path, before the error goes on.
        vCGCFornecedorold = Campo("CODIGO_FORNECEDOR")->AsString();
        ExibeDicaFornecedor();
        throw;
    }
    vCGCFornecedorold = Campo("CODIGO_FORNECEDOR")->AsString();
    ExibeDicaFornecedor();
}

void TF_Nota_Entrada_Detalhe::CarregaFornecedor(bool PeloCNPJ)
{
    // The search window is passed in as a function and is used only if the lookup has to ask the
    // clerk to choose.
    TParceiroNotaEntrada parceiro(*cabecalho_, [](const QString& sql, const ValoresParametros& valores) {
        return F_PesquisaGlobal5->Open(sql, valores, 1, 2, 3, pgWordSearch, {});
    });
    parceiro.MantemCNPJSemEscolha = true;
    // An unchanged, filled code reads nothing again.
    const FornecedorEncontrado achado = parceiro.BuscaFornecedor(vCGCFornecedorold, PeloCNPJ);
    // Nothing found leaves masks and property panel as they are.
    if (!achado.encontrou)
        return;
    ExibePropriedadeRural(achado.possuiPropriedadeRural);
    const bool brasileiro = !Vazio(achado.codigoPais) && achado.codigoPais.toLongLong() == 55;
    Campo("PLACA_VEICULO")->EditMask = brasileiro ? QString::fromLatin1(kMascaraPlaca) : QString();
    platform::db::Field* numero = Campo("NOTA_ENTRADA");
    // Number mask and format are removed and the method ends here, so the configured mask below is
    // not put back.
    if (achado.tipoEntidade == u"E") {
        numero->DisplayFormat.clear();
        numero->EditMask.clear();
        return;
    }
    // Without the list or its parameter row the mask is empty, which means free typing.
    const QString mascara = lista_ && lista_->Q_NotaEntradaParametro.Active() && !lista_->Q_NotaEntradaParametro.IsEmpty()
                                ? lista_->Q_NotaEntradaParametro.FieldByName("MASCARA_NUMERO_DOCUMENTO")->AsString()
                                : QString();
    numero->DisplayFormat = mascara;
    numero->EditMask = mascara;
}

void TF_Nota_Entrada_Detalhe::CarregaCliente(bool PeloCNPJ)
{
    // A client is read again at every exit, once the window is shown.
    if (!V_Carrega_CPF_CNPJ)
        return;
    TParceiroNotaEntrada parceiro(*cabecalho_, {});
    parceiro.BuscaCliente(PeloCNPJ);
    VerificaPropriedadeCliente();
}

void TF_Nota_Entrada_Detalhe::DBEdit1Change()
{
    // Only a code the clerk types clears the closings.
    if (!ui_->DBEdit1->hasFocus() || !EmEdicao())
        return;
    // The commission link belongs to the party that was there before, so typing another code drops
    // it. Which of the two links is dropped follows the category's closing mode.
    if (valida_comissao && !Campo("ID_CONTA_CORRENTE_AGENTE")->IsNull())
        Campo("ID_CONTA_CORRENTE_AGENTE")->Clear();
    if ((valida_comissao_compra || valida_fechamento_frete_compra) && !Campo("ID_CONTA_CORRENTE_ENTIDADE")->IsNull())
        Campo("ID_CONTA_CORRENTE_ENTIDADE")->Clear();
}

void TF_Nota_Entrada_Detalhe::b_fornecedorClick()
{
    if (!ui_->DBEdit1->isEnabled() || !ui_->DBEdit1->isVisibleTo(this))
        return;
    ui_->DBEdit1->setFocus();
    // Has to follow setFocus: entering the edit stores the current code there. Replacing it with
    // "0" makes the chosen party differ from the remembered one, so it is read again even if the
    // same code is picked.
    vCGCFornecedorold = QStringLiteral("0");
    // Taken before the search, to compare with the new code once the choice has been stored.
    const QString anterior = ui_->DBEdit1->text().trimmed();
    const QVariant escolhido = F_PesquisaGlobal5->Open(SQLPesquisaParceiro(parceiroCliente_), 2, 1, 1, pgWordSearch, {});
    if (Vazio(escolhido))
        return;
    codigo_fornecedor_pesquisa_lupa = escolhido.toDouble();
    const char* coluna = parceiroCliente_ ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR";
    // A party that vanished meanwhile is none.
    const QVariant codigo = parceiroCliente_
                                ? korva::RetornaValorCampo("korva_fin.cliente", "codigo_cliente", "codigo_cliente", {}, escolhido)
                                : korva::RetornaValorCampo("korva_mat.fornecedor", "codigo_fornecedor", "codigo_fornecedor",
                                                           {}, escolhido);
    PoeEmEdicao();
    if (Vazio(codigo))
        Campo(coluna)->Clear();
    else
        Campo(coluna)->SetValue(codigo);
    // The origin invoice of a complement belongs to the party shown before.
    if (ui_->dbNFOrigem->isVisibleTo(this) && !anterior.isEmpty() && anterior != Campo(coluna)->AsString()) {
        // Only a warning: the origin invoice's number and series are cleared and the new party is
        // kept.
        MessageDlg(QStringLiteral("A Nota Fiscal de origem informada não pertence a esse fornecedor!"), mtWarning, {mbYes});
        Campo("NOTA_COMPLEMENTO")->Clear();
        Campo("SERIE_COMPLEMENTO")->Clear();
    }
    DBEdit1Exit();
}

void TF_Nota_Entrada_Detalhe::b_NF_OrigemClick()
{
    ui_->dbNFOrigem->setFocus();
    // The same flag picks the search, the column used as filter and the column written below, so
    // all three refer to the same kind of party.
    const char* coluna = parceiroCliente_ ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR";
    const QVariant chave = F_PesquisaGlobal5->Open(SQLPesquisaNFOrigem(parceiroCliente_),
                                                   {{QStringLiteral("CODIGO_EMPRESA"), Campo("CODIGO_EMPRESA")->Value()},
                                                    {QStringLiteral("PARCEIRO"), Campo(coluna)->Value()}},
                                                   5, 1, 1, pgWordSearch, {});
    if (Vazio(chave))
        return;
    const NFOrigemEscolhida origem = LeNFOrigem(chave, parceiroCliente_);
    PoeEmEdicao();
    Campo("NOTA_COMPLEMENTO")->SetValue(origem.nota);
    Campo("SERIE_COMPLEMENTO")->SetValue(origem.serie);
    // The party follows the origin invoice.
    if (Vazio(origem.parceiro))
        Campo(coluna)->Clear();
    else
        Campo(coluna)->SetValue(origem.parceiro);
    // The party may have changed along with the origin invoice, so its exit rules are run.
    DBEdit1Exit();
}

void TF_Nota_Entrada_Detalhe::b_propriedadeClick()
{
    ui_->DBEdit32->setFocus();
    const QVariant parceiro = Campo(parceiroCliente_ ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR")->Value();
    const QVariant escolhida = F_PesquisaGlobal5->Open(SQLPesquisaPropriedadeRural(parceiroCliente_),
                                                       {{QStringLiteral("PARCEIRO"), parceiro}}, 1, 4, 1, pgWordSearch, {});
    AplicaEscolha(escolhida, "ID_PROPRIEDADE_RURAL", [this] { korva::nota_entrada::VerificaPropriedadeRural(*cabecalho_); });
}

void TF_Nota_Entrada_Detalhe::ExibeDicaFornecedor()
{
    if (!cabecalho_ || !cabecalho_->Active())
        return;
    // The hints replace the edits only when code and CNPJ are both empty and neither edit has the
    // focus; otherwise the clerk would lose the edit while typing. Exactly one pair is visible at
    // any time.
    const bool vazios = Campo(parceiroCliente_ ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR")->AsString().isEmpty()
                        && Campo(parceiroCliente_ ? "CGC_CLIENTE" : "CGC_FORNECEDOR")->AsString().isEmpty()
                        && !ui_->DBEdit1->hasFocus() && !ui_->DBEdtCNPJPessoa->hasFocus();
    ui_->edtCodTransparente->setVisible(vazios);
    ui_->edtCNPJTransparente->setVisible(vazios);
    ui_->DBEdit1->setVisible(!vazios);
    ui_->DBEdtCNPJPessoa->setVisible(!vazios);
    // Part of every hint refresh, so the property panel follows the party without a call of its
    // own.
    VerificaPropriedadeRural();
}

void TF_Nota_Entrada_Detalhe::VerificaPropriedadeRural()
{
    if (parceiroCliente_)
        VerificaPropriedadeCliente();
    else
        ExibePropriedadeRural(ParceiroPossuiPropriedadeRural(Campo("CODIGO_FORNECEDOR")->Value(), false));
}

void TF_Nota_Entrada_Detalhe::VerificaPropriedadeCliente()
{
    ExibePropriedadeRural(ParceiroPossuiPropriedadeRural(Campo("CODIGO_CLIENTE")->Value(), true));
}

void TF_Nota_Entrada_Detalhe::BuscaTransportadoraCTe()
{
    if (Transporte)
        Transporte->BuscaTransportadoraCTe();
}

// --- header document, transport and values ---------------------------------------------

void TF_Nota_Entrada_Detalhe::RevalidaChave()
{
    // Forgets the earlier result and the key it belonged to. With the remembered key emptied, the
    // key in the header no longer equals it when SaiDaChave runs. Used when the company or the
    // model changes although the key does not.
    ErroChaveAcessoSefaz_ = QStringLiteral("N");
    if (!ConsultaSefaz)
        return;
    ConsultaSefaz->v_ChaveAcessoNfe.clear();
    ConsultaSefaz->SaiDaChave(ui_->DBEdit_ChaveAcessoNFe->isEnabled());
}

void TF_Nota_Entrada_Detalhe::DBEdit5Exit()
{
    if (!EmEdicao())
        return;
    try {
        // A refused company sends the focus back to the edit and lets the error through, so
        // neither the query buttons nor the key check go on with it.
        AplicaEmpresa(*cabecalho_);
    } catch (...) {
        ui_->DBEdit5->setFocus();
        throw;
    }
    HabilitaConsultaSefaz();
    // Another company's key is checked again.
    if (!Campo("CHAVE_ACESSO_NFE")->AsString().trimmed().isEmpty())
        RevalidaChave();
}

void TF_Nota_Entrada_Detalhe::b_empresaClick()
{
    ui_->DBEdit5->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(QStringLiteral(R"SQL(SELECT /*PRG #1754*/ CODIGO_EMPRESA "Código Empresa", RAZAO_SOCIAL "Razão Social"
  FROM KORVA_FIS.EMPRESA
 WHERE KORVA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1)SQL"));
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    AplicaEscolha(F_PesquisaGlobal->Open(), "CODIGO_EMPRESA", [this] { DBEdit5Exit(); });
}

void TF_Nota_Entrada_Detalhe::DBEdtModeloDocumentoExit()
{
    const QString modelo = Campo("CODIGO_MODELO_DOCUMENTO")->AsString();
    if (EmEdicao()) {
        ResultadoModelo r;
        try {
            // Receives the model remembered from before, which is how it can tell whether the
            // model changed.
            r = AplicaModeloDocumento(*cabecalho_, v_codigo_modelo_documento_old, NFeEstorno);
        } catch (...) {
            PageControl1->setCurrentWidget(ui_->TabSheetDados);
            ui_->DBEdtModeloDocumento->setFocus();
            // Rethrown after page and focus are set, so the clerk lands on the model whichever
            // page was open.
            throw;
        }
        if (r.encontrado) {
            HabilitaAbaEnergia();
            // Only another model shows or hides the transport tab.
            if (r.mudou) {
                MostraAba(PageControl2, "tbsTransporte", r.transporte);
                if (r.transporte)
                    ConfiguraTransporteModelo();
                exibePageControlInferior();
            }
            BuscaTransportadoraCTe();
            // Updated last, because ConfiguraTransporteModelo above compares the header's model
            // with it to decide whether to write the freight defaults.
            v_codigo_modelo_documento_old = modelo;
        }
    }
    // Another model may take a key or not: it is checked again.
    ExibeChaveAcesso();
    HabilitaConsultaSefaz();
    if (ui_->PnConsultaChaveAcesso->isVisibleTo(this) && !Campo("CHAVE_ACESSO_NFE")->AsString().trimmed().isEmpty())
        RevalidaChave();
    // The key error applies to model 55 alone, so another model must not carry it along.
    if (modelo != u"55")
        ErroChaveAcessoSefaz_ = QStringLiteral("N");
}

void TF_Nota_Entrada_Detalhe::B_ModeloDocumentoClick()
{
    ui_->DBEdtModeloDocumento->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(QStringLiteral(R"SQL(SELECT /*PRG #1498*/ CODIGO "Código", DESCRICAO "Descrição"
  FROM KORVA_FIS.MODELO_DOCUMENTO_EFD
 WHERE DESCRICAO LIKE :WordSearch)SQL"));
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    // A choice is passed on as text, and an empty one as an invalid value, which AplicaEscolha
    // ignores.
    AplicaEscolha(Vazio(escolhido) ? QVariant() : QVariant(escolhido.toString()), "CODIGO_MODELO_DOCUMENTO",
                  [this] { DBEdtModeloDocumentoExit(); });
}

void TF_Nota_Entrada_Detalhe::DBEdit31Exit()
{
    if (EmEdicao())
        AplicaMoeda(*cabecalho_);
}

void TF_Nota_Entrada_Detalhe::DBEdit11Exit()
{
    if (!EmEdicao())
        return;
    try {
        // Only an abort sends the focus back to the requester; any other exception passes through
        // untouched.
        AplicaSolicitante(*cabecalho_);
    } catch (const platform::EAbort&) {
        ui_->DBEdit11->setFocus();
        throw;
    }
}

void TF_Nota_Entrada_Detalhe::b_solicitanteClick()
{
    ui_->DBEdit11->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(SQLPesquisaSolicitante());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    AplicaEscolha(F_PesquisaGlobal->Open(), "CODIGO_FUNCIONARIO", [this] { DBEdit11Exit(); });
}

void TF_Nota_Entrada_Detalhe::DataSobBoletim(const char* Edit, const QString& Nome)
{
    if (solicitarBoletimOcorrencia != 1)
        return;
    auto* data = Controle<DBDateEdit>(Edit);
    // Locked when a bulletin is linked and the company prints the invoice; with either missing the
    // date is free unless the identification is locked. The message is shown for the bulletin
    // alone, not for the identification lock.
    const bool trava = NotaPossuiBoletins(Campo("SEQUENCIAL_NOTA_ENTRADA")->Value()) && Campo("IMPRIME_NOTA")->AsInteger() == 1;
    // What the items or titles locked stays locked.
    data->SetReadOnly(trava || identificacaoTravada_);
    if (trava)
        MessageDlg(QStringLiteral("Não é possível alterar a \"") + Nome
                       + QStringLiteral("\", pois existe Boletim de Ocorrencia vinculado na Nota de Entrada "),
                   mtWarning, {mbOK});
}

void TF_Nota_Entrada_Detalhe::DBDateEdit1Enter() { DataSobBoletim("DBDateEdit1", QStringLiteral("Data de Entrada")); }

void TF_Nota_Entrada_Detalhe::DBDateEdit2Enter() { DataSobBoletim("DBDateEdit2", QStringLiteral("Data de Emissão")); }

void TF_Nota_Entrada_Detalhe::DBDateEdit1Exit() { ExibeRegraFinanceira(); }

// Uses the category result kept from the last DBEdit28Exit, so only the date is new. Called on
// leaving the entry date and on closing its calendar.
void TF_Nota_Entrada_Detalhe::ExibeRegraFinanceira()
{
    Mostra("GRB_RegraFinanceira",
           Categoria.boletimOcorrencia
               && RegraFinanceiraVisivel(korva::RetornaConfig(QStringLiteral("INICIO_NOVA_DEV_FINANCEIRA")),
                                         Campo("DATA_ENTRADA")->Value()));
}

void TF_Nota_Entrada_Detalhe::DBEdit7Enter()
{
    // Saved before the field is set to zero further down. Example: with 500 in the field, entering
    // stores 500 as old; typing 650 makes the exit store 650 as new, and the recalculation gets
    // both.
    old_total_produtos = Campo("TOTAL_PRODUTOS")->AsDecimal();
    if (solicitarBoletimOcorrencia != 1)
        return;
    // The bulletins linked give the products value.
    if (NotaPossuiBoletins(Campo("SEQUENCIAL_NOTA_ENTRADA")->Value())) {
        ui_->DBEdit7->SetReadOnly(true);
        MessageDlg(QStringLiteral("Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia "
                                  "vinculado na Nota de Entrada "),
                   mtWarning, {mbOK});
        // Stops here, so the products value is not set to zero when the bulletins supply it.
        platform::Abort();
    }
    // Undoes the read-only state an earlier invoice with bulletins may have left.
    if (!SituacaoSomenteLeitura(Situacao()))
        ui_->DBEdit7->SetReadOnly(false);
    if (EmEdicao())
        Campo("TOTAL_PRODUTOS")->SetAsDecimal(platform::Decimal());
}

// Shared exit of the three amounts. The total is worked out first, then the new amount is taken
// from the header and the item taxes are recalculated from old and new. The total is skipped while
// there is no products value.
void TF_Nota_Entrada_Detalhe::SaiDoValor(const char* Coluna, platform::Decimal& Novo)
{
    if (!EmEdicao())
        return;
    if (Campo("TOTAL_PRODUTOS")->AsDecimal() > platform::Decimal())
        Valor_Total();
    Novo = Campo(Coluna)->AsDecimal();
    RecalculaImpostoItens();
}

void TF_Nota_Entrada_Detalhe::DBEdit7Exit() { SaiDoValor("TOTAL_PRODUTOS", new_total_produtos); }

void TF_Nota_Entrada_Detalhe::DBEdit8Exit()
{
    if (!EmEdicao())
        return;
    // A header discount leaves no item discount.
    if (F_Nota_Entrada_Detalhe_Item)
        F_Nota_Entrada_Detalhe_Item->HabilitaDescontoItem(Campo("DESCONTOS")->AsDecimal() <= platform::Decimal());
    SaiDoValor("DESCONTOS", new_descontos);
}

// The amount before typing; the recalculation compares it with the one stored on exit.
void TF_Nota_Entrada_Detalhe::DBEdit9Enter() { old_despesas_acessorias = Campo("DESPESAS_ACESSORIAS")->AsDecimal(); }

void TF_Nota_Entrada_Detalhe::DBEdit9Exit() { SaiDoValor("DESPESAS_ACESSORIAS", new_despesas_acessorias); }

// --- party-linked references ------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe::DBETimbradoExit()
{
    try {
        SaiDoTimbrado(*cabecalho_);
    } catch (const platform::EAbort&) {
        ui_->DBETimbrado->setFocus();
        throw;
    }
}

void TF_Nota_Entrada_Detalhe::SpeedButton7Click()
{
    // The search is limited to the invoice's company and to the entity of its party, so receptions
    // of others are not offered.
    const QVariant escolhida = F_PesquisaGlobal5->Open(
        SQLPesquisaRecepcao(),
        {{QStringLiteral("EMPRESA"), Campo("CODIGO_EMPRESA")->Value()},
         {QStringLiteral("ENTIDADE"), EntidadeDaRecepcao(*cabecalho_, true)}},
        1, 1, 1, pgWordSearch, {});
    AplicaEscolha(escolhida, "ID_RECEPCAO_PRODUTO", [this] { DBEdit16Exit(); });
}

void TF_Nota_Entrada_Detalhe::DBEdit16Exit()
{
    // The reception of the party's entity: its supplier's, else its client's.
    if (RecepcaoPermitida(*cabecalho_, true))
        return;
    MessageDlg(QStringLiteral("Recepção do Produto não informada no Sistema!"), mtWarning, {mbOK});
    // The value is cleared before the abort, so an unknown reception does not stay in the header;
    // the focus goes back for another try.
    PoeEmEdicao();
    Campo("ID_RECEPCAO_PRODUTO")->Clear();
    ui_->DBEdit16->setFocus();
    platform::Abort();
}

// --- what the header's rules ask ------------------------------------------------------------------

bool TF_Nota_Entrada_Detalhe::Exibindo() const { return isVisible() || IsShowingModal(); }

// Reads the button's caption, which ativaDesativaTela sets. It therefore tells what the screen
// shows, not what SITUACAO holds.
bool TF_Nota_Entrada_Detalhe::NotaFechada() const { return b_conferir_nota->text() == u"&Reabrir Nota"; }

// Gives the column the party edit is bound to at the moment, client or supplier, so that rules
// need not know about the return switch.
QString TF_Nota_Entrada_Detalhe::CampoParceiro() const { return ui_->DBEdit1->DataField(); }

QString TF_Nota_Entrada_Detalhe::LegendaParceiro() const { return ui_->Label1->text(); }

bool TF_Nota_Entrada_Detalhe::ChaveAcessoHabilitada(int) const { return ui_->DBEdit_ChaveAcessoNFe->isEnabled(); }

bool TF_Nota_Entrada_Detalhe::SemOrdensCompraAnimais() const
{
    return !korva::sql::Valor(QStringLiteral("SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO "
                                             "WHERE SEQUENCIAL_NOTA_ENTRADA = :CHAVE LIMIT 1"),
                              {{"CHAVE", Campo("SEQUENCIAL_NOTA_ENTRADA")->Value()}})
                .isValid();
}

void TF_Nota_Entrada_Detalhe::VerificaContaContabil(const QVariant& codigoEmpenho)
{
    if (Ganchos.verifica_conta_contabil)
        Ganchos.verifica_conta_contabil(codigoEmpenho);
}

// Only the value 1 means client; anything else means supplier. Flag, caption and the three
// bindings must change together, because the party methods choose their columns by the flag while
// the clerk types into the bound ones.
void TF_Nota_Entrada_Detalhe::HabilitaFornecedorOuCliente(int Devolucao)
{
    parceiroCliente_ = Devolucao == 1;
    ui_->Label1->setText(parceiroCliente_ ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"));
    ui_->DBEdit1->SetDataField(parceiroCliente_ ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_FORNECEDOR"));
    ui_->DBEdtCNPJPessoa->SetDataField(parceiroCliente_ ? QStringLiteral("CGC_CLIENTE") : QStringLiteral("CGC_FORNECEDOR"));
    ui_->DBText1->SetDataField(parceiroCliente_ ? QStringLiteral("RAZAO_SOCIAL_CLIENTE")
                                                : QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
}

void TF_Nota_Entrada_Detalhe::ExibePaginaItens() { PageControl1->setCurrentWidget(ui_->TabSheetDados); }

void TF_Nota_Entrada_Detalhe::FocaModeloDocumento() { korva::FocaControle(ui_->DBEdtModeloDocumento); }

void TF_Nota_Entrada_Detalhe::FocaParceiro() { korva::FocaControle(ui_->DBEdit1); }

void TF_Nota_Entrada_Detalhe::FocaSerie() { korva::FocaControle(ui_->DBEdit3); }

void TF_Nota_Entrada_Detalhe::FocaChaveAcesso() { korva::FocaControle(ui_->DBEdit_ChaveAcessoNFe); }

// Edit and button are locked as a pair; ativaDesativaTela enables the lookup according to the
// edit, so locking the button alone would not last.
void TF_Nota_Entrada_Detalhe::TravaCategoria()
{
    HabilitaEmCor("DBEdit28", false);
    Habilita("b_categoria", false);
}

void TF_Nota_Entrada_Detalhe::TravaEmpresa()
{
    HabilitaEmCor("DBEdit5", false);
    Habilita("b_empresa", false);
}

// --- items and taxes -----------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe::CriaAbasItensImpostos()
{
    // Needs the body and the tax windows to exist. The controls are handed over as plain pointers
    // that still belong to the window, so the group must not outlive it.
    ControlesItensImpostos c;
    c.PageControl1 = ui_->PageControl1;
    c.TabSheetItens = ui_->TabSheetItens;
    c.grd_Itens = ui_->DBGrid3;
    c.b_add_item = ui_->b_add_item;
    c.b_modifica_item = ui_->b_modifica_item;
    c.b_exclui_item = ui_->b_exclui_item;
    c.B_SelecionarTodos = ui_->B_SelecionarTodos;
    c.cbCampoPesq = ui_->cbCampoPesq;
    c.edtPesq = ui_->edtPesq;
    c.Edit1 = ui_->Edit1;
    c.SpeedButton1 = ui_->SpeedButton1;
    c.Label32 = ui_->Label32;
    c.b_gera_tributacao = ui_->b_gera_tributacao;
    c.b_adiciona_tributacao = ui_->b_adiciona_tributacao;
    c.b_exclui_tributacao = ui_->b_exclui_tributacao;
    c.grd_Tributacao = ui_->DBGrid4;
    c.b_add_tributacao = ui_->b_add_tributacao;
    c.b_modifica_tributacao = ui_->b_modifica_tributacao;
    c.b_del_tributacao = ui_->b_del_tributacao;
    c.grd_OutrosImpostos = ui_->DBGrid5;
    c.DBEdit7 = ui_->DBEdit7;
    c.DBEdit8 = ui_->DBEdit8;
    c.DBEdit26 = ui_->DBEdit26;
    c.DBEdit27 = ui_->DBEdit27;
    c.DBEdit29 = ui_->DBEdit29;
    OpcoesItensImpostos opcoes;
    opcoes.telaAntiga = true;
    opcoes.janelaTributacao = F_Nota_Entrada_Detalhe_Tributacao;
    opcoes.janelaOutraTributacao = F_Nota_Entrada_Detalhe_Outra_Tributacao;
    ItensImpostos = std::make_unique<TAbasItensImpostos>(c, *this, opcoes);
    // Null where the item form is not installed.
    ItensImpostos->FormularioItem = F_Nota_Entrada_Detalhe_Item.get();
    ui_->B_SelecionarTodos->setToolTip(QStringLiteral("Selecionar todos registros"));
    ui_->b_add_item->setToolTip(QStringLiteral("Adiciona registro "));
    ui_->b_modifica_item->setToolTip(QStringLiteral("Modifica registro "));
    ui_->b_exclui_item->setToolTip(QStringLiteral("Exclui registro "));
}

// Built again at each call, so it holds the switches and header values of that moment. It carries
// a callback on this window and the address of quebraPeso, so it must not be kept beyond the
// window's life.
korva::nota_entrada::ContextoItemEntrada TF_Nota_Entrada_Detalhe::ContextoItem()
{
    korva::nota_entrada::ContextoItemEntrada c;
    c.estoque = Estoque;
    c.obrigaOrdemCompra = obriga_ordem_compra;
    c.contratoDespesa = contrato_despesa;
    c.realizaApontamentoRetornoNotaRemessa = vRealizaApontamentoRetornoNotaRemessa;
    c.utilizaQuantidadeCaixa = utilizaQuantidadeCaixa;
    c.informarQtdeAuxMovEstoque = vInformarQtdeAuxMovEstoque;
    c.solicitaBoletimOcorrencia = solicita_boletim_ocorrencia;
    c.nfeTransferenciaIcms = NFE_transferenciaICMS;
    const auto categoria = korva::sql::Abre(
        QStringLiteral(R"SQL(SELECT /*PRG #1754*/ NVL(RESSARCIMENTO_ST, 0) RESSARCIMENTO_ST, NVL(IMPORTACAO, 0) IMPORTACAO,
       NVL(OBJETO_CUSTO_ITEM_NOTA_ENTRADA, 0) OBJETO_CUSTO_ITEM_NOTA_ENTRADA
  FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA)SQL"),
        {{"CATEGORIA", Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});
    // Without a category row the three fields keep the defaults of the structure.
    if (!categoria->IsEmpty()) {
        c.ressarcimentoSt = categoria->FieldByName("RESSARCIMENTO_ST")->AsInteger();
        c.importacao = categoria->FieldByName("IMPORTACAO")->AsInteger();
        c.objetoCustoItemNotaEntrada = categoria->FieldByName("OBJETO_CUSTO_ITEM_NOTA_ENTRADA")->AsInteger();
    }
    c.codigoPais = Campo("CODIGO_PAIS")->Value();
    // The warehouse is checked against the invoice's own company.
    c.codigoEmpresa = Campo("CODIGO_EMPRESA")->Value();
    c.sequencialCategoria = Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
    c.codigoFornecedor = Campo("CODIGO_FORNECEDOR")->Value();
    c.formaCalculoDifal = Campo("FORMA_CALCULO_DIFAL")->AsString();
    c.VerificaRateioItem = [this] { return Verifica_RateioItem(); };
    c.agregadoPorCodigo = true;
    // Passed by address so that the weight-loss flag can be changed by the checks and seen here
    // afterwards.
    c.quebraPeso = &quebraPeso;
    return c;
}

// Prefers the configuration row the list already holds and falls back to the single setting when
// that query is closed or empty.
QVariant TF_Nota_Entrada_Detalhe::CodigoPaisEmpresa()
{
    if (lista_ && lista_->Q_ConfigKorva.Active() && !lista_->Q_ConfigKorva.IsEmpty())
        return lista_->Q_ConfigKorva.FieldByName("CODIGO_PAIS_EMPRESA")->Value();
    return korva::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA"));
}

void TF_Nota_Entrada_Detalhe::ExibeAbaImpostos() { PageControl1->setCurrentWidget(ui_->TabSheetImpostos); }

// The entry date is locked when the cost system's start date says so; read-only and identification
// locks are not looked at here.
void TF_Nota_Entrada_Detalhe::AtualizaDataEntrada()
{
    ui_->DBDateEdit1->setEnabled(!DataEntradaBloqueada(korva::RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE")),
                                                        Campo("DATA_ENTRADA")->Value()));
}

QVariant TF_Nota_Entrada_Detalhe::ChaveNotaImportada() { return Campo("SEQUENCIAL_NOTA_ENTRADA")->Value(); }

void TF_Nota_Entrada_Detalhe::ReabreCustos()
{
    if (Ganchos.ReabreTotaisCusto)
        Ganchos.ReabreTotaisCusto();
}

QString TF_Nota_Entrada_Detalhe::Observacao_Imposto(const QVariant& Cfop, const QVariant& TipoImposto,
                                                    const QVariant& TipoTributacao, const QVariant& CodigoEmpresa) const
{
    return ObservacaoImposto(Cfop, TipoImposto, TipoTributacao, CodigoEmpresa);
}

// --- item checks ----------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe::BeforePostItemEntrada(platform::db::DataSet& Item)
{
    // Refused with a clear message, because the checks below need the form by reference.
    if (!F_Nota_Entrada_Detalhe_Item)
        throw platform::Exception(
            QStringLiteral("Os itens da nota de entrada não estão disponíveis nesta instalação."));
    korva::nota_entrada::BeforePostItemEntrada(Item, ContextoItem(), *F_Nota_Entrada_Detalhe_Item);
}

bool TF_Nota_Entrada_Detalhe::Verifica_RateioItem()
{
    auto& item = ItensImpostos->Q_Item_Entrada;
    // No open item list or no line means there is nothing to check, and the post is accepted.
    if (!item.Active() || item.IsEmpty())
        return true;
    ContextoRateioItem c;
    const platform::Decimal zero;
    // The header discount matters only if there is a value to spread it over. A discount of 10 on
    // products of 100 counts; the same 10 with products and services at 0 does not.
    c.descontoNoCabecalho = Campo("DESCONTOS")->AsDecimal() > zero
                            && Campo("TOTAL_PRODUTOS")->AsDecimal() + Campo("VALOR_SERVICO")->AsDecimal() > zero;
    // A mismatch while the XML launcher shows refuses the post without a word.
    c.dialogoXmlNaTela = F_Dados_XML && F_Dados_XML->NaTela();
    c.notaImportadaXml = false;
    // The column is optional in the header query: FindField gives null where it is missing, and
    // the default is kept.
    if (const auto* exige = cabecalho_->FindField(QStringLiteral("EXIGE_OS_MNT_APLICACAO_DIRETA")))
        c.exigeOsAplicacaoDireta = exige->AsInteger();
    c.situacao = Campo("SITUACAO")->AsString();
    const ResultadoRateioItem r = VerificaRateioDoItem(item, c);
    // A warning only informs and an error only explains; acceptance is decided by the result
    // alone, so a refusal may also come without a message.
    if (!r.aviso.isEmpty())
        MessageDlg(r.aviso, mtWarning, {mbOK});
    if (!r.erro.isEmpty())
        MessageDlg(r.erro, mtError, {mbOK});
    return r.aceito;
}

QString TF_Nota_Entrada_Detalhe::ValidaAlmoxarifado(const QVariant& CodigoAlmoxarifado, const QVariant& CodigoEmpresa,
                                                    const QVariant& CodigoMaterial)
{
    return korva::nota_entrada::ValidaAlmoxarifado(CodigoAlmoxarifado, CodigoEmpresa, CodigoMaterial);
}

void TF_Nota_Entrada_Detalhe::verificaDivergenciaRateioItem()
{
    const platform::Decimal zero;
    const bool desconto = Campo("DESCONTOS")->AsDecimal() > zero
                          && Campo("TOTAL_PRODUTOS")->AsDecimal() + Campo("VALOR_SERVICO")->AsDecimal() > zero;
    const QString mensagem =
        MensagemDivergenciaRateio(ItensDivergentesRateio(Campo("SEQUENCIAL_NOTA_ENTRADA")->Value(), desconto));
    // Takes the item list back to its first line, also when no divergence was found.
    if (ItensImpostos->Q_Item_Entrada.Active())
        ItensImpostos->Q_Item_Entrada.First();
    if (mensagem.isEmpty())
        return;
    MessageDlg(mensagem, mtInformation, {mbOK});
    platform::Abort();
}

// True means the action is blocked and the clerk has been told. Only the exact words "Fechar" and
// "Reabrir" are checked; any other action returns false without a query.
bool TF_Nota_Entrada_Detalhe::existeInventarioFinalizado(const QString& Acao)
{
    if (Acao != u"Fechar" && Acao != u"Reabrir")
        return false;
    const QString mensagem = InventarioImpede(Campo("SEQUENCIAL_NOTA_ENTRADA")->Value(), Acao);
    if (mensagem.isEmpty())
        return false;
    MessageDlg(mensagem, mtError, {mbOK});
    return true;
}

bool TF_Nota_Entrada_Detalhe::existemItensCompostos()
{
    return ExistemItensCompostos(Campo("SEQUENCIAL_NOTA_ENTRADA")->Value());
}

// --- item values ----------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe::Valor_Total() { ItensImpostos->Valor_Total(); }

// Takes the sums from the stored items, not from the grid, so items have to be posted before the
// call. The header is saved and left in edit.
void TF_Nota_Entrada_Detalhe::AtualizaValorNota()
{
    AplicaSomasItens(*cabecalho_, SomaItens(Campo("SEQUENCIAL_NOTA_ENTRADA")->Value()));
    GravaCabecalho();
}

void TF_Nota_Entrada_Detalhe::PesoNota() { ItensImpostos->PesoNota(); }

// The recalculation works on the window's old and new amounts, and leaves
// them as the recalculation or the manual-taxes question set them.
void TF_Nota_Entrada_Detalhe::RecalculaImpostoItens()
{
    // The amounts are copied into the group before the call and copied back after it, on failure
    // as well. Without the copy back on an exception, the window would keep amounts that the
    // recalculation had already replaced.
    auto& r = ItensImpostos->Recalculo;
    r.antigos = {old_total_produtos, old_descontos, old_despesas_acessorias};
    r.novos = {new_total_produtos, new_descontos, new_despesas_acessorias};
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

// Accepts 2 or 4 places; asking for 3, for instance, raises an exception instead of returning a
// value rounded some other way.
double TF_Nota_Entrada_Detalhe::ArredondaCasas(std::uint8_t Casas, double Valor)
{
    if (Casas != 2 && Casas != 4)
        throw platform::Exception(QStringLiteral("Arredondamento para %1 casas não previsto.").arg(Casas));
    return korva::Arredonda(Casas, Valor);
}

// --- page change ----------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe::GravaParaAba()
{
    // A closed invoice is not written by a mere change of page.
    if (Situacao() == u'F')
        return;
    GravaCabecalho();
}

bool TF_Nota_Entrada_Detalhe::PossuiTitulos() const
{
    // The hook's answer replaces the query completely when it is set.
    if (Ganchos.PossuiTitulos)
        return Ganchos.PossuiTitulos();
    return TemLinha("SELECT 1 FROM KORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :CHAVE LIMIT 1",
                    Campo("SEQUENCIAL_NOTA_ENTRADA")->Value());
}

namespace {

// The invoice's items from its delivered purchase orders (the routine adds no
// item twice), committed at once.
void GeraItensEntrada(const QVariant& Chave)
{
    // The commit is reached only if the procedure returns without an error.
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    korva::sql::Executa(QStringLiteral("CALL pkg_item_entrada.gera_item_entrada(:sequencial_nota)"),
                        {{"sequencial_nota", Chave}});
    transacao.Commit();
}

}  // namespace

void TF_Nota_Entrada_Detalhe::PageControl1Change()
{
    // The signal may come while the window is being built, before a header is bound or the item
    // group exists; nothing is done then.
    if (!cabecalho_ || !cabecalho_->Active() || !ItensImpostos)
        return;
    QWidget* aba = PageControl1->currentWidget();
    const QVariant chave = Campo("SEQUENCIAL_NOTA_ENTRADA")->Value();
    notasReferenciadas_ = RestricaoNotasReferenciadas(chave);

    if (aba == ui_->TabSheetImpostos && ui_->GrIcmsIpi->isVisibleTo(this)) {
        // Taxes are generated only if the invoice has no line yet, so lines already there are not
        // touched by opening the page.
        if (!TemLinha("SELECT 1 FROM KORVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :CHAVE LIMIT 1", chave))
            ItensImpostos->GeraTributacaoAusente();
        ItensImpostos->AtualizaAba(QStringLiteral("TabSheetImpostos"));
    }
    if (aba == ui_->TabSheetItens) {
        ItensImpostos->AbreItens();
        // A closed, cancelled or denied invoice gets no items made for it.
        if (ItensImpostos->Q_Item_Entrada.IsEmpty() && GERAR_ITEM_ENTRADA == 1 && !SituacaoSomenteLeitura(Situacao())) {
            // The header is stored first, because the procedure works in the database and is given
            // nothing but the invoice's key. The list is refreshed after it, so the new lines
            // appear.
            GravaParaAba();
            GeraItensEntrada(chave);
        }
        ItensImpostos->AtualizaAba(QStringLiteral("TabSheetItens"));
        ui_->cbCampoPesq->setCurrentIndex(0);
        ui_->edtPesq->clear();
        if (ui_->TabSheetItens->isEnabled() && ui_->edtPesq->isEnabled() && ui_->edtPesq->isVisibleTo(this))
            ui_->edtPesq->setFocus(Qt::OtherFocusReason);
    }
    if (aba == ui_->TabSheetDados)
        habilitaDesabilitaCampos();
    if (aba == ui_->TabSheetCusto) {
        // Saved before the date test and the procedure, so that both use the same entry date.
        GravaParaAba();
        const QVariant inicio = korva::RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE"));
        const QVariant entrada = Campo("DATA_ENTRADA")->Value();
        const bool distribui = !Vazio(inicio) && !Vazio(entrada) && inicio.toDate() <= entrada.toDate();
        Mostra("GrCusto", distribui);
        if (distribui) {
            // Cost rows are generated in their own transaction, only when the entry date has
            // reached the cost system's start.
            platform::db::Transaction transacao(korva::BancoCompartilhado());
            korva::sql::Executa(QStringLiteral("CALL pkg_nota_entrada_custo.gera_custo_nota_frete(:sequencial_nota)"),
                                {{"sequencial_nota", chave}});
            transacao.Commit();
        }
    }

    // The tax buttons, on every change. With the items tab hidden the items
    // come from the tax lines, made again at each change (adding none twice).
    const bool abaItens = PageControl1->isTabVisible(PageControl1->indexOf(ui_->TabSheetItens));
    auto& linhas = ItensImpostos->Q_Grid_Tributacao;
    const bool comLinhas = linhas.Active() && !linhas.IsEmpty();
    // With the items tab shown, only the delete button is set, and a generated line, origin 'A',
    // cannot be deleted. With the tab hidden, deleting is allowed and items are made from the tax
    // lines; without lines both buttons are enabled, so a first one can be added.
    if (abaItens) {
        if (comLinhas)
            Habilita("b_exclui_tributacao", linhas.FieldByName("ORIGEM")->AsString() != u"A");
    } else if (comLinhas) {
        Habilita("b_exclui_tributacao", true);
        GeraItensEntrada(chave);
    } else {
        Habilita("b_adiciona_tributacao", true);
        Habilita("b_exclui_tributacao", true);
    }
    // A new invoice with titles keeps the entry date they were made for.
    if (AbaVisivel(PageControl1, "TabSheetDados") && auxT == 0) {
        const bool titulos = PossuiTitulos();
        ui_->DBDateEdit1->setEnabled(!titulos);
        ui_->DBDateEdit1->SetReadOnly(titulos);
    }
    if (aba == ui_->TabSheetImpostos && !ui_->GrIcmsIpi->isVisibleTo(this))
        ItensImpostos->AbreOutraTributacao();
    // Comes after the page's own work, which may have changed the situation or enabled controls,
    // and applies the general locks again.
    ativaDesativaTela(!SituacaoSomenteLeitura(Situacao()));
    Mostra("Panel13", false);
    if (aba == ui_->tsDocumentosRelacionados
        && TemLinha("SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = :CHAVE LIMIT 1", chave)) {
        // Must follow ativaDesativaTela, which may have enabled everything on the documents page
        // again.
        Habilita("dbcomboTipo", false);
        Habilita("checkRateioManual", false);
    }
    // The hooks run last, when the page is complete; the page is passed by its object name.
    if (Ganchos.AtualizaAba && aba)
        Ganchos.AtualizaAba(aba->objectName());
    if (Ganchos.verificaWorkflow)
        Ganchos.verificaWorkflow();
}
