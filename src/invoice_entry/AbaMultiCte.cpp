/*
 * Searches CT-e documents together with their invoices, imports the selected one and jumps to it
 * in the other tabs. The constructor keeps the statement's first text, and Localiza builds each
 * search from that copy before opening the query that feeds the grid. The click handlers work on
 * the query's current row and reach the surrounding list through the callbacks OnLocaliza,
 * EmpresaLista and OnPosiciona, each tested before use. An import ends with a new search, which
 * brings a logged refusal into the error column.
 */
#include "src/invoice_entry/AbaMultiCte.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/invoice_entry/ImportacaoMultiCte.h"
#include "src/invoice_entry/SQLNotaEntrada.h"

#include "ui_AbaMultiCte.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace platform::ui;
using namespace korva::nota_entrada;

namespace {

// The order decides the bands: with ten entries and kColunasMultiCte at 7, columns 0 to 6 go under
// the first band and 7 to 9 under the second. A column added to the first group needs the constant
// raised as well. Captions such as "Série" repeat because the band above tells them apart.
const std::pair<const char*, const char*> kColunas[] = {
    {"CTE_NUMERO", "Documento"},
    {"CTE_SERIE", "Série"},
    {"CTE_CHAVE_ACESSO", "Chave de Acesso"},
    {"CTE_DATA_EMISSAO", "Data Emissão"},
    {"DESCRICAO_CTE_SITUACAO", "Situação"},
    {"TIPO", "Tipo"},
    {"CTE_LOG_ERROS", "Erro"},
    {"DOCUMENTO_NOTA_ENTRADA", "Documento"},
    {"SERIE_NOTA_ENTRADA", "Série"},
    {"EMISSAO_NOTA_ENTRADA", "Data Emissão"},
};
// The first columns are the CT-e's, the others its invoice's.
constexpr int kColunasMultiCte = 7;

}  // namespace

TAbaMultiCte::TAbaMultiCte(QWidget* parent) : QWidget(parent)
{
    // This object lives only as long as the constructor. The widgets it creates belong to the tab,
    // so the pointers copied from it stay valid.
    Ui::TAbaMultiCte ui;
    ui.setupUi(this);
    cxDataInicialMultiCTE = ui.cxDataInicialMultiCTE;
    lbPeriodoEmissaoMultiCTE = ui.lbPeriodoEmissaoMultiCTE;
    cxDataFinalMultiCTE = ui.cxDataFinalMultiCTE;
    btnPosicinarInconcistencia = ui.btnPosicinarInconcistencia;
    btnImportarMultiCTE = ui.btnImportarMultiCTE;
    grd_MultiCTE = ui.grd_MultiCTE;
    pnlGerandoNota = ui.pnlGerandoNota;
    memoErro = ui.memoErro;
    // The error's whole text drops down under its cell, as a memo's pop-up.
    memoErro->setWindowFlags(Qt::Popup);

    Q_MultiCTE.SetDatabase(&Data_Base());
    Q_MultiCTE.Name = QStringLiteral("Q_MultiCTE");
    Q_MultiCTE.SetCachedUpdates(true);
    Q_MultiCTE.SQL().SetText(SQLMultiCte());
    // Kept before a search touches the text: Localiza replaces the filter marker, and a text
    // already filtered would have no marker left for the next condition.
    sqlOriginal_ = Q_MultiCTE.SQL().Text();

    grd_MultiCTE->SetDataSource(&DS_MultiCTE);
    grd_MultiCTE->SetReadOnly(true);
    grd_MultiCTE->SetOptions(DBGrid::RowSelect | DBGrid::AlwaysShowSelection);
    for (const auto& [campo, titulo] : kColunas) {
        GridColumn* coluna = grd_MultiCTE->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
        if (QLatin1String(campo) == QLatin1String("CTE_LOG_ERROS"))
            coluna->SetButtonStyle(GridColumn::ButtonStyle::Ellipsis);
    }
    grd_MultiCTE->OnEditButtonClick = [this](GridColumn&) { MostraErro(); };
    grd_MultiCTE->Bands().Add(QStringLiteral("Multi CTe"), 0, kColunasMultiCte);
    grd_MultiCTE->Bands().Add(QStringLiteral("Nota Entrada"), kColunasMultiCte, int(std::size(kColunas)) - kColunasMultiCte);
    grd_MultiCTE->BandsChanged();
    On(btnImportarMultiCTE, &QToolButton::clicked, this, &TAbaMultiCte::btnImportarMultiCTEClick);
    On(btnPosicinarInconcistencia, &QToolButton::clicked, this, &TAbaMultiCte::btnPosicinarInconcistenciaClick);
    On(grd_MultiCTE, &QAbstractItemView::doubleClicked, this, &TAbaMultiCte::view_MultiCTEDblClick);
}

void TAbaMultiCte::DefinePeriodo(const QDate& Data)
{
    cxDataInicialMultiCTE->setText(korva::DateToStr(Data));
    cxDataFinalMultiCTE->setText(korva::DateToStr(Data));
}

void TAbaMultiCte::Localiza(const std::optional<CondicaoPesquisa>& Condicao, bool PorChave)
{
    const WaitCursor ampulheta;
    Q_MultiCTE.Close();
    QString sql = sqlOriginal_;
    if (Condicao)
        sql.replace(QLatin1String(kMarcadorFiltro), Condicao->sql);
    Q_MultiCTE.SQL().SetText(sql);
    // Parameters are looked up after SetText, since they belong to the statement just set.
    // VALOR_PESQUISA is touched only when a condition was put in.
    auto parametro = [this](const char* nome) { return Q_MultiCTE.ParamByName(QLatin1String(nome)); };
    if (Condicao) {
        parametro("VALOR_PESQUISA")->SetDataType(platform::db::FieldType::Unknown);
        parametro("VALOR_PESQUISA")->SetValue(Condicao->valor);
    }
    // A date box that is empty or unreadable falls back to the server's day instead of stopping
    // the search. QTime() gives midnight, so both ends of the period are sent as the start of
    // their day.
    const QDate hoje = korva::RetornaDataServidor().date();
    parametro("ELIMINAR_FILTRO_DATA")->SetAsInteger(PorChave ? 1 : 0);
    parametro("DATA_INICIAL")->SetAsDateTime(QDateTime(korva::StrToDateDef(cxDataInicialMultiCTE->text(), hoje), QTime()));
    parametro("DATA_FINAL")->SetAsDateTime(QDateTime(korva::StrToDateDef(cxDataFinalMultiCTE->text(), hoje), QTime()));
    Q_MultiCTE.Open();
    grd_MultiCTE->resizeColumnsToContents();
    grd_MultiCTE->setFocus();
}

void TAbaMultiCte::btnImportarMultiCTEClick()
{
    if (!Q_MultiCTE.Active() || Q_MultiCTE.IsEmpty())
        return;
    // The row is copied into plain values up front, so the import and the error log do not read
    // the query again.
    const LinhaMultiCte linha{Q_MultiCTE.FieldByName("TIPO")->AsString(),
                              Q_MultiCTE.FieldByName("PROTOCOLO_INTEGRACAO")->Value(),
                              Q_MultiCTE.FieldByName("CTE_CHAVE_ACESSO")->AsString(),
                              Q_MultiCTE.FieldByName("CTE_DATA_EMISSAO")->AsDateTime(),
                              Q_MultiCTE.FieldByName("CTE_XML")->Value()};
    ImportadorDocumentoRecebido* importador = ImportadorRegistrado();
    if (!importador)
        GravaLogErroMultiCTE(linha.tipo, linha.protocolo,
                             QStringLiteral("A importação de XML não está disponível nesta biblioteca."));
    else {
        // Centred on the list window, whatever part of it the tab covers.
        QWidget* janela = window();
        // The size is settled first because the centre depends on it. The point is worked out in
        // the window and then mapped to this tab: with a window 1000 wide and a panel 200 wide, x
        // is 400 in the window, less the tab's own offset.
        pnlGerandoNota->adjustSize();
        pnlGerandoNota->move(mapFrom(janela, QPoint(janela->width() / 2 - pnlGerandoNota->width() / 2,
                                                    janela->height() / 2 - pnlGerandoNota->height() / 2)));
        pnlGerandoNota->raise();
        pnlGerandoNota->show();
        // Draws at once. The import that follows keeps this thread busy, so a paint left to the
        // event loop would come too late.
        pnlGerandoNota->repaint();
        try {
            ImportaLinhaMultiCte(linha, EmpresaLista ? EmpresaLista() : 0, *importador);
        } catch (...) {
            // The panel must go away on failure too. The exception then travels on, and the new
            // search below is skipped.
            pnlGerandoNota->hide();
            throw;
        }
        pnlGerandoNota->hide();
    }
    if (OnLocaliza)
        OnLocaliza();
}

void TAbaMultiCte::MostraErro()
{
    if (!Q_MultiCTE.Active() || Q_MultiCTE.IsEmpty())
        return;
    memoErro->setPlainText(Q_MultiCTE.FieldByName("CTE_LOG_ERROS")->AsString());
    const QRect celula = grd_MultiCTE->visualRect(grd_MultiCTE->currentIndex());
    // The cell's rectangle is in viewport coordinates, while a pop-up window is placed in screen
    // coordinates.
    memoErro->move(grd_MultiCTE->viewport()->mapToGlobal(celula.bottomLeft()));
    memoErro->show();
}

void TAbaMultiCte::view_MultiCTEDblClick() { btnPosicinarInconcistencia->click(); }

void TAbaMultiCte::btnPosicinarInconcistenciaClick()
{
    if (!Q_MultiCTE.Active() || Q_MultiCTE.IsEmpty() || !OnPosiciona)
        return;
    // The second argument tells whether the row has an invoice, judged by its key being filled; it
    // decides which tab the jump leads to.
    OnPosiciona(Q_MultiCTE.FieldByName("CTE_CHAVE_ACESSO")->AsString(),
                !Q_MultiCTE.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull(),
                Q_MultiCTE.FieldByName("SITUACAO_NOTA_ENTRADA")->AsString());
}
