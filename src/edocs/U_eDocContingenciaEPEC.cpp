// The EPEC contingency dialog of the e-document window.
#include "src/edocs/U_eDocContingenciaEPEC.h"

#include "platform/db/Field.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridColumns.h"
#include "src/edocs/RegrasContingenciaEPEC.h"
#include "src/edocs/SQLContingenciaEPEC.h"
#include "src/edocs/U_eDoc.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/RotinasControles.h"
#include "ui_U_eDocContingenciaEPEC.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QFont>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

using namespace korva::edoc::epec;
using platform::ui::On;

// Lists NF-e in a grid, lets the user mark them and passes the marked ones to the e-document
// window's resolve. Showing the dialog opens Q_Nota, whose open and scroll events keep the counter
// labels up to date. Marks are made row by row in the cached dataset, and processarNotas turns
// them into id lists that the window's selection query is reopened on. The window does the real
// work; the dialog then refetches its list and copies the window's log. vEnviandoSefaz tells the
// scroll event that a run is on, so ordinary browsing does not count as sending.
TF_eDocContingenciaEPEC::TF_eDocContingenciaEPEC(TF_eDoc& Janela)
    : TF_DetailGrid5(&Janela), janela_(Janela), ui_(std::make_unique<Ui::TF_eDocContingenciaEPEC>())
{
    SetName(QStringLiteral("F_eDocContingenciaEPEC"));
    SetCaption(QStringLiteral("Documentos em Contingência EPEC não Autorizados"));
    MontaCorpo(*this, *ui_);
    SpeedButton1 = ui_->SpeedButton1;
    SpeedButton2 = ui_->SpeedButton2;
    b_Resolver = ui_->b_Resolver;
    b_localiza = ui_->b_localiza;
    b_SelecionarTodos = ui_->b_SelecionarTodos;
    b_DesmarcarTodos = ui_->b_DesmarcarTodos;
    b_InverterSelecao = ui_->b_InverterSelecao;
    btnExportaRomaneioExcel = ui_->btnExportaRomaneioExcel;
    lblTransmQTD = ui_->lblTransmQTD;
    lblAutorizadosQTD = ui_->lblAutorizadosQTD;
    lblErrosQTD = ui_->lblErrosQTD;
    cxGridNFe = ui_->cxGridNFe;
    GroupBoxProgresso = ui_->GroupBoxProgresso;
    RichProgresso = ui_->RichProgresso;

    // The inherited save button becomes the transmit button; SpeedButton1 is wired to the same
    // B_GravaClick, so both start the same run.
    B_Grava->setText(QStringLiteral("&Transmitir"));
    B_Grava->setToolTip(QStringLiteral("Transmitir NFe"));
    // The inherited new and exit buttons are taken away; SpeedButton2 reaches the inherited exit
    // through B_SairClick.
    for (QToolButton* b : {B_Novo, B_Sair}) {
        b->setEnabled(false);
        b->hide();
    }
    btnExportaRomaneioExcel->hide();
    On(SpeedButton1, &QPushButton::clicked, [this] { B_GravaClick(); });
    On(b_Resolver, &QPushButton::clicked, [this] { b_ResolverClick(); });
    On(b_localiza, &QPushButton::clicked, [this] { b_localizaClick(); });
    On(SpeedButton2, &QPushButton::clicked, [this] { B_SairClick(); });
    On(b_SelecionarTodos, &QPushButton::clicked, [this] { b_SelecionarTodosClick(); });
    On(b_DesmarcarTodos, &QPushButton::clicked, [this] { b_DesmarcarTodosClick(); });
    On(b_InverterSelecao, &QPushButton::clicked, [this] { b_InverterSelecaoClick(); });
    On(btnExportaRomaneioExcel, &QPushButton::clicked, [this] { btnExportaRomaneioExcelClick(); });

    Q_Nota.SetDatabase(&Data_Base());
    // The marks stay in memory: nothing is written through the list.
    Q_Nota.SetCachedUpdates(true);
    Q_Nota.SQL().SetText(SQLNotasEPEC());
    // The handlers are set before the first Open, which comes only in FormShow, so the labels are
    // filled from the first fetch on.
    Q_Nota.AfterOpen = [this](platform::db::DataSet&) { Q_NotaAfterOpen(); };
    Q_Nota.AfterScroll = [this](platform::db::DataSet&) { Q_NotaAfterScroll(); };
    DS_Nota.SetDataSet(&Q_Nota);
    PreparaGrade();
    // The NF-e processed by an earlier dialog are not this one's.
    korva::LimpaClausulaIn(2);
    resize(1200, 640);
}

// Defined here and not in the header because unique_ptr needs the complete Ui class to delete it,
// and the header only forward-declares that class.
TF_eDocContingenciaEPEC::~TF_eDocContingenciaEPEC() = default;

void TF_eDocContingenciaEPEC::PreparaGrade()
{
    struct Coluna {
        const char* campo;
        const char* titulo;
    };
    // The order of this table is the order of the columns on screen. The sel column has an empty
    // title because it holds just the check box.
    static const Coluna colunas[] = {{"sel", ""},
                                     {"modelo", "Mod."},
                                     {"especie", "Esp."},
                                     {"serie", "Serie "},
                                     {"numero_documento", "Documento"},
                                     {"id_nota_fiscal", "Chave"},
                                     {"modo", "Modo "},
                                     {"situacao_nota", "Situação"},
                                     {"codigo_entidade_dest", "Destinatário"},
                                     {"nome_dest", "Razão Social"},
                                     {"data_emissao", "Emissão"},
                                     {"data_saida_entrada", "Saída/Entrada"},
                                     {"valor_total", "Valor Total"},
                                     {"categoria", "Categoria "},
                                     {"criacao", "Usuário Criação"},
                                     {"chave_acesso", "Chave de Acesso"}};
    cxGridNFe->SetDataSource(&DS_Nota);
    for (const Coluna& c : colunas) {
        platform::ui::GridColumn* coluna = cxGridNFe->Columns().Add();
        coluna->SetFieldName(QLatin1String(c.campo));
        coluna->Title().SetCaption(QString::fromUtf8(c.titulo));
        // Only sel can be edited; every other column is read-only. habilitarControles later finds
        // this column by the same field name to lock it during a run.
        const bool marca = QLatin1String(c.campo) == QLatin1String("sel");
        coluna->SetReadOnly(!marca);
        coluna->SetCheckBox(marca);
        if (marca)
            coluna->SetWidth(30);
    }
}

void TF_eDocContingenciaEPEC::FormShow()
{
    TF_DetailGrid5::FormShow();
    AbreNotas();
}

// Closing first forces a new fetch. The marks exist only in the cached rows, so they are lost here
// and sel comes back as the query delivers it.
void TF_eDocContingenciaEPEC::AbreNotas()
{
    Q_Nota.Close();
    Q_Nota.Open();
}

void TF_eDocContingenciaEPEC::MostraEnviados()
{
    // The total is a column repeated in the rows, so it can be read from whichever row is current;
    // an empty list has no row to read and counts as 0.
    const int total = Q_Nota.IsEmpty() ? 0 : int(Q_Nota.FieldByName(QStringLiteral("qtd_total"))->AsInteger());
    lblTransmQTD->setText(TextoEnviados(qtdEnvio, total));
}

void TF_eDocContingenciaEPEC::Q_NotaAfterOpen()
{
    MostraEnviados();
    const bool vazia = Q_Nota.IsEmpty();
    lblAutorizadosQTD->setText(vazia ? QStringLiteral("0") : Q_Nota.FieldByName(QStringLiteral("qtd_autorizados"))->AsString());
    lblErrosQTD->setText(vazia ? QStringLiteral("0") : Q_Nota.FieldByName(QStringLiteral("qtd_erros"))->AsString());
}

// Counts only while processarNotas has the flag set. Each scroll then moves the counter on through
// ProximoEnvio, which is given the list's total along with the present count.
void TF_eDocContingenciaEPEC::Q_NotaAfterScroll()
{
    if (!vEnviandoSefaz || Q_Nota.IsEmpty())
        return;
    qtdEnvio = ProximoEnvio(qtdEnvio, int(Q_Nota.FieldByName(QStringLiteral("qtd_total"))->AsInteger()));
    MostraEnviados();
}

// Rewrites sel in each visible row through NovaMarca. With mode 2, a row holding 1 ends with 0 and
// a row holding 0 or null ends with 1.
void TF_eDocContingenciaEPEC::marcarNotas(int Modo)
{
    if (!Q_Nota.Active())
        Q_Nota.Open();
    // The dataset walks what the grid shows (a filter hides the rest), in its order.
    Q_Nota.DisableControls();
    // The controls must be enabled again on both ways out, or the grid would stay frozen after a
    // failed Edit or Post.
    try {
        for (Q_Nota.First(); !Q_Nota.Eof(); Q_Nota.Next()) {
            platform::db::Field* sel = Q_Nota.FieldByName(QStringLiteral("sel"));
            const int marca = NovaMarca(Modo, sel->IsNull() ? 0 : int(sel->AsInteger()));
            Q_Nota.Edit();
            sel->SetAsInteger(marca);
            Q_Nota.Post();
        }
        // The walk ends past the last row, so the cursor is brought back to the top before the
        // grid is allowed to redraw.
        Q_Nota.First();
    } catch (...) {
        Q_Nota.EnableControls();
        throw;
    }
    Q_Nota.EnableControls();
}

void TF_eDocContingenciaEPEC::b_SelecionarTodosClick() { marcarNotas(Marcar); }
void TF_eDocContingenciaEPEC::b_DesmarcarTodosClick() { marcarNotas(Desmarcar); }
void TF_eDocContingenciaEPEC::b_InverterSelecaoClick() { marcarNotas(Inverter); }

void TF_eDocContingenciaEPEC::B_GravaClick() { processarNotas(false); }
void TF_eDocContingenciaEPEC::b_ResolverClick() { processarNotas(true); }
void TF_eDocContingenciaEPEC::b_localizaClick() { AbreNotas(); }

void TF_eDocContingenciaEPEC::B_SairClick() { TF_DetailGrid5::B_SairClick(); }

void TF_eDocContingenciaEPEC::btnExportaRomaneioExcelClick()
{
    if (Q_Nota.Active() && !Q_Nota.IsEmpty())
        korva::ExportaGridExcel(cxGridNFe);
}

void TF_eDocContingenciaEPEC::regerarNFe(qint64 IdNotaFiscal) { RegeraNFe(Data_Base(), IdNotaFiscal); }

// Locks the buttons that start a run and the mark column together, so that a second run cannot be
// started from them, nor a mark edited in the grid, while one is in progress.
void TF_eDocContingenciaEPEC::habilitarControles(bool Habilitar)
{
    B_Grava->setEnabled(Habilitar);
    SpeedButton1->setEnabled(Habilitar);
    b_Resolver->setEnabled(Habilitar);
    if (platform::ui::GridColumn* sel = cxGridNFe->Columns().ColumnByFieldName(QStringLiteral("sel")))
        sel->SetReadOnly(!Habilitar);
}

// The format has to be set before the append, since the new paragraph takes the format current at
// that moment. Black text is written in normal weight and text of another colour in bold.
void TF_eDocContingenciaEPEC::adicionarLog(const QString& Texto, const QColor& Cor)
{
    QTextCharFormat formato;
    formato.setForeground(Cor);
    formato.setFontWeight(Cor == QColor(Qt::black) ? QFont::Normal : QFont::Bold);
    RichProgresso->setCurrentCharFormat(formato);
    RichProgresso->append(Texto);
}

// Replaces the dialog's log with the window's. The text is copied as plain text under the one
// format found at the window's cursor, so colours that differ from line to line are not carried
// over.
void TF_eDocContingenciaEPEC::copiarLogEdoc()
{
    RichProgresso->clear();
    RichProgresso->setCurrentCharFormat(janela_.RichProgresso->textCursor().charFormat());
    RichProgresso->append(janela_.RichProgresso->toPlainText());
    if (RichProgresso->isVisible() && RichProgresso->isEnabled())
        RichProgresso->setFocus();
}

// Runs in a fixed order: lock the dialog, collect the marked ids, reopen the window's selection on
// them, resolve, refetch the list and show the log. An exception at any step after the lock
// unlocks the dialog and is passed on to the caller.
void TF_eDocContingenciaEPEC::processarNotas(bool Resolver)
{
    habilitarControles(false);
    vEnviandoSefaz = true;
    // Shared by the normal and the failing exit, so the buttons and vEnviandoSefaz are restored
    // either way.
    const auto fim = [this] {
        habilitarControles(true);
        vEnviandoSefaz = false;
        RichProgresso->setFocus();
    };
    try {
        if (!Q_Nota.Active())
            Q_Nota.Open();
        Q_Nota.First();
        // The window's selection query gets its statement from the window's
        // own selection; the keys are then set to the marked NF-e.
        janela_.selecionarNFe();
        // Lists 1 and 10 start empty for each run. List 2 is left alone, because it gathers the
        // NF-e of all the runs made in this dialog and was emptied once in the constructor.
        korva::LimpaClausulaIn(1);
        korva::LimpaClausulaIn(10);
        int marcadas = 0;
        for (Q_Nota.First(); !Q_Nota.Eof(); Q_Nota.Next()) {
            if (Q_Nota.FieldByName(QStringLiteral("sel"))->AsInteger() != 1)
                continue;
            const qint64 id = Q_Nota.FieldByName(QStringLiteral("id_nota_fiscal"))->AsInteger();
            // Regeneration happens inside the collecting loop, before anything is resolved: if it
            // throws for one NF-e, the run ends without reaching resolverNFeFacade.
            if (Resolver)
                regerarNFe(id);
            korva::InsereClausulaIn(1, id);
            korva::InsereClausulaIn(2, id);
            ++marcadas;
        }
        // The collecting loop scrolled through the list with vEnviandoSefaz already set, which
        // moved the counter; it goes back to 0 before the sending starts.
        qtdEnvio = 0;
        RichProgresso->clear();
        adicionarLog(QStringLiteral("Aguarde o processamento em vermelho"), QColor(Qt::red));
        RichProgresso->setFocus();
        // Reopened so that its rows are fetched with the ids just inserted, before the resolve
        // works on them.
        janela_.Q_NFeSelecionada.Close();
        janela_.Q_NFeSelecionada.Open();
        Q_Nota.First();
        janela_.resolverNFeFacade();
        // The list again: the NF-e processed here stay in it (key 2), authorised or not.
        AbreNotas();
        // Sent: the NF-e handed to the resolve, never more than the list holds.
        qtdEnvio = std::min(marcadas, Q_Nota.IsEmpty() ? 0 : int(Q_Nota.FieldByName("qtd_total")->AsInteger()));
        MostraEnviados();
        // Must come before the closing message, because copying clears the dialog's log first.
        copiarLogEdoc();
        adicionarLog(QStringLiteral("Processo Concluído"), QColor(Qt::black));
    } catch (...) {
        fim();
        throw;
    }
    fim();
}
