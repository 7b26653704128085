/*
 * Runs the window that manages electronic documents, with one tab page per document family. The
 * constructor prepares queries, grids and buttons without opening a list; a gerenciar routine then
 * shows its page, opens its query and the company's parameter queries, adjusts the panels and
 * blocks in ShowModal, during which FormShow finishes the layout from that data. Routines that
 * need the current document take it from retornaQueryDocumento, which picks the first query
 * holding rows. Flags such as V_ExistGuiaRecolhimento are set before the window opens and reset
 * once it closes.
 */
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/edocs/SQLeDoc.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/OrdemFiltroGrade.h"
#include "src/foundation/forms/VinculoCampos.h"

#include "ui_U_eDoc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

using namespace korva::edoc;

// Points to the window constructed last. The constructor sets it, and the destructor clears it
// only if it still points to the window being destroyed.
TF_eDoc* F_eDoc = nullptr;

namespace {

// Compared with vIdentificador. Only for this caller is Q_NotasDestinadas opened in gerenciarNFe
// and accepted as a source of the current document.
const QString kChamadorNotaEntrada = QStringLiteral("Ex_F_Nota_Entrada_Novo");

// Sets database, name and statement but opens nothing; parameters and opening are left to the
// routine that shows the list.
void PreparaQuery(platform::db::Query& q, const char* nome, const QString& sql)
{
    q.SetDatabase(&Data_Base());
    q.Name = QString::fromLatin1(nome);
    q.SQL().SetText(sql);
}

// Tests Active first, so a query that is still closed counts as having no rows and callers can go
// on to read fields after a true result.
bool TemLinha(platform::db::Query& q) { return q.Active() && !q.IsEmpty(); }

// A list whose rows the user ticks in its first column; the rest is read only.
void MontaGradeMarcavel(platform::ui::DBGrid& grade, platform::db::DataSource& fonte,
                        std::initializer_list<std::pair<const char*, const char*>> colunas)
{
    // The grid as a whole has to allow editing for the ticks to work, so the other columns are
    // locked one by one: only SEL stays writable and is drawn as a check box.
    grade.SetDataSource(&fonte);
    grade.SetOptions(platform::ui::DBGrid::Editing | platform::ui::DBGrid::AlwaysShowSelection);
    for (const auto& [campo, titulo] : colunas) {
        platform::ui::GridColumn* coluna = grade.Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
        const bool marca = QLatin1String(campo) == QLatin1String("SEL");
        coluna->SetReadOnly(!marca);
        coluna->SetCheckBox(marca);
    }
}

}  // namespace

// The order of the steps matters: queries get their statements and handlers, data sources are tied
// to them, the body is built, its widgets are copied into members, and only then are grids and
// actions connected through those members.
TF_eDoc::TF_eDoc(QObject* owner) : TF_Single_Form5(owner), ui_(std::make_unique<Ui::TF_eDoc>())
{
    SetName(QStringLiteral("F_eDoc"));
    SetCaption(QStringLiteral("Gerenciador e-Doc"));
    resize(1020, 605);
    F_eDoc = this;
    FabricaCheckout = korva::edoc::FabricaCheckoutCartaoRegistrada();

    PreparaQuery(Q_NFe, "Q_NFe", SQLNFe());
    PreparaQuery(Q_NotasDestinadas, "Q_NotasDestinadas", SQLNotasDestinadas());
    PreparaQuery(Q_Romaneio, "Q_Romaneio", SQLRomaneio());
    PreparaQuery(Q_OrdemCompra, "Q_OrdemCompra", SQLOrdemCompra());
    PreparaQuery(Q_Parametros, "Q_Parametros", SQLParametros());
    PreparaQuery(Q_ParametrosVendas, "Q_ParametrosVendas", SQLParametrosVendas());
    PreparaQuery(Q_UsuarioPreferencias, "Q_UsuarioPreferencias", SQLUsuarioPreferencias());
    // The other families' lists are filled by their own entry routines.
    for (auto* q : {&Q_Cte, &Q_NFSe, &Q_Viagem})
        q->SetDatabase(&Data_Base());
    // Marks are the user's until an action reads them: kept in the cache only.
    for (auto* q : {&Q_NFe, &Q_Romaneio, &Q_OrdemCompra, &Q_Cte, &Q_Viagem, &Q_MDFe})
        q->SetCachedUpdates(true);
    // Looks the field up with FindField, which allows for a result without that column, so one
    // handler can serve several queries.
    const auto valorTotal = [](platform::db::DataSet& q) {
        if (auto* f = q.FindField("VALOR_TOTAL"))
            f->DisplayFormat = QStringLiteral("#,0.00");
    };
    Q_NFe.AfterOpen = valorTotal;
    Q_OrdemCompra.AfterOpen = valorTotal;
    Q_Romaneio.AfterOpen = [this, valorTotal](platform::db::DataSet& q) {
        valorTotal(q);
        if (auto* f = q.FindField("PESO_BRUTO"))
            f->DisplayFormat = QStringLiteral("#,0.000");
        // Each opening of the list remembers the load list of the first row, or 0 for an empty
        // result. gerenciarRomaneio relies on this right after Open() when it looks up the trip.
        v_sequencial_romaneio_selecionado =
            q.IsEmpty() ? 0 : int(q.FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger());
    };

    DS_NFe.SetDataSet(&Q_NFe);
    DS_Cte.SetDataSet(&Q_Cte);
    DS_NFSe.SetDataSet(&Q_NFSe);
    DS_Romaneio.SetDataSet(&Q_Romaneio);
    DS_OrdemCompra.SetDataSet(&Q_OrdemCompra);
    DS_Viagem.SetDataSet(&Q_Viagem);
    DS_MDFe.SetDataSet(&Q_MDFe);
    DS_NotasDestinadas.SetDataSet(&Q_NotasDestinadas);

    // The pointers copied below come from ui_, so the body has to be built before the first of
    // them is read.
    MontaCorpo(*this, *ui_);
    Ui::TF_eDoc& u = *ui_;
    PageControl1 = u.PageControl1;
    TabSheetNFe = u.TabSheetNFe;
    TabSheetCTe = u.TabSheetCTe;
    TabSheetNFSe = u.TabSheetNFSe;
    TabSheetRomaneio = u.TabSheetRomaneio;
    TabSheetOrdemCompra = u.TabSheetOrdemCompra;
    TabSheetViagem = u.TabSheetViagem;
    TabSheetMDFe = u.TabSheetMDFe;
    TabSheetDFe = u.TabSheetDFe;
    GridNFe = u.GridNFe;
    GridCTe = u.GridCTe;
    GridNFSe = u.GridNFSe;
    GridRomaneio = u.GridRomaneio;
    GridOrdemCompra = u.GridOrdemCompra;
    GridViagem = u.GridViagem;
    GridMDFe = u.GridMDFe;
    GridDFe = u.GridDFe;
    DBText4 = u.DBText4;
    DBText18 = u.DBText18;
    lblProtocolo = u.lblProtocolo;
    lblLinhaDigitavel = u.lblLinhaDigitavel;
    GroupBoxCancelamento = u.GroupBoxCancelamento;
    lblProtocoloCancelamento = u.lblProtocoloCancelamento;
    Panel1 = u.Panel1;
    Panel4 = u.Panel4;
    Pnl_Impressao = u.Pnl_Impressao;
    pnlVerificaCertificado = u.pnlVerificaCertificado;
    pnlAlerta = u.pnlAlerta;
    pnlStatusComunicacaoManager = u.pnlStatusComunicacaoManager;
    MemoMensagemFalhaComunicacao = u.MemoMensagemFalhaComunicacao;
    lblInfoCertificado = u.lblInfoCertificado;
    lblInfoDataCertificado = u.lblInfoDataCertificado;
    lblTextoDocumentosPendentes = u.lblTextoDocumentosPendentes;
    LblDanfeDacte = u.LblDanfeDacte;
    lblOperacoes = u.lblOperacoes;
    lblExtras = u.lblExtras;
    btnEnvia = u.btnEnvia;
    btnResolve = u.btnResolve;
    btnCancela = u.btnCancela;
    btnImprime = u.btnImprime;
    btnPreview = u.btnPreview;
    btnReenvia = u.btnReenvia;
    btnExporta = u.btnExporta;
    btnInutiliza = u.btnInutiliza;
    btnDocumentos = u.btnDocumentos;
    BtnCertificados = u.BtnCertificados;
    btnComprovantes = u.btnComprovantes;
    btnEncerra = u.btnEncerra;
    btnMonitoramento = u.btnMonitoramento;
    btnTermoCompromisso = u.btnTermoCompromisso;
    btnObservacoesCompraGado = u.btnObservacoesCompraGado;
    btnObservacoesRomaneio = u.btnObservacoesRomaneio;
    btnExportaRomaneio = u.btnExportaRomaneio;
    btnContingencia = u.btnContingencia;
    b_SelecionarTodos = u.b_SelecionarTodos;
    b_DesmarcarTodos = u.b_DesmarcarTodos;
    b_InverterSelecao = u.b_InverterSelecao;
    BtnImprimeFormulario = u.BtnImprimeFormulario;
    BtnCancelaFormulario = u.BtnCancelaFormulario;
    btnComprovantePy = u.btnComprovantePy;
    btnDocumentosPy = u.btnDocumentosPy;
    BtnCancelaIntegral = u.BtnCancelaIntegral;
    GroupBoxProgresso = u.GroupBoxProgresso;
    RichProgresso = u.RichProgresso;
    GroupBoxEdoc = u.GroupBoxEdoc;
    lblAmbiente = u.lblAmbiente;
    lblSefaz = u.lblSefaz;
    lblScan = u.lblScan;
    comboModo = u.comboModo;
    btnAtualizaStatus = u.btnAtualizaStatus;
    GroupBoxMotivoContingencia = u.GroupBoxMotivoContingencia;
    ComboBoxMotivoContingencia = u.ComboBoxMotivoContingencia;
    // The invoice keeps 256 characters of the reason, the layout's limit: a
    // longer one typed would stop a send after the invoice went to P.
    if (QLineEdit* motivo = ComboBoxMotivoContingencia->lineEdit())
        motivo->setMaxLength(256);
    CheckUtilizaImpressaoEdoc = u.CheckUtilizaImpressaoEdoc;
    ComboBoxImpressoras = u.ComboBoxImpressoras;

    // Shared by the load-list and purchase-order grids. Positions count from 0: SEL is column 0
    // and the invoice ID column 1, the one gerenciarOrdemCompra hides by number, so moving a
    // column here means changing that index too.
    const std::initializer_list<std::pair<const char*, const char*>> colunasLista{
        {"SEL", "Sel"},
        {"ID_NOTA_FISCAL", "ID"},
        {"NUMERO_DOCUMENTO", "Documento"},
        {"SERIE", "Série"},
        {"DATA_EMISSAO", "Emissão"},
        {"DESTINATARIO", "Destinatário"},
        {"VALOR_TOTAL", "Valor Total"},
        {"DESCRICAO_SITUACAO", "Situação"},
        {"CHAVE_ACESSO", "Chave de Acesso"}};
    // The invoice page shows a single document, so its grid is read only and has no SEL column.
    korva::MontaGradeSomenteLeitura(*GridNFe, DS_NFe,
                                    {{"NUMERO_DOCUMENTO", "Documento"},
                                     {"SERIE", "Série"},
                                     {"TIPO", "Tipo"},
                                     {"DATA_EMISSAO", "Emissão"},
                                     {"DESTINATARIO", "Destinatário"},
                                     {"VALOR_TOTAL", "Valor Total"},
                                     {"DESCRICAO_SITUACAO", "Situação"},
                                     {"DESCRICAO_FORMA_EMISSAO", "Forma de Emissão"}});
    MontaGradeMarcavel(*GridRomaneio, DS_Romaneio, colunasLista);
    MontaGradeMarcavel(*GridOrdemCompra, DS_OrdemCompra, colunasLista);
    // The marks are the user's: the grids order and filter the rows held.
    OrdemRomaneio = new korva::OrdemFiltroGrade(*GridRomaneio, Q_Romaneio);
    OrdemOrdemCompra = new korva::OrdemFiltroGrade(*GridOrdemCompra, Q_OrdemCompra);
    GridCTe->SetDataSource(&DS_Cte);
    GridNFSe->SetDataSource(&DS_NFSe);
    GridViagem->SetDataSource(&DS_Viagem);
    GridMDFe->SetDataSource(&DS_MDFe);
    GridDFe->SetDataSource(&DS_NotasDestinadas);

    ppChaveAcesso = new QMenu(this);
    ppChaveAcesso->setObjectName(QStringLiteral("ppChaveAcesso"));
    CopiarChaveAcesso1 = ppChaveAcesso->addAction(QStringLiteral("Copiar Chave Acesso"));
    CopiarChaveAcesso1->setObjectName(QStringLiteral("CopiarChaveAcesso1"));

    // Three minutes, repeating. The timer is started in FormCreate; the stand-by timer below it
    // gets one minute and is not started here.
    TimerAtualizaStatus.setInterval(180000);
    TimerAtualizaStatus.setSingleShot(false);
    TimerStandBy.setInterval(60000);
    LigaAcoes();
    // These buttons are copied after LigaAcoes, which therefore cannot use their members. All four
    // start hidden.
    btnObservacoesViagem = u.btnObservacoesViagem;
    btnDesfazerFaturamentoCTe = u.btnDesfazerFaturamentoCTe;
    btnObservacoesViagem->setVisible(false);
    btnDesfazerFaturamentoCTe->setVisible(false);
    btnAverbarSeguro = u.btnAverbarSeguro;
    btnAverbarSeguro->setVisible(false);
    btnAverbarSeguroManual = u.btnAverbarSeguroManual;
    btnAverbarSeguroManual->setVisible(false);
    PreparaPaginasCTe();
    LigaAcoesCTe();
    PreparaPaginaMDFe();
    PreparaPaginaNFSe();
    PreparaEventosMDFe();
    LigaObservacoes();
    LigaDesfazFaturamento();
}

TF_eDoc::~TF_eDoc()
{
    // Runs before the timers stop and before the members go. Within a destructor the call resolves
    // to this class or its bases, not to a derived window's version.
    FormDestroy();
    TimerAtualizaStatus.stop();
    TimerStandBy.stop();
    if (F_eDoc == this)
        F_eDoc = nullptr;
}

void TF_eDoc::FormCreate()
{
    TF_Single_Form5::FormCreate();
    FSemControle = false;
    // Clears what an earlier document could have left in the billing and validation fields before
    // the first list is shown.
    vParametroDataFaturamento = 0;
    vDataFaturamento.clear();
    V_ValidaSigSifApuracaoFechamentoAbate = false;
    V_ExistGuiaRecolhimento = false;
    // The page for received documents starts hidden; gerenciarNFe brings it up for an imported
    // one.
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetDFe), false);
    pnlStatusComunicacaoManager->setVisible(false);
    TimerAtualizaStatus.start();
}

bool TF_eDoc::ImportadaDoCaller()
{
    // Three conditions have to hold: the incoming-invoice caller, an open row in
    // Q_NotasDestinadas, and IMPORTADA equal to 1. The row test comes before the field is read, so
    // a closed query gives false.
    return vIdentificador == kChamadorNotaEntrada && TemLinha(Q_NotasDestinadas)
           && Q_NotasDestinadas.FieldByName("IMPORTADA")->AsInteger() == 1;
}

void TF_eDoc::FormShow()
{
    TF_Single_Form5::FormShow();
    pnlAlerta->setVisible(false);
    pnlAlerta->setEnabled(false);
    // Decided from the rows gerenciarNFe has already opened. For an imported document the method
    // stops after the preferences and the mode, leaving the reduced layout that gerenciarNFe built
    // as it is.
    const bool importada = ImportadaDoCaller();
    carregarPreferenciasUsuario();
    consultarModoManager();
    if (importada) {
        GroupBoxEdoc->setVisible(false);
        return;
    }
    const bool paginaNFe = PageControl1->isTabVisible(PageControl1->indexOf(TabSheetNFe));
    // The certificates button needs the invoice page and a row whose origin and situation are both
    // "A". The row test stands before the field reads because && stops at the first false part.
    BtnCertificados->setVisible(paginaNFe && TemLinha(Q_NFe)
                                && Q_NFe.FieldByName("ORIGEM")->AsString() == QLatin1String("A")
                                && Q_NFe.FieldByName("SITUACAO")->AsString() == QLatin1String("A"));
    // Asks whether the tab is shown, not whether it is the current one, so the buttons follow the
    // page chosen by MostraSomente.
    const auto visivel = [this](QWidget* pagina) { return PageControl1->isTabVisible(PageControl1->indexOf(pagina)); };
    btnDocumentos->setVisible(visivel(TabSheetNFe) || visivel(TabSheetRomaneio) || visivel(TabSheetViagem)
                              || visivel(TabSheetCTe) || visivel(TabSheetNFSe));
    btnTermoCompromisso->setVisible(visivel(TabSheetRomaneio));
    // One observation button per page: the purchase order's on its page, the
    // load list's on the load-list and invoice pages.
    const bool ordemCompra = visivel(TabSheetOrdemCompra);
    btnObservacoesCompraGado->setVisible(ordemCompra);
    btnObservacoesRomaneio->setVisible(!ordemCompra && (visivel(TabSheetRomaneio) || visivel(TabSheetNFe)));
    carregarPreferenciasUsuario();
    BtnImprimeFormulario->setEnabled(true);
    // The flag comes from AbreParametrosVendas, which has to run before ShowModal; otherwise the
    // button follows the company opened before.
    btnMonitoramento->setVisible(utilizaSistemaMonitoramento);
    HabilitarControleContingenciaEPEC(true);
    TrataIndicadoresContingencia(retornaFormaEmissaoNFe());
    // With no document open, the permission is asked with an invalid company instead of reading
    // through a null pointer. The result has to be there before AplicaDesenhoModo draws the list.
    platform::db::Query* documentos = retornaQueryDocumento();
    vPermiteContigenciaFSDA =
        permiteContingenciaFSDA(documentos ? documentos->FieldByName("CODIGO_EMPRESA")->Value() : QVariant());
    // FS-DA refused: the list greys its entry and refuses it on choosing.
    AplicaDesenhoModo();
    // Keeps the mode selected when the window was shown, taken last so that the adjustments above
    // are included.
    comboTag_ = comboModo->currentIndex();
}

void TF_eDoc::FormClose(platform::ui::CloseAction& action)
{
    TF_Single_Form5::FormClose(action);
    // Caught here so that a database failure shows a box instead of leaving the close handler; the
    // log is still emptied below, and the next showing starts with a blank one.
    try {
        gravarPreferenciasUsuario();
    } catch (const std::exception& erro) {
        // The window still closes; the stored choice stays as it was.
        platform::ui::MessageDlg(QStringLiteral("Não foi possível gravar as preferências de impressão do usuário.\r")
                                     + TextoDoErro(erro),
                                 platform::ui::mtError, {platform::ui::mbOK});
    }
    RichProgresso->clear();
}

void TF_eDoc::MostraSomente(QWidget* Pagina)
{
    // The tab switch's own handler is for the user's switches.
    mudandoPaginaPeloCodigo_ = true;
    // Resets the flag through a destructor, so it also returns to false when a call below raises.
    // Left at true, it would go on marking later page changes by the user as made by code.
    struct Libera {
        bool& b;
        ~Libera() { b = false; }
    } libera{mudandoPaginaPeloCodigo_};
    // Hiding the current tab can itself make Qt select another one, so this loop needs the flag as
    // much as the explicit selection after it.
    for (QWidget* p : {TabSheetNFe, TabSheetCTe, TabSheetNFSe, TabSheetRomaneio, TabSheetOrdemCompra, TabSheetViagem,
                       TabSheetMDFe, TabSheetDFe})
        PageControl1->setTabVisible(PageControl1->indexOf(p), p == Pagina);
    PageControl1->setCurrentWidget(Pagina);
}

void TF_eDoc::AbreParametros(const QVariant& CodigoEmpresa)
{
    // Closed first, so that the new company is bound to a closed query and the row read afterwards
    // belongs to it.
    Q_Parametros.Close();
    Q_Parametros.ParamByName("CODIGO_EMPRESA")->SetValue(CodigoEmpresa);
    Q_Parametros.Open();
}

void TF_eDoc::AbreParametrosVendas(const QVariant& CodigoEmpresa)
{
    Q_ParametrosVendas.Close();
    Q_ParametrosVendas.ParamByName("CODIGO_EMPRESA")->SetValue(CodigoEmpresa);
    Q_ParametrosVendas.Open();
    // Both flags are derived again on each opening. A company without a parameter row gets false
    // for both, not the values of the previous company.
    utilizaSistemaMonitoramento =
        !Q_ParametrosVendas.IsEmpty() && Q_ParametrosVendas.FieldByName("UTILIZA_MONITORAMENTO_VIAGEM")->AsInteger() == 1;
    utilizaIntegracaoSafeTrace =
        !Q_ParametrosVendas.IsEmpty() && Q_ParametrosVendas.FieldByName("INTEGRA_SAFE_TRACE")->AsInteger() == 1;
}

int TF_eDoc::UtilizaNfe()
{
    // Answers 0 when the sales parameters are closed or have no row, so callers that test for 1
    // treat a missing configuration as not using NF-e.
    return TemLinha(Q_ParametrosVendas) ? Q_ParametrosVendas.FieldByName("UTILIZA_NFE")->AsInteger() : 0;
}

korva::edoc::TNFe TF_eDoc::gerenciarNFe(int id_nota_fiscal)
{
    // Has three outcomes: an imported received document opens the reduced layout, a found invoice
    // the full one, and otherwise a warning appears and no window opens. ShowModal blocks, so the
    // code after it sees the state left by the user.
    MostraSomente(TabSheetNFe);
    btnExportaRomaneio->setVisible(false);
    Panel4->setVisible(false);
    btnComprovantes->setVisible(true);

    Q_NFe.Close();
    Q_NFe.ParamByName("ID_NOTA_FISCAL")->SetAsInteger(id_nota_fiscal);
    Q_NFe.Open();
    // Closed for every caller and opened again only for the incoming-invoice one, so a row of an
    // earlier invoice cannot be taken for this one.
    Q_NotasDestinadas.Close();
    if (vIdentificador == kChamadorNotaEntrada) {
        Q_NotasDestinadas.ParamByName("ID_NOTA_FISCAL")->SetAsInteger(id_nota_fiscal);
        Q_NotasDestinadas.Open();
    }
    // Q_NFe is first in the search order, so its company is used when the invoice was found; a row
    // in Q_NotasDestinadas serves only when none of the other lists has one.
    platform::db::Query* documentos = retornaQueryDocumento();
    const QVariant empresa = documentos ? documentos->FieldByName("CODIGO_EMPRESA")->Value() : QVariant();
    AbreParametros(empresa);
    AbreParametrosVendas(empresa);

    if (ImportadaDoCaller()) {
        // MostraSomente has left only the NF-e tab visible, so this exchanges it for the
        // received-document tab before making that one current.
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheetNFe), false);
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheetDFe), true);
        PageControl1->setCurrentWidget(TabSheetDFe);
        comboModo->setEnabled(false);
        Panel1->setVisible(true);
        pnlVerificaCertificado->setVisible(false);
        Pnl_Impressao->setVisible(false);
        GroupBoxCancelamento->setVisible(false);
        GroupBoxEdoc->setVisible(false);
        lblOperacoes->setVisible(false);
        lblExtras->setVisible(false);
        for (QPushButton* b : {btnEnvia, btnResolve, btnCancela, btnReenvia, btnInutiliza, btnDocumentos,
                               BtnCertificados, btnComprovantes, btnEncerra, btnMonitoramento, btnTermoCompromisso,
                               btnObservacoesCompraGado, btnObservacoesRomaneio})
            b->setVisible(false);
        btnExporta->setFixedWidth(75);
        DBText18->setText(Q_NotasDestinadas.FieldByName("CHAVE_ACESSO")->AsString());
        const QString especie = Q_NotasDestinadas.FieldByName("ESPECIE")->AsString().toUpper();
        const int dfe = PageControl1->indexOf(TabSheetDFe);
        // A kind other than NFE and CTE keeps the label and the tab text that are already there.
        // The value was put in upper case above, so the comparison ignores case.
        if (especie == QLatin1String("NFE")) {
            LblDanfeDacte->setText(QStringLiteral("DANFE"));
            PageControl1->setTabText(dfe, QStringLiteral(" NFe "));
        } else if (especie == QLatin1String("CTE")) {
            LblDanfeDacte->setText(QStringLiteral("DACTE"));
            PageControl1->setTabText(dfe, QStringLiteral(" CTe "));
        }
        if (UtilizaNfe() == 1) {
            ConfigurarConexaoManager(QVariant());
            Pnl_Impressao->setVisible(false);
            resize(width(), 531);
        }
        ShowModal();
    } else if (TemLinha(Q_NFe)) {
        MostraNFe();
        GroupBoxCancelamento->setVisible(Q_NFe.FieldByName("SITUACAO")->AsString() == QLatin1String("C"));
        if (UtilizaNfe() != 1) {
            Panel1->setVisible(false);
            pnlVerificaCertificado->setVisible(false);
            Pnl_Impressao->setVisible(true);
            // The window shrinks by the height of the hidden panel: if Panel1 is 80 high, the
            // height becomes 607 - 80 = 527. This form layout is used when the company does not
            // work with NF-e.
            resize(width(), 607 - Panel1->height());
            BtnCancelaFormulario->setEnabled(false);
        } else {
            // A failed configuration shows its own box and does not raise, so the window still
            // opens. The call also opens Q_Parametros again, from which the contingency reasons
            // are read below.
            ConfigurarConexaoManager(QVariant());
            VerificaVencimentoCertificado(QStringLiteral("nfe"));
            pnlVerificaCertificado->setVisible(true);
            carregarMotivosContingencia(Q_Parametros.FieldByName("EDOC_MOTIVOS_CONTINGENCIA")->AsString());
            Panel1->setVisible(true);
            Pnl_Impressao->setVisible(false);
            resize(width(), 605);
        }
        V_ExistGuiaRecolhimento = false;
        // A settlement's incoming invoice whose purchase order carries ICMS
        // collection guides may not be cancelled while they exist.
        if (Q_NFe.FieldByName("ORIGEM")->AsString() == QLatin1String("FE")) {
            const QVariant ordem = korva::sql::Valor(SQLOrdemCompraDoAcerto(),
                                                     {{"SEQUENCIAL_NOTA", Q_NFe.FieldByName("SEQUENCIAL_NOTA")->Value()}});
            // A null value means that no purchase order belongs to the invoice, and the flag then
            // stays false. The guides are looked up only for a found order, in the invoice's
            // company.
            if (!ordem.isNull())
                V_ExistGuiaRecolhimento = verificaGuiaRecolhimentoCompraGado(
                    ordem.toLongLong(), Q_NFe.FieldByName("CODIGO_EMPRESA")->AsLargeInt());
        }
        ShowModal();
    } else {
        platform::ui::MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
    }
    // The flag holds for one showing only; reset here, it cannot affect the next document managed
    // by this window.
    V_ExistGuiaRecolhimento = false;

    korva::edoc::TNFe nfe;
    // The id is returned even if nothing was found or shown; the two situation texts are filled
    // only when the invoice still has a row after the reload.
    nfe.id_nota = id_nota_fiscal;
    if (TemLinha(Q_NFe)) {
        // The situation as it stands after the window closed.
        Q_NFe.Close();
        Q_NFe.Open();
        if (!Q_NFe.IsEmpty()) {
            nfe.situacao = Q_NFe.FieldByName("SITUACAO")->AsString();
            nfe.descricao_situacao = Q_NFe.FieldByName("DESCRICAO_SITUACAO")->AsString();
        }
    }
    return nfe;
}

void TF_eDoc::MostraNFe()
{
    // Copies the current row into plain labels. They are not bound to the query, so after a reload
    // the method has to be called again for them to follow.
    DBText4->setText(Q_NFe.FieldByName("CHAVE_ACESSO")->AsString());
    lblProtocolo->setText(Q_NFe.FieldByName("PROTOCOLO")->AsString());
    lblLinhaDigitavel->setText(Q_NFe.FieldByName("LINHA_DIGITAVEL")->AsString());
    lblProtocoloCancelamento->setText(Q_NFe.FieldByName("PROTOCOLO_CANCELAMENTO")->AsString());
}

void TF_eDoc::gerenciarOrdemCompra(int id_ordem_compra)
{
    MostraSomente(TabSheetOrdemCompra);
    // Column 1 is the invoice ID in the shared column list, counted after SEL at 0.
    GridOrdemCompra->setColumnHidden(1, true);
    Q_OrdemCompra.Close();
    Q_OrdemCompra.ParamByName("ID_ORDEM_COMPRA_GADO")->SetAsInteger(id_ordem_compra);
    Q_OrdemCompra.Open();
    Panel4->setVisible(true);
    if (!Q_OrdemCompra.IsEmpty()) {
        const QVariant empresa = Q_OrdemCompra.FieldByName("CODIGO_EMPRESA")->Value();
        AbreParametrosVendas(empresa);
        // This call opens Q_Parametros for the document's company, and nothing earlier in this
        // method does. The contingency reasons below are read from that query, so the order has to
        // stay.
        ConfigurarConexaoManager(QVariant());
        VerificaVencimentoCertificado(QStringLiteral("nfe"));
        carregarMotivosContingencia(Q_Parametros.FieldByName("EDOC_MOTIVOS_CONTINGENCIA")->AsString());
        // Both checks are made before the window opens, since ShowModal returns only once the user
        // has finished; the flags are reset after it.
        V_ValidaSigSifApuracaoFechamentoAbate = possuiApuracaoSigSifFechada(id_ordem_compra);
        V_ExistGuiaRecolhimento = verificaGuiaRecolhimentoCompraGado(id_ordem_compra, empresa.toLongLong());
        ShowModal();
    } else {
        platform::ui::MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
    }
    V_ValidaSigSifApuracaoFechamentoAbate = false;
    V_ExistGuiaRecolhimento = false;
}

void TF_eDoc::gerenciarRomaneio()
{
    // Empties the IN-clause set 14 on every way out: the early return for an empty list, the
    // normal end and an exception. Errors are swallowed because an exception leaving a destructor
    // during unwinding would end the program.
    struct LimpaAoSair {
        ~LimpaAoSair()
        {
            try {
                korva::LimpaClausulaIn(14);
            } catch (...) {
            }
        }
    } limpa;
    MostraSomente(TabSheetRomaneio);
    btnExportaRomaneio->setVisible(true);
    btnComprovantes->setVisible(true);
    btnDesfazer->setVisible(true);
    // No parameter is bound here. Opening also runs the AfterOpen handler, which sets
    // v_sequencial_romaneio_selecionado for the calls near the end.
    Q_Romaneio.Close();
    Q_Romaneio.Open();
    Panel4->setVisible(true);
    const QVariant empresa = Q_Romaneio.IsEmpty() ? QVariant() : Q_Romaneio.FieldByName("CODIGO_EMPRESA")->Value();
    AbreParametros(empresa);
    AbreParametrosVendas(empresa);
    // An empty list ends here without a box and without opening the window, unlike the invoice and
    // purchase-order routines, which show a warning.
    if (Q_Romaneio.IsEmpty())
        return;
    if (UtilizaNfe() != 1) {
        Panel1->setVisible(false);
        pnlVerificaCertificado->setVisible(false);
        Pnl_Impressao->setVisible(true);
        resize(width(), 607 - Panel1->height());
        BtnCancelaFormulario->setEnabled(false);
    } else {
        ConfigurarConexaoManager(QVariant());
        VerificaVencimentoCertificado(QStringLiteral("nfe"));
        pnlVerificaCertificado->setVisible(true);
        Panel1->setVisible(true);
        Pnl_Impressao->setVisible(false);
        resize(width(), 600);
    }
    // Runs for both layouts, so the parameter row is tested first; without one the reasons are
    // loaded from an empty text.
    carregarMotivosContingencia(Q_Parametros.Active() && !Q_Parametros.IsEmpty()
                                    ? Q_Parametros.FieldByName("EDOC_MOTIVOS_CONTINGENCIA")->AsString()
                                    : QString());
    // The trip of the first load list (later ones as the user scrolls).
    verificaViagemRomaneio(v_sequencial_romaneio_selecionado);
    verificaDocumentosViagem(v_sequencial_romaneio_selecionado, 0);
    ShowModal();
}

// Returns the first query holding rows, in the order of the list, or null when none does; callers
// have to test for that. With rows in both Q_NFe and Q_Romaneio, for example, the result is Q_NFe.
// The pointer refers to a member of the window and must not be deleted.
platform::db::Query* TF_eDoc::retornaQueryDocumento()
{
    for (platform::db::Query* q : {&Q_NFe, &Q_Romaneio, &Q_OrdemCompra, &Q_Cte, &Q_Viagem, &Q_NFSe, &Q_MDFe})
        if (TemLinha(*q))
            return q;
    // Received documents come last and count only for the incoming-invoice caller.
    if (TemLinha(Q_NotasDestinadas) && vIdentificador == kChamadorNotaEntrada)
        return &Q_NotasDestinadas;
    return nullptr;
}

QString TF_eDoc::retornaModeloCupom(qint64 IdCupom)
{
    // Reads from the connection BancoCupom chooses, which can differ from the main database. A
    // coupon that is not found, or that has no matching model row, gives an empty string.
    platform::db::Query q(&BancoCupom());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT M.CODIGO
  FROM KORVA_PDV.CUPOM C
  JOIN KORVA_PDV.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD
 WHERE C.ID_CUPOM = :ID_CUPOM)SQL"));
    q.ParamByName(QStringLiteral("ID_CUPOM"))->SetAsFloat(IdCupom);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0)->AsString();
}

void TF_eDoc::exibirLog(const QString& texto, const QColor& cor)
{
    QTextCharFormat formato;
    formato.setForeground(cor);
    // Black lines are printed in normal weight; any other colour also turns the line bold, so
    // coloured messages stand out.
    formato.setFontWeight(cor == QColor(Qt::black) ? QFont::Normal : QFont::Bold);
    QTextCursor cursor(RichProgresso->document());
    cursor.movePosition(QTextCursor::End);
    // A new block is started only when the log already has text, so the first message does not
    // leave an empty line above it.
    if (!RichProgresso->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(texto, formato);
    // Moves the visible cursor to the end, which scrolls the newest message into view.
    RichProgresso->setTextCursor(cursor);
    if (RichProgresso->isVisible() && RichProgresso->isEnabled())
        RichProgresso->setFocus();
    // For country code 5860 a non-empty text is also shown in a box, and the caller waits until it
    // is closed.
    if (korva::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860 && !texto.isEmpty())
        platform::ui::MessageDlg(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo "
                                                "o erro retornado.\r")
                                     + texto,
                                 platform::ui::mtWarning, {platform::ui::mbOK});
    // Lets the window repaint while a long operation is logging. Other pending events run here
    // too, so a handler can be entered before the caller continues.
    platform::ui::Application::ProcessMessages();
}

void TF_eDoc::habilitaBotoes(bool Habilita, bool MantemObservacoes)
{
    // Sets one state for all action buttons. MantemObservacoes then enables five of them again:
    // with (false, true) btnEnvia is disabled while btnDocumentos stays usable. When Habilita is
    // true, the second argument changes nothing.
    for (QPushButton* b : {btnEnvia, btnResolve, btnCancela, btnImprime, btnPreview, btnReenvia, btnExporta,
                           btnInutiliza, btnEncerra, btnAtualizaStatus, btnObservacoesCompraGado,
                           btnObservacoesRomaneio, btnDocumentos, btnTermoCompromisso, btnComprovantes})
        b->setEnabled(Habilita);
    btnDesfazer->setEnabled(Habilita);
    if (MantemObservacoes)
        for (QPushButton* b :
             {btnObservacoesCompraGado, btnObservacoesRomaneio, btnDocumentos, btnTermoCompromisso, btnComprovantes})
            b->setEnabled(true);
}

void TF_eDoc::ConfigurarConexaoManager(const QVariant& CNPJ)
{
    try {
        platform::db::Query* documentos = retornaQueryDocumento();
        // Reads the parameters again for the current document's company, so the connection does
        // not keep the settings of a document managed before.
        AbreParametros(documentos ? documentos->FieldByName("CODIGO_EMPRESA")->Value() : QVariant());
        ConfiguracaoManager config;
        if (!Q_Parametros.IsEmpty()) {
            const auto v = [this](const char* c) { return Q_Parametros.FieldByName(c)->Value(); };
            // The values are assigned by position, so their order has to match the members of
            // ConfiguracaoManager. A company without a parameter row leaves config at its
            // defaults, and it is still handed on.
            config = {v("EDOC_HOST"),  v("EDOC_PORTA"),       v("EDOC_GRUPO"), v("EDOC_USUARIO"),
                      v("EDOC_SENHA"), v("EDOC_DELIMITADOR"), v("CNPJ")};
        }
        cliente_.Configura(config, CNPJ);
    } catch (const std::exception& erro) {
        const QString texto = TextoDoErro(erro);
        platform::ui::MessageBox(QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o "
                                                "erro retornado.\r")
                                     + texto,
                                 Caption(), platform::ui::MB_ICONSTOP);
    }
}

platform::db::Database& TF_eDoc::BancoCupom()
{
    // The separate coupon connection is used only if the type is tcDBE and the connection has been
    // set; in the other cases the main database answers. The caller gets a reference and does not
    // own it.
    if (FtipoConexao == TTipoConexao::tcDBE && ConexaoCupom)
        return *ConexaoCupom;
    return Data_Base();
}
