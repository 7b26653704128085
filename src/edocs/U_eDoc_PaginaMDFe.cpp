// The MDF-e page: the closed manifests put under key 16 by whoever opens it,
// their marks and selection, the tab's emission form and the manager's MDF-e
// status. The actions on the selection (send, resolve, cancel, close, export,
// e-mail) start from selecionarMDFe.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/edocs/mdfe/RegrasPaginaMDFe.h"
#include "src/edocs/mdfe/SQLPaginaMDFe.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

using namespace korva::edoc;

namespace {

const QColor kPreto(Qt::black);

void Prepara(platform::db::Query& q, const char* nome, const QString& sql)
{
    q.SetDatabase(&Data_Base());
    q.Name = QString::fromLatin1(nome);
    q.SQL().SetText(sql);
}

// The grid's columns in the page's order; only SEL is the user's.
void MontaGradeMDFe(platform::ui::DBGrid& grade, platform::db::DataSource& fonte)
{
    grade.SetDataSource(&fonte);
    // The rows are chosen by their Sel box, which a row-selecting grid would not let the clerk tick.
    grade.SetOptions(platform::ui::DBGrid::Editing | platform::ui::DBGrid::AlwaysShowSelection);
    struct Coluna {
        const char* campo;
        const char* titulo;
        bool visivel;
    };
    const Coluna colunas[] = {{"SEL", "Sel", true},
                              {"ESPECIE", "Esp", true},
                              {"SERIE", "Série", true},
                              {"NUMERO_MDFE", "Documento", true},
                              {"ID_MDFE", "ID", false},
                              {"DESCRICAO_SITUACAO", "Situação", true},
                              {"MODO", "Modo", true},
                              {"DESCRICAO_TIPO_EMITENTE", "Tipo MDFe", true},
                              {"EMITENTE_ID_ENTIDADE", "Entidade", false},
                              {"EMITENTE_RAZAO_SOCIAL", "Emitente", true},
                              {"VEICULO1_PLACA", "Placa", true},
                              {"DATA_EMISSAO", "Emissão", true},
                              {"TOTAL_VALOR_MERCADORIA_TRANSP", "Valor Carga", true},
                              {"USUARIO_CRIACAO", "Usuário Criação", true},
                              {"TOTAL_QUANTIDADE_DOC", "Qtd Doc.", true},
                              {"USUARIO_CANCELAMENTO", "Usuário Cancelamento", true},
                              {"DATA_CANCELAMENTO", "Data Cancelamento", true},
                              {"CHAVE_ACESSO", "Chave Acesso", true}};
    for (const Coluna& c : colunas) {
        platform::ui::GridColumn* coluna = grade.Columns().Add();
        coluna->SetFieldName(QLatin1String(c.campo));
        coluna->Title().SetCaption(QString::fromUtf8(c.titulo));
        coluna->SetVisible(c.visivel);
        if (QLatin1String(c.campo) == QLatin1String("ESPECIE"))
            coluna->SetWidth(40);
        const bool marca = QLatin1String(c.campo) == QLatin1String("SEL");
        coluna->SetReadOnly(!marca);
        // Ticked '1', clear '0'.
        coluna->SetCheckBox(marca);
    }
}

// Sets SEL on every row the grid shows (a filter hides the others), in its
// order; Novo answers the new mark from the current one.
template <typename Regra>
void MarcaLinhas(platform::db::Query& q, Regra Novo)
{
    if (!q.Active() || !q.FindField(QStringLiteral("SEL")))
        return;
    q.DisableControls();
    try {
        for (q.First(); !q.Eof(); q.Next()) {
            platform::db::Field* sel = q.FieldByName(QStringLiteral("SEL"));
            const int marca = Novo(sel->AsInteger());
            if (!sel->IsNull() && sel->AsInteger() == marca)
                continue;
            q.Edit();
            sel->SetAsInteger(marca);
            q.Post();
        }
        q.First();
    } catch (...) {
        q.EnableControls();
        throw;
    }
    q.EnableControls();
}

}  // namespace

void TF_eDoc::PreparaPaginaMDFe()
{
    Prepara(Q_MDFe, "Q_MDFe", SQLMDFe());
    Prepara(Q_MDFeSelecionado, "Q_MDFeSelecionado", SQLMDFeSelecionado());
    Prepara(Q_VerificaFatVia_MDFe, "Q_VerificaFatVia_MDFe", SQLVerificaFatViaMDFe());
    Prepara(Q_MDFeRomaneioViagem, "Q_MDFeRomaneioViagem", SQLMDFeRomaneioViagem());
    Prepara(Q_MDFeDocumentos, "Q_MDFeDocumentos", SQLMDFeDocumentos());
    Q_MDFe.AfterOpen = [this](platform::db::DataSet&) { Q_MDFeAfterOpen(); };
    Q_Viagem.AfterScroll = [this](platform::db::DataSet&) { Q_ViagemAfterScroll(); };
    MontaGradeMDFe(*GridMDFe, DS_MDFe);
    platform::ui::On(btnExportaRomaneio, &QPushButton::clicked, [this] { btnExportaRomaneioExcelClick(); });
}

void TF_eDoc::Q_MDFeAfterOpen()
{
    if (platform::db::Field* f = Q_MDFe.FindField(QStringLiteral("TOTAL_VALOR_MERCADORIA_TRANSP")))
        f->DisplayFormat = QStringLiteral("#,0.00");
    if (platform::db::Field* f = Q_MDFe.FindField(QStringLiteral("TOTAL_QUANTIDADE_DOC")))
        f->DisplayFormat = QStringLiteral("#,0");
}

void TF_eDoc::gerenciarMDFe()
{
    MostraSomente(TabSheetMDFe);
    Panel4->setVisible(true);
    for (QPushButton* b : {btnEncerra, btnPreview, btnExporta})
        b->setVisible(true);
    for (QPushButton* b :
         {btnComprovantes, btnInutiliza, btnDocumentos, btnTermoCompromisso, BtnCertificados, btnExportaRomaneio})
        b->setVisible(false);
    // The other pages' observations and the pre-printed invoice are not the manifests'.
    for (QPushButton* b : {btnObservacoesCompraGado, btnObservacoesRomaneio})
        b->setVisible(false);
    Pnl_Impressao->setVisible(false);
    LblDanfeDacte->setText(QStringLiteral("DAMDFE"));
    Q_MDFe.Close();
    // A romaneio's or trip's list may have taken its place.
    Q_MDFe.SQL().SetText(SQLMDFe());
    Q_MDFe.Open();
    if (Q_MDFe.IsEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        return;
    }
    Q_MDFe.First();
    ConfigurarConexaoManager(Q_MDFe.FieldByName(QStringLiteral("EMITENTE_CNPJ"))->Value());
    VerificaVencimentoCertificado(QStringLiteral("mdfe"));
    carregarMotivosContingencia(Q_Parametros.Active() && !Q_Parametros.IsEmpty()
                                    ? Q_Parametros.FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA"))->AsString()
                                    : QString());
    carregarModosMDFe();
    ShowModal();
}

void TF_eDoc::configurarAbaMDFe()
{
    Q_MDFe.Close();
    Q_MDFe.Open();
    for (QPushButton* b :
         {btnComprovantes, btnDocumentos, btnTermoCompromisso, btnPreview, btnInutiliza, BtnCertificados})
        b->setVisible(false);
    btnEncerra->setVisible(true);
    btnExporta->setVisible(true);
    LblDanfeDacte->setText(QStringLiteral("DAMDFE"));
    if (Q_MDFe.IsEmpty())
        return;
    ConfigurarConexaoManager(Q_MDFe.FieldByName(QStringLiteral("EMITENTE_CNPJ"))->Value());
    carregarMotivosContingencia(Q_Parametros.Active() && !Q_Parametros.IsEmpty()
                                    ? Q_Parametros.FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA"))->AsString()
                                    : QString());
    carregarModosMDFe();
    consultarStatusServicoMDFe();
}

bool TF_eDoc::abaMDFeAtiva()
{
    return PaginaVisivel(TabSheetMDFe) && PageControl1->currentWidget() == TabSheetMDFe;
}

platform::db::Query& TF_eDoc::selecionarMDFe()
{
    korva::LimpaClausulaIn(1);
    platform::db::Query& q = Q_MDFe;
    if (q.Active() && !q.IsEmpty()) {
        // A tick still being edited counts.
        if (q.State() == platform::db::DataSetState::Edit || q.State() == platform::db::DataSetState::Insert)
            q.Post();
        const platform::db::Bookmark onde = q.GetBookmark();
        q.DisableControls();
        try {
            // The rows the grid shows, in its order: a filter keeps the others out.
            for (q.First(); !q.Eof(); q.Next())
                if (q.FieldByName(QStringLiteral("SEL"))->AsString() == QLatin1String("1"))
                    korva::InsereClausulaIn(1, q.FieldByName(QStringLiteral("ID_MDFE"))->AsFloat());
        } catch (...) {
            q.EnableControls();
            throw;
        }
        if (q.BookmarkValid(onde))
            q.GotoBookmark(onde);
        q.EnableControls();
    }
    Q_MDFeSelecionado.Close();
    Q_MDFeSelecionado.Open();
    Q_MDFeSelecionado.First();
    return Q_MDFeSelecionado;
}

void TF_eDoc::marcarMDFe(int Marca)
{
    // Unsaved marks are dropped.
    Q_MDFe.Close();
    Q_MDFe.Open();
    MarcaLinhas(Q_MDFe, [Marca](int) { return Marca; });
}

void TF_eDoc::inverterSelecaoMDFe()
{
    MarcaLinhas(Q_MDFe, [](int atual) { return atual == 1 ? 0 : 1; });
}

void TF_eDoc::marcarMDFeSelecionados(platform::db::Query& Lista)
{
    try {
        // The page's own list, also beside a romaneio whose list comes first.
        Q_MDFe.Close();
        Q_MDFe.Open();
        if (Data_Base().InTransaction())
            Data_Base().Rollback();
        try {
            for (Lista.First(); !Lista.Eof(); Lista.Next()) {
                if (!Q_MDFe.Locate(QStringLiteral("ID_MDFE"), Lista.FieldByName(QStringLiteral("ID_MDFE"))->Value()))
                    continue;
                Q_MDFe.Edit();
                Q_MDFe.FieldByName(QStringLiteral("SEL"))->SetAsInteger(1);
                Q_MDFe.Post();
            }
        } catch (const std::exception&) {
            // A row that cannot be marked ends the walk; the list is current.
        }
        Lista.First();
    } catch (const std::exception& erro) {
        exibirLog(TextoDoErro(erro), kPreto);
    }
}

TFormaEmissao TF_eDoc::retornaFormaEmissaoMDFe()
{
    TFormaEmissao forma = FormaEmissaoMDFe(comboModo->currentIndex());
    forma.MotivoContingencia = retornaMotivoContingencia();
    return forma;
}

void TF_eDoc::carregarModosMDFe()
{
    const QSignalBlocker bloqueio(comboModo);
    comboModo->clear();
    comboModo->addItems(ModosEmissaoMDFe());
}

void TF_eDoc::consultarStatusServicoMDFe()
{
    if (!btnAtualizaStatus->isEnabled())
        return;
    try {
        btnAtualizaStatus->setEnabled(false);
        exibirLog(QStringLiteral("Consultando Status do Serviço..."), kPreto);
        const QString resposta = cliente_.Get(QStringLiteral("/ManagerAPIWeb/mdfe/status"));
        // An expired certificate: the warning panel says so and Atualiza stays off.
        if (verificaCertificadoVencido(resposta) == 1)
            return;
        validaException(resposta, cliente_.Delimitador());
        validarStatusMDFe(resposta);
        RichProgresso->clear();
        TimerAtualizaStatus.start();
    } catch (const std::exception& erro) {
        throw platform::Exception(TextoDoErro(erro));
    }
}

void TF_eDoc::validarStatusMDFe(const QString& Resposta)
{
    const StatusServico st = LeStatusMDFe(Resposta);
    lblAmbiente->setText(st.ambiente);
    if (st.posicao < comboModo->count())
        comboModo->setCurrentIndex(st.posicao);
    GroupBoxMotivoContingencia->setVisible(comboModo->currentIndex() == 1);
    lblSefaz->setText(st.sefaz);
}
