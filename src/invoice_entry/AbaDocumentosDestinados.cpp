/*
 * Searches the documents issued to a company and lets the user mark them for import or manifest,
 * or flag one as left out of import. Localiza builds the SQL from a kept original, opens the query
 * and fills the grid; a mark is the value 1 in the field "check" of that same query. Import and
 * manifest copy what they need from the rows and then run in functions that get this tab as the
 * place for their messages. The owner supplies the company through EmpresaLista and repeats the
 * search through OnLocaliza, and both may be unset.
 */
#include "src/invoice_entry/AbaDocumentosDestinados.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/Form.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/invoice_entry/ImportacaoDocumentosDestinados.h"
#include "src/invoice_entry/ManifestoDestinatario.h"
#include "src/invoice_entry/MarcasGrade.h"
#include "src/invoice_entry/SQLNotaEntrada.h"
#include "src/invoice_entry/U_HistoricoManifesto.h"
#include "src/invoice_entry/U_Notas_Destinadas_Mde.h"

#include "ui_AbaDocumentosDestinados.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QHelpEvent>
#include <QToolButton>
#include <QToolTip>

using namespace platform::ui;
using namespace korva::nota_entrada;

namespace {

const QString kAutorizada = QStringLiteral("AUTORIZADA");

// Columns of the grid: field and title; the hidden ones are read by the code.
const std::pair<const char*, const char*> kColunas[] = {
    {"check", ""},          {"CHAVE", "Chave"},           {"DTEMISSAO", "Emissão"}, {"ESPECIE", "Esp."},
    {"SERIE", "Série"},     {"NNF", "Documento"},         {"SITUACAO", "Situação"}, {"VALORTOTAL", "Valor Total"},
    {"CNPJ", "CNPJ / CPF"}, {"NOMEEMITENTE", "Nome Emitente"}, {"MdeDescricao", "MDe"}, {"XML", "XML"},
    {"MultiCte", "Multi Cte"},
};
// The issuer's columns, under their band.
constexpr int kPrimeiraColunaEmitente = 8;
// Counted from 0 in kColunas, the band covers 8, 9 and 10: CNPJ, NOMEEMITENTE and MdeDescricao. A
// column added before CNPJ moves the first index by one.
constexpr int kColunasEmitente = 3;

const QString kDicaMde = QStringLiteral("Clique aqui para visualizar os Detalhes da Manifestação");

// Ties a document category to a label and its colour. rotulo is the object name of a QLabel in the
// form; the constructor looks it up and uses the result directly, so the names here and in the
// form must match.
struct Legenda {
    LegendaDocumento legenda;
    const char* rotulo;
    QColor cor;
};

}  // namespace

TAbaDocumentosDestinados::TAbaDocumentosDestinados(QWidget* parent) : QWidget(parent)
{
    // A local object is enough: setupUi makes the widgets children of this tab, and the pointers
    // needed later are copied to members below.
    Ui::TAbaDocumentosDestinados ui;
    ui.setupUi(this);
    cxDataInicial = ui.cxDataInicial;
    cxDataFinal = ui.cxDataFinal;
    lbPeriodoEmissao = ui.lbPeriodoEmissao;
    cbExibiDocumentosImportacaoXmllgnorada = ui.cbExibiDocumentosImportacaoXmllgnorada;
    b_importa_nota = ui.b_importa_nota;
    grd_ImportacaoXml = ui.grd_ImportacaoXml;
    b_SelecionarTodos = ui.b_SelecionarTodos;
    b_DesmarcarTodos = ui.b_DesmarcarTodos;
    b_InverterSelecao = ui.b_InverterSelecao;
    btnExportaExcel = ui.btnExportaExcel;
    b_mde = ui.b_mde;
    cxButton2 = ui.cxButton2;
    btnIgnorarImportacao = ui.btnIgnorarImportacao;
    btnDesfazerIgnorarImportacao = ui.btnDesfazerIgnorarImportacao;
    ProgressBar1 = ui.ProgressBar1;
    redtResultado = ui.redtResultado;
    ProgressBar1->hide();

    // The row colours are the legend labels' colours.
    const Legenda legendas[] = {
        {LegendaDocumento::Pendente, "lbPendente", QColor(Qt::red)},
        {LegendaDocumento::Manifestado, "lbManifestado", QColor(0xFF, 0x00, 0xFF)},
        {LegendaDocumento::ManifestadoConfirmado, "lbManifestadoConfirmado", QColor(0x00, 0x80, 0x00)},
        {LegendaDocumento::Desconhecimento, "lbDesconhecimento", QColor(Qt::black)},
        {LegendaDocumento::XmlBaixado, "lbXmlBaixado", QColor(Qt::blue)},
    };
    for (const Legenda& l : legendas) {
        auto* rotulo = findChild<QLabel*>(QLatin1String(l.rotulo));
        QPalette paleta = rotulo->palette();
        // The label's palette is where the colour is kept: CorDaLegenda reads it back from there,
        // so legend and rows cannot drift apart.
        paleta.setColor(QPalette::WindowText, l.cor);
        rotulo->setPalette(paleta);
        QFont fonte = rotulo->font();
        fonte.setBold(true);
        rotulo->setFont(fonte);
        legendas_.emplace_back(l.legenda, rotulo);
    }

    Q_ImportaXML.SetDatabase(&Data_Base());
    Q_ImportaXML.Name = QStringLiteral("Q_ImportaXML");
    // Marking a row edits the result set; cached updates hold such edits there instead of writing
    // each one to the database.
    Q_ImportaXML.SetCachedUpdates(true);
    Q_ImportaXML.SQL().SetText(SQLDocumentosDestinados());
    // Localiza works on a copy of this text, so the filter marker is still there for the next
    // search.
    sqlOriginal_ = Q_ImportaXML.SQL().Text();
    // Runs after each opening, since the handler on the field "check" has to be attached again.
    Q_ImportaXML.AfterOpen = [this](platform::db::DataSet&) { Q_ImportaXMLAfterOpen(); };
    ConfiguraGrade();
    LigaControles();
    AtualizaBotoesIgnorar();
}

// Only the mark column can be edited. The others are read-only, and MdeDescricao gets a button
// that opens the manifest history.
void TAbaDocumentosDestinados::ConfiguraGrade()
{
    grd_ImportacaoXml->SetDataSource(&DS);
    grd_ImportacaoXml->SetOptions(DBGrid::AlwaysShowSelection);
    for (const auto& [campo, titulo] : kColunas) {
        GridColumn* coluna = grd_ImportacaoXml->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
        if (QLatin1String(campo) == QLatin1String("check")) {
            coluna->SetCheckBox(true);
            // Checked value first, then unchecked. The counting and collecting code below compares
            // with the same text "1".
            coluna->SetCheckValues({QStringLiteral("1"), QStringLiteral("0")});
        } else if (QLatin1String(campo) == QLatin1String("MdeDescricao")) {
            coluna->SetReadOnly(true);
            coluna->SetButtonStyle(GridColumn::ButtonStyle::Ellipsis);
        } else {
            coluna->SetReadOnly(true);
        }
    }
    grd_ImportacaoXml->OnDrawColumnCell = [this](const GridCell& cell, CellStyle& style) {
        view_ImportacaoXmlCustomDrawCell(cell, style);
    };
    // The history button is on the rows that have a manifest history.
    grd_ImportacaoXml->OnShowEditButton = [](const GridCell& cell) {
        // Decided by the hidden field MDe, not by the description shown in the cell.
        // MdeDescricaoClick applies the same test to the current record.
        const QString mde = cell.FieldText(QStringLiteral("MDe"));
        return mde == QLatin1String("Sim") || mde == QLatin1String("Sim/Confirmado");
    };
    grd_ImportacaoXml->OnEditButtonClick = [this](GridColumn&) { MdeDescricaoClick(); };
    grd_ImportacaoXml->Bands().Add(QStringLiteral("Emitente"), kPrimeiraColunaEmitente, kColunasEmitente);
    grd_ImportacaoXml->BandsChanged();
    // Tooltip events arrive as QHelpEvent, so the cast fits. The position is relative to the
    // viewport, which is what columnAt expects. Returning true marks the event as handled, and
    // hiding the text removes a tip left from the MDe column.
    OnEvent(grd_ImportacaoXml->viewport(), QEvent::ToolTip, [this](QEvent& evento) {
        const QPoint ponto = static_cast<QHelpEvent&>(evento).pos();
        const QString dica = DicaCelula(grd_ImportacaoXml->columnAt(ponto.x()));
        if (dica.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent&>(evento).globalPos(), dica, grd_ImportacaoXml->viewport());
        return true;
    });
}

// columnAt gives -1 to the right of the last column; the range test turns that into no column, and
// so into an empty tip.
QString TAbaDocumentosDestinados::DicaCelula(int Coluna) const
{
    const GridColumn* coluna = Coluna >= 0 && Coluna < grd_ImportacaoXml->Columns().Count()
                                   ? grd_ImportacaoXml->Columns()[Coluna]
                                   : nullptr;
    return coluna && coluna->FieldName() == QLatin1String("MdeDescricao") ? kDicaMde : QString();
}

void TAbaDocumentosDestinados::LigaControles()
{
    On(b_importa_nota, &QPushButton::clicked, this, &TAbaDocumentosDestinados::b_importa_notaClick);
    On(b_mde, &QToolButton::clicked, this, &TAbaDocumentosDestinados::b_mdeClick);
    On(b_SelecionarTodos, &QToolButton::clicked, this, &TAbaDocumentosDestinados::b_SelecionarTodosClick);
    On(b_DesmarcarTodos, &QToolButton::clicked, this, &TAbaDocumentosDestinados::b_DesmarcarTodosClick);
    On(b_InverterSelecao, &QToolButton::clicked, this, &TAbaDocumentosDestinados::b_InverterSelecaoClick);
    On(btnIgnorarImportacao, &QToolButton::clicked, this, &TAbaDocumentosDestinados::btnIgnorarImportacaoClick);
    On(btnDesfazerIgnorarImportacao, &QToolButton::clicked, this,
       &TAbaDocumentosDestinados::btnDesfazerIgnorarImportacaoClick);
    On(cbExibiDocumentosImportacaoXmllgnorada, &QCheckBox::clicked, this,
       &TAbaDocumentosDestinados::cbExibiDocumentosImportacaoXmllgnoradaClick);
    On(btnExportaExcel, &QToolButton::clicked, this, &TAbaDocumentosDestinados::btnExportaExcelClick);
    // The callback is tested at the click, so the owner may set it at any time after construction.
    On(cxButton2, &QToolButton::clicked, [this] {
        if (OnExportarXml)
            OnExportarXml();
    });
}

// Start and end get the same day, a period of one day. The dates are stored as text, and Localiza
// parses them again.
void TAbaDocumentosDestinados::DefinePeriodo(const QDate& Data)
{
    cxDataInicial->setText(korva::DateToStr(Data));
    cxDataFinal->setText(korva::DateToStr(Data));
}

// One of the two buttons shows at a time: ignoring while the normal list is shown, undoing while
// the ignored documents are.
void TAbaDocumentosDestinados::AtualizaBotoesIgnorar()
{
    const bool ignorados = cbExibiDocumentosImportacaoXmllgnorada->isChecked();
    btnIgnorarImportacao->setVisible(!ignorados);
    btnDesfazerIgnorarImportacao->setVisible(ignorados);
}

// --- search -------------------------------------------------------------------------------

void TAbaDocumentosDestinados::Localiza(qint64 CodigoEmpresa, const std::optional<CondicaoPesquisa>& Condicao,
                                        bool PorChave)
{
    // The wait cursor lasts until the method ends. The query is closed before its SQL is replaced,
    // and each search starts from the original text, so a condition of the previous search does
    // not linger.
    const WaitCursor ampulheta;
    Limpa();
    Q_ImportaXML.Close();
    QString sql = sqlOriginal_;
    if (Condicao)
        sql.replace(QLatin1String(kMarcadorFiltro), Condicao->sql);
    Q_ImportaXML.SQL().SetText(sql);
    auto parametro = [this](const char* nome) { return Q_ImportaXML.ParamByName(QLatin1String(nome)); };
    parametro("CODIGO_EMPRESA")->SetAsInteger(CodigoEmpresa);
    // VALOR_PESQUISA is set only together with a condition, and after SetText, because the
    // parameter is looked up in the new text. The type is put back to Unknown first so that none
    // is left over from an earlier search.
    if (Condicao) {
        parametro("VALOR_PESQUISA")->SetDataType(platform::db::FieldType::Unknown);
        parametro("VALOR_PESQUISA")->SetValue(Condicao->valor);
    }
    const QDate hoje = korva::RetornaDataServidor().date();
    // For a search by key the flag is 1; the dates are still bound, as the SQL keeps their
    // parameters.
    parametro("ELIMINAR_FILTRO_DATA")->SetAsInteger(PorChave ? 1 : 0);
    // A date that is empty or cannot be read becomes the server's current day, so two unreadable
    // dates search today only. The null QTime gives midnight, for the end date as well: 10/03 is
    // passed as 10/03 00:00.
    parametro("DATA_INICIAL")->SetAsDateTime(QDateTime(korva::StrToDateDef(cxDataInicial->text(), hoje), QTime()));
    parametro("DATA_FINAL")->SetAsDateTime(QDateTime(korva::StrToDateDef(cxDataFinal->text(), hoje), QTime()));
    parametro("IGNORAR_IMPORTACAO")->SetAsInteger(cbExibiDocumentosImportacaoXmllgnorada->isChecked() ? 1 : 0);
    Q_ImportaXML.Open();
    // Painting is off while the columns are resized, so the grid is redrawn once and not for each
    // column.
    grd_ImportacaoXml->setUpdatesEnabled(false);
    grd_ImportacaoXml->resizeColumnsToContents();
    grd_ImportacaoXml->setUpdatesEnabled(true);
    grd_ImportacaoXml->setFocus();
}

// The species rule hangs on the field itself, so it applies however a single mark is set;
// marcaTodos takes it off for the time it runs.
void TAbaDocumentosDestinados::Q_ImportaXMLAfterOpen()
{
    Q_ImportaXML.FieldByName("check")->OnChange = [this](platform::db::Field&) {
        verificaEspecieSelecionada(Q_ImportaXML.FieldByName("ESPECIE")->AsString());
    };
    // These fields serve the colours, the history button and the ignore flag, not the reader. A
    // field without a grid column gives null and is skipped.
    for (const char* campo : {"MDe", "Cadastrado", "EVENTO", "ARQUIVO_XML_INVALIDO", "CIENCIAOPERACAO_CONFIRMADA",
                              "ID_MDECONSULTARETORNO"})
        if (GridColumn* coluna = grd_ImportacaoXml->Columns().ColumnByFieldName(QLatin1String(campo)))
            coluna->SetVisible(false);
}

// Acts on the current record and does nothing without a manifest history, so a call that does not
// come from the grid's button is covered too.
void TAbaDocumentosDestinados::MdeDescricaoClick()
{
    if (!Q_ImportaXML.Active() || Q_ImportaXML.IsEmpty())
        return;
    const QString mde = Q_ImportaXML.FieldByName("MDe")->AsString();
    if (mde != QLatin1String("Sim") && mde != QLatin1String("Sim/Confirmado"))
        return;
    MostraHistoricoManifesto(window(), Q_ImportaXML.FieldByName("CHAVE")->AsString(), false);
}

// --- colours ------------------------------------------------------------------------------

QColor TAbaDocumentosDestinados::CorDaLegenda(LegendaDocumento Legenda) const
{
    // A category without a label falls back to black.
    for (const auto& [legenda, rotulo] : legendas_)
        if (legenda == Legenda)
            return rotulo->palette().color(QPalette::WindowText);
    return QColor(Qt::black);
}

// The order matters: the legend colour comes first and the selection overrides it, so a selected
// row is white on dark blue whatever its category. The strike-out is not touched by the selection
// and still shows there.
void TAbaDocumentosDestinados::view_ImportacaoXmlCustomDrawCell(const GridCell& Cell, CellStyle& Style)
{
    Style.Foreground = QColor(Qt::black);
    Style.Font.setBold(false);
    Style.Font.setStrikeOut(false);
    // The texts are matched to the structure's members by position. All are strings, so two
    // swapped values would still compile and only show as wrong colours.
    const AparenciaDocumento aparencia = AparenciaDocumentoDestinado(
        {Cell.FieldText(QStringLiteral("SITUACAO")), Cell.FieldText(QStringLiteral("MDe")),
         Cell.FieldText(QStringLiteral("XML")), Cell.FieldText(QStringLiteral("Cadastrado")),
         Cell.FieldText(QStringLiteral("EVENTO")), Cell.FieldText(QStringLiteral("CIENCIAOPERACAO_CONFIRMADA"))});
    Style.Font.setStrikeOut(aparencia.riscado);
    Style.Foreground = CorDaLegenda(aparencia.legenda);
    if (Cell.Selected) {
        Style.Foreground = QColor(Qt::white);
        Style.Background = QColor(0x00, 0x00, 0x80);
    }
}

// --- marks --------------------------------------------------------------------------------

void TAbaDocumentosDestinados::marcaTodos(int Valor)
{
    if (!Q_ImportaXML.Active())
        return;
    // With no handler on the field, MarcaLinhas can change row after row without
    // verificaEspecieSelecionada refusing one midway.
    platform::db::Field* check = Q_ImportaXML.FieldByName("check");
    // Marking all may mark both kinds; the species rule is for single marks.
    const auto regra = std::exchange(check->OnChange, nullptr);
    // The handler goes back before the exception goes on; otherwise single marks would lose the
    // species rule until the next opening.
    try {
        MarcaLinhas(Q_ImportaXML, QStringLiteral("check"), Valor);
    } catch (...) {
        check->OnChange = regra;
        throw;
    }
    check->OnChange = regra;
}

// Here -1 asks for each mark to be flipped, while 1 and 0 are the values the column itself holds.
void TAbaDocumentosDestinados::inverteSelecao() { marcaTodos(-1); }

int TAbaDocumentosDestinados::quantidadeSelecionadas() { return ContaMarcadas(Q_ImportaXML, QStringLiteral("check")); }

// The query is tested here because the field SITUACAO is looked up before the counting starts. The
// condition reads each record by number, which leaves the current record where it is.
int TAbaDocumentosDestinados::quantidadeSelecionadasAutorizadas()
{
    if (!Q_ImportaXML.Active())
        return 0;
    const platform::db::Field& situacao = *Q_ImportaXML.FieldByName("SITUACAO");
    return ContaMarcadas(Q_ImportaXML, QStringLiteral("check"),
                         [&](int rec) { return Q_ImportaXML.RecordValue(rec, situacao).toString() == kAutorizada; });
}

// Called from the OnChange of "check", when the new value is already in the field. Clearing a mark
// needs no test. For a new mark, the other marked rows are compared: with row 2 marked, marking
// row 5 of another species writes the message, sets row 5 back to 0 and aborts.
void TAbaDocumentosDestinados::verificaEspecieSelecionada(const QString& Especie)
{
    platform::db::Field* check = Q_ImportaXML.FieldByName("check");
    if (check->AsInteger() != 1)
        return;
    const platform::db::Field& especie = *Q_ImportaXML.FieldByName("ESPECIE");
    const int atual = Q_ImportaXML.RecNo();
    for (int rec = 1; rec <= Q_ImportaXML.RecordCount(); ++rec) {
        // The current row is left out, as it is the one being compared with the rest.
        if (rec == atual || Q_ImportaXML.RecordValue(rec, *check).toString() != QLatin1String("1"))
            continue;
        if (Q_ImportaXML.RecordValue(rec, especie).toString() != Especie) {
            adicionaMensagem(QStringLiteral("Não é permitido selecionar NF-e e CTe simultaneamente!"),
                             CorMensagem::Vermelho);
            // Setting 0 fires OnChange again; that inner call returns at the first test, so it
            // does not go round in a loop.
            check->SetAsInteger(0);
            platform::Abort();
        }
    }
}

// --- ignore marks -------------------------------------------------------------------------

void TAbaDocumentosDestinados::MarcaIgnorar(int Valor, const QString& Pergunta)
{
    // Works on the current record, not on the marked ones. Nothing is written unless the answer is
    // Yes.
    if (!Q_ImportaXML.Active() || Q_ImportaXML.IsEmpty())
        return;
    if (MessageDlg(Pergunta, mtConfirmation, mbYesNo) != mrYes)
        return;
    // A separate query does the update, so the list stays open and positioned while its
    // ID_MDECONSULTARETORNO is read.
    platform::db::Query q(&Data_Base());
    q.SQL().SetText(QStringLiteral("UPDATE korva_fis.mde_consultaretorno SET ignorar_importacao = :VALOR "
                                   "WHERE id_mdeconsultaretorno = :ID"));
    q.ParamByName(QStringLiteral("VALOR"))->SetAsInteger(Valor);
    q.ParamByName(QStringLiteral("ID"))->SetValue(Q_ImportaXML.FieldByName("ID_MDECONSULTARETORNO")->Value());
    q.ExecSQL();
    // The search is repeated because the flag just changed is one of its filters.
    if (OnLocaliza)
        OnLocaliza();
}

void TAbaDocumentosDestinados::btnIgnorarImportacaoClick()
{
    MarcaIgnorar(1, QStringLiteral("Deseja realmente marcar esse documento como \"Importação de XML ignorada\"?"));
}

void TAbaDocumentosDestinados::btnDesfazerIgnorarImportacaoClick()
{
    MarcaIgnorar(0, QStringLiteral("Deseja realmente desmarcar esse documento como \"Importação de XML ignorada\"?"));
}

void TAbaDocumentosDestinados::cbExibiDocumentosImportacaoXmllgnoradaClick()
{
    // Localiza reads the box when it runs, so the search already uses the new state. The buttons
    // are switched afterwards, to match the rows now listed.
    if (OnLocaliza)
        OnLocaliza();
    AtualizaBotoesIgnorar();
}

void TAbaDocumentosDestinados::btnExportaExcelClick()
{
    if (Q_ImportaXML.Active() && !Q_ImportaXML.IsEmpty())
        korva::ExportaGridExcel(grd_ImportacaoXml);
}

// --- import and manifest ------------------------------------------------------------------

void TAbaDocumentosDestinados::b_importa_notaClick()
{
    if (!Q_ImportaXML.Active())
        return;
    // Each row is copied, marked or not, with the mark as the last member. The import then works
    // on this copy and does not depend on the query's position; which rows qualify is left to
    // ImportaDocumentosMarcados.
    std::vector<DocumentoDestinadoMarcado> documentos;
    const auto campo = [this](const char* nome) { return Q_ImportaXML.FieldByName(QLatin1String(nome)); };
    for (int rec = 1; rec <= Q_ImportaXML.RecordCount(); ++rec) {
        const auto valor = [&](const char* nome) { return Q_ImportaXML.RecordValue(rec, *campo(nome)).toString(); };
        documentos.push_back({valor("CHAVE"), valor("SITUACAO"), valor("XML"), valor("EVENTO"), valor("ESPECIE"),
                              valor("check") == QLatin1String("1")});
    }
    // The importer is registered elsewhere in the program. Without one the user gets an error
    // instead of a click that does nothing.
    ImportadorDocumentoRecebido* importador = ImportadorRegistrado();
    if (!importador)
        throw platform::Exception(QStringLiteral("A importação de XML não está disponível nesta biblioteca."));
    // Without the owner's callback the company goes as 0.
    const qint64 empresa = EmpresaLista ? EmpresaLista() : 0;
    // The import runs in either case; OnLocaliza only decides whether a true result is followed by
    // a new search.
    if (ImportaDocumentosMarcados(documentos, empresa, *this, *importador) && OnLocaliza)
        OnLocaliza();
}

void TAbaDocumentosDestinados::b_mdeClick()
{
    if (!Q_ImportaXML.Active() || Q_ImportaXML.IsEmpty())
        return;
    // Tested before the parameters are read and the connection is made, so a click without marks
    // costs nothing.
    if (quantidadeSelecionadas() == 0) {
        adicionaMensagem(QStringLiteral("Nenhuma nota foi selecionada para Manifestar!"), CorMensagem::Vermelho);
        return;
    }
    const qint64 empresa = EmpresaLista ? EmpresaLista() : 0;
    const ParametrosEDoc parametros = LeParametrosEDoc(empresa);
    ConectaEDoc(parametros, *this);

    // The marks are copied before the dialog opens, together with the species that the check of
    // the lot needs.
    std::vector<ChaveMarcada> marcadas;
    const platform::db::Field& check = *Q_ImportaXML.FieldByName("check");
    for (int rec = 1; rec <= Q_ImportaXML.RecordCount(); ++rec)
        if (Q_ImportaXML.RecordValue(rec, check).toString() == QLatin1String("1"))
            marcadas.push_back({Q_ImportaXML.RecordValue(rec, *Q_ImportaXML.FieldByName("CHAVE")).toString(),
                                Q_ImportaXML.RecordValue(rec, *Q_ImportaXML.FieldByName("ESPECIE")).toString()});
    // Comes after the connection, so the lines written up to here go and the box starts with the
    // messages about this lot.
    Limpa();
    // Gives the one species of the lot, or nothing when the lot is refused. The species then
    // chooses the events offered in the dialog and goes into the request.
    const std::optional<QString> especie = ConfereLoteManifesto(marcadas, *this);
    if (!especie)
        return;

    // Created without an owner, so the unique_ptr alone deletes it, also when the user cancels or
    // an exception passes through.
    std::unique_ptr<TF_Notas_Destinadas_Mde> dialogo(CreateForm<TF_Notas_Destinadas_Mde>(nullptr));
    dialogo->edFuso->setText(parametros.fusoHorario);
    dialogo->Memo1->clear();
    QStringList chaves;
    for (const ChaveMarcada& marcada : marcadas)
        chaves << marcada.chave;
    dialogo->Memo1->setPlainText(chaves.join(QLatin1Char('\n')));
    dialogo->PreparaEventos(*especie);
    if (dialogo->ShowModal() != mrOk)
        return;
    // The keys are taken from the memo as it stands after OK, not from marcadas: three keys joined
    // by line breaks come back as three entries.
    PedidoManifesto pedido{dialogo->Memo1->toPlainText().split(QLatin1Char('\n')), *especie, dialogo->IndiceEvento(),
                           dialogo->Memo2->toPlainText(), empresa};
    const WaitCursor ampulheta;
    // The callback passes a line index, so five keys give a range of 0 to 4. A single key gives 0
    // to 0, which Qt shows as a busy bar.
    ProgressBar1->setMaximum(std::max(0, int(pedido.chaves.size()) - 1));
    ProgressBar1->show();
    // The bar is hidden on failure as well as on success; otherwise it would stay on the tab after
    // an error.
    try {
        EnviaManifesto(pedido, *this, [this](int linha) { ProgressBar1->setValue(linha); });
    } catch (...) {
        ProgressBar1->hide();
        throw;
    }
    ProgressBar1->hide();
}

// --- result box ---------------------------------------------------------------------------

void TAbaDocumentosDestinados::adicionaMensagem(const QString& Texto, CorMensagem Cor)
{
    // The colour applies to text added afterwards, so it is set before append and again for each
    // message.
    redtResultado->setTextColor(CorDaMensagem(Cor));
    redtResultado->append(Texto);
    redtResultado->verticalScrollBar()->setValue(redtResultado->verticalScrollBar()->maximum());
    // Draws the box at once instead of waiting for the event loop. The event run below leaves out
    // user input, so a click cannot start another batch inside the running one.
    redtResultado->repaint();
    // Each line shows while a long batch runs.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TAbaDocumentosDestinados::Limpa() { redtResultado->clear(); }

// Returns the messages with their colours in the order written. An empty document still has one
// block, so it is tested first; otherwise the result would hold one blank line.
QList<QPair<QString, QColor>> TAbaDocumentosDestinados::LinhasResultado() const
{
    QList<QPair<QString, QColor>> linhas;
    if (redtResultado->document()->isEmpty())
        return linhas;
    // The colour is read from the first piece of text in the block, which stands for the whole
    // line because adicionaMensagem writes a message in a single colour.
    for (QTextBlock bloco = redtResultado->document()->begin(); bloco.isValid(); bloco = bloco.next())
        linhas.append({bloco.text(), bloco.begin().fragment().charFormat().foreground().color()});
    return linhas;
}
