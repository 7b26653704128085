#include "src/invoice_entry/U_Nota_Entrada_Detalhe.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DBLookupComboBox.h"
#include "platform/ui/data/DBMemo.h"
#include "platform/ui/data/DBRadioGroup.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/AcoesJanela.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/ClassesControles.h"
#include "src/foundation/forms/MenuPopup.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/foundation/forms/ToolBar.h"
#include "src/invoice_entry/BoletinsOcorrenciaNotaEntrada.h"
#include "src/invoice_entry/CamposCabecalhoNota.h"
#include "src/invoice_entry/EstadoTelaNotaEntrada.h"
#include "src/invoice_entry/FreteNotaEntrada.h"
#include "src/invoice_entry/SeriePropriedadeRural.h"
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

TF_Nota_Entrada_Detalhe* F_Nota_Entrada_Detalhe = nullptr;

using platform::db::DataSetState;
using namespace platform::ui;
using namespace korva::nota_entrada;

namespace {

constexpr int kIntervaloTimerSefazMs = 6000;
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
    const char* botao;
    const char* funcao;
};
const ComandoIndisponivel kComandosIndisponiveis[] = {
    // Header party, document and transport (TParceiroNotaEntrada, CamposCabecalhoNota,
    // SeriePropriedadeRural, TransporteNotaEntrada, ContratoComissaoNotaEntrada,
    // RecepcaoProdutoNotaEntrada, ConsultaChaveSefaz).
    {"b_empresa", "Pesquisa de Empresa"},
    {"b_fornecedor", "Pesquisa de Fornecedor/Cliente"},
    {"B_ModeloDocumento", "Pesquisa de Modelo do Documento"},
    {"b_moeda", "Pesquisa de Moeda"},
    {"b_NF_Origem", "Pesquisa da NF de Origem"},
    {"b_propriedade", "Pesquisa de Propriedade Rural"},
    {"SpeedButton7", "Recepção de Produto"},
    {"b_solicitante", "Pesquisa de Solicitante"},
    {"btnContaCorrente", "Conta Corrente do Agente"},
    {"btnFechamentoComissao", "Fechamento de Comissão"},
    {"b_modalidade", "Pesquisa de Modalidade de Transporte"},
    {"b_transportadora", "Pesquisa de Transportadora"},
    {"btnContrato", "Contrato de Despesas"},
    {"btnParcela", "Parcela do Contrato"},
    {"SBConsultaSEFAZ", "Consulta da Chave de Acesso no SEFAZ"},
    {"SBSinconizaSEFAZ", "Sincronização com o SEFAZ"},
    // Freight notes, cattle and fuel orders (TransporteNotaEntrada, GrupoOrdensAnimaisAbastecimento).
    {"B_Adiciona_Nota", "Adiciona Nota do Rateio de Frete"},
    {"B_Exclui_Nota", "Exclui Nota do Rateio de Frete"},
    {"btnAdicionaOc", "Adiciona Ordem de Compra de Animais"},
    {"btnExcluiOc", "Exclui Ordem de Compra de Animais"},
    {"btnAdicionaOa", "Adiciona Ordem de Abastecimento"},
    {"btnExcluiOa", "Exclui Ordem de Abastecimento"},
    // Items and taxes (TAbasItensImpostos).
    {"b_add_item", "Adiciona Item"},
    {"b_modifica_item", "Modifica Item"},
    {"b_exclui_item", "Exclui Item"},
    {"B_SelecionarTodos", "Seleciona Tudo"},
    {"SpeedButton1", "Pesquisa de Natureza de Operação"},
    {"b_gera_tributacao", "Processar Tributação"},
    {"b_adiciona_tributacao", "Adiciona Tributação"},
    {"b_exclui_tributacao", "Exclui Tributação"},
    {"b_add_tributacao", "Adiciona Outro Imposto"},
    {"b_modifica_tributacao", "Modifica Outro Imposto"},
    {"b_del_tributacao", "Exclui Outro Imposto"},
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

QString TextoIndisponivel(const QString& Funcao)
{
    return QStringLiteral("A função \"%1\" ainda não está disponível na tela antiga de Notas Fiscais de Entrada. "
                          "Utilize a tela \"Notas Fiscais de Entrada\".")
        .arg(Funcao);
}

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

bool Vazio(const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty(); }

// What the item form asks of the older detail. Its item checks and the
// cost totals are the items' and money side's parts (their hooks).
class DetalheDoItemAntigo : public korva::itens_entrada::DetalheDoItem {
public:
    explicit DetalheDoItemAntigo(TF_Nota_Entrada_Detalhe& detalhe) : detalhe_(detalhe) {}

    platform::db::DataSet& CabecalhoNota() override { return detalhe_.CabecalhoNota(); }
    QVariant CodigoPaisEmpresa() override
    {
        return korva::RetornaValorCampo("korva_fis.pais, korva_fis.empresa", "pais.codigo_pais", "empresa.codigo_empresa",
                                        "pais.codigo_pais = empresa.codigo_pais",
                                        CabecalhoNota().FieldByName("CODIGO_EMPRESA")->Value());
    }
    platform::Decimal DescontoNotaRateado() override
    {
        auto* edit = detalhe_.Controle("DBEdit8");
        return edit && edit->isEnabled() ? CabecalhoNota().FieldByName("DESCONTOS")->AsDecimal() : platform::Decimal();
    }
    void BeforePostItem(platform::db::DataSet& item) override
    {
        if (!detalhe_.Ganchos.BeforePostItemEntrada)
            throw platform::Exception(TextoIndisponivel(QStringLiteral("Itens da Nota")));
        detalhe_.Ganchos.BeforePostItemEntrada(item);
    }
    bool VerificaRateioItem() override
    {
        if (!detalhe_.Ganchos.Verifica_RateioItem)
            throw platform::Exception(TextoIndisponivel(QStringLiteral("Distribuição do Item")));
        return detalhe_.Ganchos.Verifica_RateioItem();
    }
    void ReabreTotaisCusto() override
    {
        if (detalhe_.Ganchos.ReabreTotaisCusto)
            detalhe_.Ganchos.ReabreTotaisCusto();
    }
    void HabilitaDescontoNota(bool Habilita) override
    {
        if (auto* edit = detalhe_.Controle("DBEdit8")) {
            edit->setEnabled(Habilita);
            korva::DefineCor(edit, Habilita ? korva::clWhite() : korva::clMenu());
        }
    }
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
        return korva::nota_entrada::ValidaAlmoxarifado(CodigoAlmoxarifado, CodigoEmpresa, CodigoMaterial);
    }

private:
    TF_Nota_Entrada_Detalhe& detalhe_;
};

}  // namespace

std::optional<QPoint> PosicaoDetalheNotaEntrada(int LarguraTela)
{
    if (LarguraTela < 780 || LarguraTela > 820)
        return std::nullopt;
    return QPoint(11, 1);
}

TF_Nota_Entrada_Detalhe::TF_Nota_Entrada_Detalhe(QObject* owner)
    : TF_DetailGrid2(owner), ui_(std::make_unique<Ui::TF_Nota_Entrada_Detalhe>())
{
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe"));
    SetCaption(QStringLiteral("Detalhes Nota Entrada"));
    resize(1180, 740);

    korva::MontaAcoes(*this, *this, korva::Detalhe2, ToolBar1, PopupMenu1, kAcoesDetalhe, int(std::size(kAcoesDetalhe)));
    // Wide enough for "&Reabrir Nota" and "Rea&brir Divergências".
    ToolBar1->SetButtonSize(130, ToolBar1->ButtonHeight());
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

    MontaCorpo(*this, *ui_);
    PageControl1 = ui_->PageControl1;
    PageControl2 = ui_->PageControl2;
    TimerSefaz = new QTimer(this);
    TimerSefaz->setObjectName(QStringLiteral("TimerSefaz"));
    TimerSefaz->setInterval(kIntervaloTimerSefazMs);

    for (platform::db::Query* q :
         {&Q_Parametros, &Q_EspecieSerie, &Q_UF, &Q_ModalidadeFrete, &qryTipoLigacao, &qryGrupoTensao})
        q->SetDatabase(&korva::BancoCompartilhado());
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
    for (const auto& [combo, lista, chave] : listas) {
        combo->SetListSource(lista);
        combo->SetKeyField(QLatin1String(chave));
        combo->SetListField(std::string_view(chave) == "UF" ? QStringLiteral("UF;NOME") : QStringLiteral("DESCRICAO"));
    }
    ui_->cxDB_RegraFinanceira->SetItems(
        {{QStringLiteral("Reembolso"), QStringLiteral("R")}, {QStringLiteral("Compensação"), QStringLiteral("C")}});
    ui_->cbCampoPesq->addItems({QStringLiteral("Material"), QStringLiteral("Descrição")});
    LigaControles();
    LigaComandosIndisponiveis();
}

TF_Nota_Entrada_Detalhe::~TF_Nota_Entrada_Detalhe()
{
    LiberaSubdialogos();
    if (F_Nota_Entrada_Detalhe == this)
        F_Nota_Entrada_Detalhe = nullptr;
}

// --- creation ---------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe::FormCreate()
{
    TF_DetailGrid2::FormCreate();
    CriaSubdialogos();
    tamanho_form = 0;
    const QScreen* tela = QGuiApplication::primaryScreen();
    const QRect area = tela ? tela->geometry() : QRect();
    if (const std::optional<QPoint> posicao = PosicaoDetalheNotaEntrada(area.width()))
        move(*posicao);
    else if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));
    codigo_fornecedor_pesquisa_lupa = 0;
}

void TF_Nota_Entrada_Detalhe::CriaSubdialogos()
{
    F_Nota_Entrada_Frete = CreateForm<TF_Nota_Entrada_Frete>(nullptr);
    F_Nota_Entrada_Detalhe_Ordem = CreateForm<TF_Nota_Entrada_Detalhe_Ordem>(nullptr);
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
    // The titles' and the distribution's menus, bound to their buttons.
    QMenu* titulos = korva::CriaMenuPopup(*this, QStringLiteral("PopupMenu3"));
    Adiciona2 = titulos->addAction(QStringLiteral("Adiciona"));
    Modifica2 = titulos->addAction(QStringLiteral("Modifica"));
    Exclui2 = titulos->addAction(QStringLiteral("Exclui"));
    ui_->DBGrid2->setContextMenuPolicy(Qt::ActionsContextMenu);
    ui_->DBGrid2->addActions({Adiciona2, Modifica2, Exclui2});
    On(Adiciona2, &QAction::triggered, [this] { ui_->b_add_vencimento->click(); });
    On(Modifica2, &QAction::triggered, [this] { ui_->b_modifica_vencimento->click(); });
    On(Exclui2, &QAction::triggered, [this] { ui_->b_exclui_vencimento->click(); });
    QMenu* custos = korva::CriaMenuPopup(*this, QStringLiteral("PopupMenu4"));
    MenuItem5 = custos->addAction(QStringLiteral("Exclui"));
    ui_->DBGrid8->setContextMenuPolicy(Qt::ActionsContextMenu);
    ui_->DBGrid8->addAction(MenuItem5);
    On(MenuItem5, &QAction::triggered, [this] { ui_->b_ExcluiCusto->click(); });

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
        if (campo->focusPolicy() == Qt::NoFocus)
            continue;
        OnEvent(campo, QEvent::FocusOut, [this](QEvent&) {
            if (!ui_->Panel24->isAncestorOf(QApplication::focusWidget()))
                Panel24Exit();
            return false;
        });
    }
    ui_->DBEdit3->OnExit = [this] {
        if (Q_EspecieSerie.Active() && !Q_EspecieSerie.IsEmpty())
            FormataSerie(*cabecalho_, Q_EspecieSerie.FieldByName("FORMATO_SERIE")->AsString());
    };
    On(TimerSefaz, &QTimer::timeout, [this] {
        TimerSefaz->stop();
        ui_->LblResultadoSefaz->hide();
    });
}

void TF_Nota_Entrada_Detalhe::LigaComandosIndisponiveis()
{
    for (const ComandoIndisponivel& comando : kComandosIndisponiveis) {
        auto* botao = Controle<QToolButton>(comando.botao);
        if (!botao)
            continue;
        const QString funcao = QString::fromUtf8(comando.funcao);
        On(botao, &QToolButton::clicked, [funcao] { RecusaIndisponivel(funcao); });
    }
}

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
        }
    }
}

void TF_Nota_Entrada_Detalhe::PreparaNova()
{
    Habilita("DBEdit5", true);
    korva::DefineCor(ui_->DBEdit5, korva::clWhite());
    for (const char* nome : {"b_empresa", "DBDateEdit1", "DBDateEdit2"})
        Habilita(nome, true);
}

void TF_Nota_Entrada_Detalhe::PreparaAlteracao()
{
    Habilita("DBEdit5", false);
    korva::DefineCor(ui_->DBEdit5, korva::clMenu());
    Habilita("b_empresa", false);
    Habilita("DBDateEdit1", false);
}

// --- helpers -------------------------------------------------------------------------------

platform::db::Field* TF_Nota_Entrada_Detalhe::Campo(const char* nome) const { return cabecalho_->FieldByName(nome); }

QChar TF_Nota_Entrada_Detalhe::Situacao() const
{
    const QString s = Campo("SITUACAO")->AsString();
    return s.isEmpty() ? QChar() : s.at(0);
}

bool TF_Nota_Entrada_Detalhe::EmEdicao() const
{
    return cabecalho_ && (cabecalho_->State() == DataSetState::Edit || cabecalho_->State() == DataSetState::Insert);
}

bool TF_Nota_Entrada_Detalhe::Inserindo() const { return cabecalho_ && cabecalho_->State() == DataSetState::Insert; }

void TF_Nota_Entrada_Detalhe::PoeEmEdicao()
{
    if (!EmEdicao())
        cabecalho_->Edit();
}

void TF_Nota_Entrada_Detalhe::Mostra(const char* nome, bool visivel)
{
    if (auto* w = Controle(nome))
        w->setVisible(visivel);
}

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

void TF_Nota_Entrada_Detalhe::HabilitaEmCor(const char* nome, bool habilitado)
{
    if (auto* w = Controle(nome)) {
        w->setEnabled(habilitado);
        korva::DefineCor(w, habilitado ? korva::clWhite() : korva::clMenu());
    }
}

void TF_Nota_Entrada_Detalhe::HabilitaBotoesTitulos(bool habilitado)
{
    for (const char* nome : {"b_add_vencimento", "b_modifica_vencimento", "b_exclui_vencimento"})
        Habilita(nome, habilitado);
    for (QAction* item : {Adiciona2, Modifica2, Exclui2})
        item->setEnabled(habilitado);
}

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

void TF_Nota_Entrada_Detalhe::AbreParametros()
{
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(Campo("CODIGO_EMPRESA")->Value());
    Q_Parametros.Open();
}

// --- show -------------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe::FormShow()
{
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
    auxT = nova ? 0 : 1;
    v_codigo_cliente_old = Campo("CODIGO_CLIENTE")->Value();
    v_codigo_fornecedor_old = Campo("CODIGO_FORNECEDOR")->Value();
    ui_->B_SelecionarTodos->setText(QStringLiteral("Se&leciona \nTudo"));
    ui_->DBLookupComboBox2->SetListFieldIndex(0);
    GERAR_ITEM_ENTRADA = korva::RetornaConfig(QStringLiteral("GERAR_ITEM_ENTRADA")).toInt();

    AbreParametros();
    for (platform::db::Query* q : {&qryTipoLigacao, &qryGrupoTensao}) {
        q->Close();
        q->Open();
    }
    HabilitaAbaEnergia();
    if (Ganchos.AbreListas)
        Ganchos.AbreListas();
    // The related documents are typed only on an invoice still open to changes.
    const QChar situacao = Situacao();
    const bool temDocumentos =
        korva::sql::Valor(QStringLiteral("SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS "
                                         "WHERE SEQUENCIAL_NOTA_ENTRADA = :CHAVE LIMIT 1"),
                          {{"CHAVE", Campo("SEQUENCIAL_NOTA_ENTRADA")->Value()}})
            .isValid();
    if (temDocumentos) {
        Habilita("dbcomboTipo", false);
        Habilita("checkRateioManual", false);
    } else {
        const bool porNotaEntrada = Campo("TIPO_DOCUMENTOS_RELACIONADOS")->AsString() == u"NE";
        Mostra("checkRateioManual", porNotaEntrada);
        Habilita("checkRateioManual", porNotaEntrada);
    }
    korva::HabilitaControles(ui_->tsDocumentosRelacionados, situacao != u'F' && situacao != u'C');
    const std::optional<bool> custoGerado = Ganchos.CustoGerado ? Ganchos.CustoGerado() : std::nullopt;
    Habilita("b_ExcluiCusto", !custoGerado.value_or(false));
    MenuItem5->setEnabled(!custoGerado.value_or(false));
    if (!ui_->Edit1->currentText().isEmpty() && cabecalho_->State() == DataSetState::Edit && ui_->Edit1->isEnabled()
        && Ganchos.Edit1Exit)
        Ganchos.Edit1Exit();
    else
        ui_->Label32->clear();
    {
        // Showing the data tab is no page change.
        const QSignalBlocker semTroca(PageControl1);
        PageControl1->setCurrentWidget(ui_->TabSheetDados);
    }
    ExibeConfiguracao();
    ExibeOrigem();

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
    if (cabecalho_->State() == DataSetState::Edit)
        numero_antigo = Campo("NOTA_ENTRADA")->AsFloat();
    ExibeDistribuicao(nova);
    ExibePlanoContas();
    LeCategoriaDaNota();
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

    old_despesas_acessorias = new_despesas_acessorias = Campo("DESPESAS_ACESSORIAS")->AsDecimal();
    old_total_produtos = new_total_produtos = Campo("TOTAL_PRODUTOS")->AsDecimal();
    old_descontos = new_descontos = Campo("DESCONTOS")->AsDecimal();
    if (Ganchos.configurarCampoDesconto)
        Ganchos.configurarCampoDesconto();
    ExibePais();
    // The freight letter's group shows with the letter the header names.
    Mostra("gbCartaFrete", !Campo("SEQUENCIAL_CARTA_FRETE")->IsNull());

    if (Ganchos.ExibeDicaFornecedor)
        Ganchos.ExibeDicaFornecedor();
    if (Ganchos.verificaWorkflow)
        Ganchos.verificaWorkflow();
    habilitaDesabilitaCampos();
    ativaDesativaTela(!SituacaoSomenteLeitura(Situacao()));
    exibePageControlInferior();

    Q_EspecieSerie.Close();
    Q_EspecieSerie.ParamByName(QStringLiteral("CODIGO"))->SetValue(Campo("CODIGO_MODELO_DOCUMENTO")->AsString());
    Q_EspecieSerie.Open();
    if (ui_->GRB_RegraFinanceira->isVisibleTo(this))
        ui_->cxDB_RegraFinanceira->setEnabled(!BoletimPedidoVendaCartao(Campo("SEQUENCIAL_NOTA_ENTRADA")->Value()));

    v_codigo_modelo_documento_old = Campo("CODIGO_MODELO_DOCUMENTO")->AsString();
    v_sequencial_categoria_entrada_old = Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
    ErroChaveAcessoSefaz_ = QStringLiteral("N");
    v_ChaveAcessoNfe.clear();
    SincronizaTecnoSpeed = 0;
    Mostra("SBResultadoSefazErro", false);
    Mostra("SBResultadoSefazOk", false);
    Habilita("SBSinconizaSEFAZ", false);
    Habilita("SBConsultaSEFAZ", false);
    HabilitaConsultaSefaz();
    V_Carrega_CPF_CNPJ = true;
    ExibeCompensados();
}

// Step 11: the configuration's switches of the header's fields.
void TF_Nota_Entrada_Detalhe::ExibeConfiguracao()
{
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
    const bool manual = Campo("ORIGEM")->AsString() != u"R";
    HabilitaBotoesTitulos(manual && v_credito_icms_ativo_permanente == 0);
    for (const char* nome : {"GroupBox1", "Panel24", "b_add_item", "b_exclui_item", "B_SelecionarTodos"})
        Habilita(nome, manual);
    Habilita("DBGrid2", true);
}

// Step 14: the divergence and close buttons by the situation.
void TF_Nota_Entrada_Detalhe::ExibeBotoesSituacao()
{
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
    if (nova) {
        Mostra("GrCusto", comInicio);
        if (comInicio) {
            Habilita("DBGrid2", true);
            HabilitaBotoesTitulos(false);
        }
        return;
    }
    const QVariant entrada = Campo("DATA_ENTRADA")->Value();
    Mostra("GrCusto", comInicio && !Vazio(entrada) && inicio.toDate() <= entrada.toDate());
}

// Step 16: in the unified chart the commitment is the ledger account itself.
void TF_Nota_Entrada_Detalhe::ExibePlanoContas()
{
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
    const bool paraguai = lista_ && lista_->Q_ConfigKorva.Active()
                          && lista_->Q_ConfigKorva.FieldByName("CODIGO_PAIS_EMPRESA")->AsInteger() == 5860;
    Mostra("PnlControleTimbrado", paraguai);
    ui_->GrIcmsIpi->setTitle(paraguai ? QStringLiteral("IVA") : QStringLiteral("ICMS/IPI/PIS/COFINS/ISS"));
    auto& itens = ui_->DBGrid3->Columns();
    if (paraguai && itens.Count() > 7)
        itens[7]->Title().SetCaption(QStringLiteral("IVA"));
    // A foreign entity's invoice number is typed free.
    if (Campo("TIPO_ENTIDADE")->AsString() == u"E") {
        Campo("NOTA_ENTRADA")->DisplayFormat.clear();
        Campo("NOTA_ENTRADA")->EditMask.clear();
    }
}

// Step 28: the receivables offset against the invoice.
void TF_Nota_Entrada_Detalhe::ExibeCompensados()
{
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
    PoeEmEdicao();
    Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetValue(escolhida);
    DBEdit28Exit(ui_->b_categoria);
}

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

void TF_Nota_Entrada_Detalhe::DBEdit28Exit(QObject* Sender)
{
    const auto primeira = korva::sql::Abre(
        QStringLiteral(R"SQL(SELECT NVL(IMPRIME_NOTA_DEVOLUCAO, 0) IMPRIME_NOTA_DEVOLUCAO,
       NVL(NOTA_TRANSFERENCIA_ICMS, 0) NOTA_TRANSFERENCIA_ICMS, NVL(NFE_ESTORNO, 0) NFE_ESTORNO
  FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA)SQL"),
        {{"CATEGORIA", Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});
    if (!primeira->IsEmpty()) {
        v_atualiza_boletim = primeira->FieldByName("IMPRIME_NOTA_DEVOLUCAO")->AsInteger() == 0;
        NFE_transferenciaICMS = int(primeira->FieldByName("NOTA_TRANSFERENCIA_ICMS")->AsInteger());
        NFeEstorno = int(primeira->FieldByName("NFE_ESTORNO")->AsInteger());
    }
    if (!EmEdicao())
        return;
    MostraAba(PageControl1, "tsDocumentosRelacionados", false);

    ContextoCategoria ctx;
    ctx.nova = Inserindo();
    ctx.categoriaMudou = Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value() != Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->OldValue();
    ctx.utilizaNfe = lista_ ? lista_->utiliza_nfe : 0;
    ctx.calculoFaturamento = lista_ ? lista_->vCalculoFaturamento : QString();
    ctx.utilizaObjetoCusto = korva::RetornaConfig(QStringLiteral("UTILIZA_OBJETO_CUSTO_ENTRADA")).toInt();
    ctx.telaAntiga = true;
    Categoria = AplicaRegrasCategoria(*cabecalho_, ctx);
    AplicaCategoriaNaTela(Sender);
}

void TF_Nota_Entrada_Detalhe::AplicaCategoriaNaTela(QObject* Sender)
{
    const ExibicaoCategoria& e = Categoria;
    vInformarQtdeAuxMovEstoque = e.informarQtdeAuxMovEstoque;
    // A category without a row changes nothing of steps 6 to 22.
    if (e.encontrada)
        AplicaGruposCategoria();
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
    if (Inserindo())
        v_codigo_modelo_documento_old = Campo("CODIGO_MODELO_DOCUMENTO")->AsString();
    ExibeChaveAcesso();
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
    AplicaModoCompra(e);
    MostraAba(PageControl2, "tbsContabil", e.abaContabil);
    AplicaTransporte(e);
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
    Mostra("GRB_RegraFinanceira",
           e.boletimOcorrencia
               && RegraFinanceiraVisivel(korva::RetornaConfig(QStringLiteral("INICIO_NOVA_DEV_FINANCEIRA")),
                                         Campo("DATA_ENTRADA")->Value()));
    Mostra("gbOrdemAbastecimento", e.ordemAbastecimento);
    Mostra("GroupBox1", e.ordemCompra);
    // A group another category showed does not stay on this invoice.
    Mostra("grbContratoDespesas", e.contratoDespesas);
    Mostra("groupOrdemCompraAnimais", e.ordemCompraAnimais);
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
    MostraAba(PageControl2, "tbsTransporte", e.abaTransporte);
    Campo("PLACA_VEICULO")->EditMask = e.abaTransporte ? QString::fromLatin1(kMascaraPlaca) : QString();
    if (e.abaTransporte) {
        if (e.volumes)
            Mostra("PnlQuantVol", true);
        if (!Q_Parametros.Active())
            AbreParametros();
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
    const QChar situacao = Situacao();
    const EstadoTela e = CalculaEstadoTela(situacao, false, Campo("IMPORTADA")->AsInteger() == 1, true);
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
    if (Ganchos.OutraTributacaoAutomatica) {
        if (const std::optional<bool> automatica = Ganchos.OutraTributacaoAutomatica()) {
            Habilita("b_modifica_tributacao", !*automatica);
            if (*automatica)
                Habilita("b_del_tributacao", false);
        }
    }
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
    const bool animais = ui_->groupOrdemCompraAnimais->isEnabled();
    Habilita("btnAdicionaOc", animais);
    Habilita("btnExcluiOc", animais);
    if (ui_->GRB_RegraFinanceira->isVisibleTo(this))
        ui_->cxDB_RegraFinanceira->setEnabled(!BoletimPedidoVendaCartao(Campo("SEQUENCIAL_NOTA_ENTRADA")->Value()));
}

void TF_Nota_Entrada_Detalhe::habilitaDesabilitaCampos()
{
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
    bool alguma = false;
    for (int i = 0; i < PageControl2->count(); ++i)
        alguma = alguma || PageControl2->isTabVisible(i);
    PageControl2->setVisible(alguma);
}

void TF_Nota_Entrada_Detalhe::HabilitaAbaEnergia()
{
    // Another model sets the energy fields to 0; one never filled stays empty.
    MostraAba(PageControl2, "tbsEnergia",
              EmEdicao() ? AplicaModeloEnergia(*cabecalho_)
                         : ModeloDeEnergia(Campo("CODIGO_MODELO_DOCUMENTO")->AsString()));
}

void TF_Nota_Entrada_Detalhe::HabilitaConsultaSefaz()
{
    ui_->LblResultadoSefaz->hide();
    ui_->LblResultadoSefaz->clear();
    TimerSefaz->stop();
    const bool consulta =
        Campo("CODIGO_MODELO_DOCUMENTO")->AsString() == u"55"
        && korva::sql::Valor(QStringLiteral("SELECT NVL(CONSULTA_CHAVE_ACESSO_SEFAZ, 0) FROM KORVA_MAT.NOTA_ENTRADA_PARAMETROS "
                                            "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                             {{"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA")->Value()}})
                   .toInt()
               > 0;
    const bool exibe = consulta && ui_->DBEdit_ChaveAcessoNFe->isEnabled() && auxT == 0;
    ui_->PnConsultaChaveAcesso->setVisible(exibe);
    if (exibe)
        TimerSefaz->start();
}

void TF_Nota_Entrada_Detalhe::ExibePlacaVeiculo(bool Value)
{
    for (const char* nome : {"Label18", "DBEdit14", "DBEdit15"})
        Mostra(nome, Value);
}

void TF_Nota_Entrada_Detalhe::ConfiguraTransporteModelo()
{
    if (!AbaVisivel(PageControl2, "tbsTransporte"))
        return;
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
    trava("Label20", "Pn_ModalidadeTransporte", "DBEdit17", true);
    if (!mudou)
        return;
    Campo("CODIGO_MODALIDADE_TRANSPORTE")->SetValue(padrao->FieldByName("CODIGO_MODALIDADE_TRANSPORTE")->Value());
    // The modality is stored by its key; its exit brings the rest.
    Campo("ID_MODALIDADE_TRANSPORTE")->SetValue(modalidade);
    Campo("DESCRICAO_MODALIDADE_TRANSP")->SetValue(padrao->FieldByName("DESCRICAO")->Value());
    if (Ganchos.DBEdit17Exit)
        Ganchos.DBEdit17Exit();
}

void TF_Nota_Entrada_Detalhe::ExibePropriedadeRural(bool Value)
{
    const bool alto = Value || ui_->PnlControleTimbrado->isVisibleTo(this);
    ui_->Panel1->setFixedHeight(alto ? kAlturaPainelCabecalhoAlto : kAlturaPainelCabecalho);
    if (!alto && EmEdicao()) {
        Campo("ID_PROPRIEDADE_RURAL")->Clear();
        Campo("DESC_PROPRIEDADE_RURAL")->Clear();
    }
    Mostra("panel_propriedade", Value);
    const bool editavel = Value && Campo("IMPORTADA")->AsInteger() == 0;
    Habilita("DBEdit32", editavel);
    Habilita("b_propriedade", editavel);
}

void TF_Nota_Entrada_Detalhe::ExibeChaveAcesso()
{
    const QVariant eletronico =
        korva::RetornaValorCampo("korva_fis.modelo_documento_efd", "eletronico", "id_modelo_documento_efd", {},
                                 Campo("ID_MODELO_DOCUMENTO_EFD")->Value());
    HabilitaEmCor("DBEdit_ChaveAcessoNFe", Campo("IMPRIME_NOTA")->AsInteger() == 0 && eletronico.toInt() == 1);
}

// --- save, new, close ------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe::Panel24Exit()
{
    if (EmEdicao())
        Valor_Total(*cabecalho_);
}

void TF_Nota_Entrada_Detalhe::OnCommitReclassificacao(bool Deleting)
{
    if (!Deleting && auditaNumero_)
        GravaAuditoriaNumero(qint64(numero_antigo), Campo("NOTA_ENTRADA")->Value());
    Webhook.EnviaWebhookReclassificacao(Deleting, Campo("SEQUENCIAL_NOTA_ENTRADA")->Value());
}

void TF_Nota_Entrada_Detalhe::GravaComAuditoria(bool AuditaNumero)
{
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
    if (!Campo("DATA_BAIXA_DIVERGENCIA")->IsNull() || !b_conferir_nota->isEnabled())
        return;
    // Until the closing is on this screen the invoice is saved as it stands.
    if (!Ganchos.ConferirNota) {
        MessageDlg(QStringLiteral("A conferência da nota (\"Fechar Nota\") ainda não está disponível na tela antiga de "
                                  "Notas Fiscais de Entrada: a nota será gravada sem ser conferida."),
                   mtInformation, {mbOK});
        return;
    }
    b_conferir_nota->click();
}

void TF_Nota_Entrada_Detalhe::B_GravaClick()
{
    ExecutaComBotao(B_Grava, [this] {
        bool audita = false;
        if (!SituacaoSomenteLeitura(Situacao())) {
            const bool semOrdem = !korva::sql::Valor(QStringLiteral("SELECT 1 FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE "
                                                                    "WHERE SEQUENCIAL_NOTA_ENTRADA = :CHAVE"),
                                                     {{"CHAVE", Campo("SEQUENCIAL_NOTA_ENTRADA")->Value()}})
                                       .isValid();
            if (ui_->GroupBox1->isVisibleTo(this) && ui_->panel_Solicitante->isVisibleTo(this) && semOrdem
                && Campo("CODIGO_FUNCIONARIO")->IsNull()) {
                PageControl1->setCurrentIndex(0);
                ui_->DBEdit11->setFocus();
                MessageDlg(QStringLiteral("Informe o solicitante da ordem de compra!"), mtError, {mbOK});
                platform::Abort();
            }
            if (ui_->DBEdit1->isEnabled())
                ui_->DBEdit1->setFocus();
            ConfereAntesDeGravar();
            // An invoice created in this show writes no number audit.
            audita = auxT == 1 && Campo("NOTA_ENTRADA")->AsFloat() != numero_antigo;
        }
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
        if (Situacao() == u'D') {
            PoeEmEdicao();
            platform::Abort();
        }
    }
    ativaDesativaTela(true);
    ExecutaComBotao(B_Novo, [this] { GravaComAuditoria(false); });
    Novo();
    if (OnShow)
        OnShow();
    korva::DefineCor(ui_->DBEdit5, korva::clWhite());
}

void TF_Nota_Entrada_Detalhe::FormClose(CloseAction& action)
{
    if (cabecalho_ && PageControl1->isTabVisible(PageControl1->indexOf(ui_->TabInvoice)) && valor_total_invoice.isValid()
        && platform::Decimal::Parse(valor_total_invoice.toString()) != Campo("VALOR_TOTAL")->AsDecimal()
        && MessageDlg(QStringLiteral("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! "
                                     "Deseja continuar?"),
                      mtConfirmation, mbYesNo)
               != mrYes) {
        action = caNone;
        return;
    }
    if (cabecalho_ && lista_ && !lista_->v_AprovacaoTituloPagar && Situacao() == u'D'
        && MessageDlg(QStringLiteral("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"),
                      mtConfirmation, mbYesNo)
               != mrYes) {
        action = caNone;
        PoeEmEdicao();
        return;
    }
    TF_DetailGrid2::FormClose(action);
    if (action == caNone || !cabecalho_)
        return;
    TimerSefaz->stop();
    // The list shows the stored rows again, on the invoice just edited.
    const QVariant chave = Campo("SEQUENCIAL_NOTA_ENTRADA")->Value();
    if (EmEdicao())
        cabecalho_->Cancel();
    cabecalho_->Close();
    cabecalho_->Open();
    if (!Vazio(chave))
        cabecalho_->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave);
}

// --- what the header's rules ask ------------------------------------------------------------------

bool TF_Nota_Entrada_Detalhe::Exibindo() const { return isVisible() || IsShowingModal(); }

bool TF_Nota_Entrada_Detalhe::NotaFechada() const { return b_conferir_nota->text() == u"&Reabrir Nota"; }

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
