/*
 * Runs a list window over a query: showing the window reads the screen rights, sets the buttons
 * and opens MainTable, and later commands rewrite the query's text and open it again. The filter
 * dialog is given SQL_INICIAL_Filtro, the text captured when the window is shown, rather than the
 * current one. Filtering and title sorting leave their last choices in the ULTIMO fields, which
 * preload the next filter dialog. MainTable must be set before the window is shown.
 */
#include "src/foundation/forms/C_EntryGrid2.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/Translator.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridColumns.h"
#include "src/foundation/forms/AcoesJanela.h"
#include "src/foundation/forms/C_FiltroGlobal.h"
#include "src/foundation/forms/C_PesquisaGlobalSql.h"
#include "src/foundation/data/DireitosTela.h"
#include "src/foundation/forms/ImpressaoListagem.h"
#include "src/foundation/data/LogAuditoria.h"
#include "src/foundation/core/NomesSql.h"
#include "src/foundation/forms/OrdenacaoColuna.h"
#include "src/foundation/forms/TeclaEnter.h"

#include "ui_C_EntryGrid2.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

#include <memory>

using platform::db::Query;
using namespace platform::ui;

TF_EntryGrid2::TF_EntryGrid2(QObject* owner) : Form(owner)
{
    SetKeyPreview(true);

    Ui::TF_EntryGrid2 ui;
    ui.setupUi(this);
    const TMolduraToolBar moldura = ui.Panel_ToolBar->Moldura();
    Panel_ToolBar = moldura.Panel_ToolBar;
    Bevel_Panel = moldura.Bevel_Panel;
    Panel_TopToolBar = moldura.Panel_TopToolBar;
    ToolBar1 = moldura.ToolBar1;
    PopupMenu1 = korva::CriaMenuPopup(*this, QStringLiteral("PopupMenu1"));
    korva::MontaAcoes(*this, *this, korva::Lista2, ToolBar1, PopupMenu1);
    // The buttons exist only after MontaAcoes, so the members are filled here by looking each one
    // up by name.
    for (auto [botao, nome] : {std::pair{&B_Novo, "B_Novo"}, {&B_Altera, "B_Altera"}, {&B_Exclui, "B_Exclui"},
                               {&B_Filtro, "B_Filtro"}, {&B_Print, "B_Print"}, {&B_Sair, "B_Sair"}})
        *botao = korva::BotaoDaBarra(*ToolBar1, nome);
    for (auto [item, nome] : {std::pair{&Novo1, "Novo1"}, {&Altera1, "Altera1"}, {&Exclui1, "Exclui1"}, {&N1, "N1"},
                              {&Filtro1, "Filtro1"}, {&Imprime1, "Imprime1"}, {&N2, "N2"}, {&Sair1, "Sair1"}})
        *item = korva::ItemDoMenu(*PopupMenu1, nome);
    // Printing starts off and nothing in this class turns it on again, so a descendant that can
    // print has to enable the button.
    B_Print->setEnabled(false);
}

void TF_EntryGrid2::FormDestroy()
{
    if (MainTable)
        MainTable->Close();
}

void TF_EntryGrid2::FormCreate() { korva::DefineJanelaListaCriada(true); }

void TF_EntryGrid2::FormShow()
{
    // Unless the descendant chose another query, the filter works on MainTable itself.
    if (!MainTableFiltro)
        MainTableFiltro = MainTable;
    // Taken before the list opens, since the filter dialog and AtualizaValueFields both build on
    // this text.
    SQL_INICIAL_Filtro = MainTableFiltro->SQL().Text();
    Application::ProcessMessages();

    const korva::DireitosTela direitos = korva::LeDireitosTela();
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;

    B_Novo->setEnabled(!NO_Insert);
    // Without the right to change, the record still opens, for viewing.
    B_Altera->setText(Translate(NO_Update ? QStringLiteral("&Visualiza") : QStringLiteral("&Altera")));
    B_Exclui->setEnabled(!NO_Delete);
    // The items click the buttons, and a click on a disabled button does nothing, so each item
    // shows its button's state.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());

    MainTable->Open();
}

void TF_EntryGrid2::FormKeyPress(QChar& key)
{
    // Enter moves to the next control, out of grids too.
    if (key != u'\r')
        return;
    key = QChar();
    SelectNext(true);
}

void TF_EntryGrid2::Novo1Click() { B_Novo->click(); }
void TF_EntryGrid2::Altera1Click() { B_Altera->click(); }
void TF_EntryGrid2::Exclui1Click() { B_Exclui->click(); }
void TF_EntryGrid2::Filtro1Click() { B_Filtro->click(); }
void TF_EntryGrid2::Imprime1Click() { B_Print->click(); }
void TF_EntryGrid2::Sair1Click() { B_Sair->click(); }

void TF_EntryGrid2::B_SairClick() { Close(); }

// Passes on the extra condition of the last AplicaFiltro, so opening the dialog does not lose it.
void TF_EntryGrid2::B_FiltroClick() { Filtra(ULTIMA_CONDICAO_EXTRA, false); }

void TF_EntryGrid2::AplicaFiltro(const QString& Condicao) { Filtra(Condicao, true); }

// Shared by the filter button and AplicaFiltro: preloads the dialog with the last choices, takes
// back the new SQL text and its parameters, and reopens the query only when the text changed. With
// oculto the dialog works without being shown.
void TF_EntryGrid2::Filtra(const QString& condicaoExtra, bool oculto)
{
    const QString atual = MainTableFiltro->SQL().Text();

    // The filter lists the fields under the titles the grid shows them with.
    for (platform::ui::DBGrid* grade : {Grid, cxGridTV, cxGridBandTV}) {
        if (!grade)
            continue;
        for (int i = 0; i < grade->Columns().Count(); ++i) {
            platform::ui::GridColumn* coluna = grade->Columns()[i];
            platform::db::Field* campo = MainTableFiltro->FindField(coluna->FieldName());
            // A label equal to the field name counts as not set; a label given on purpose is kept.
            if (campo && campo->DisplayLabel() == campo->FieldName())
                campo->SetDisplayLabel(coluna->Title().Caption());
        }
    }
    std::unique_ptr<TF_FiltroGlobal> filtro(CreateForm<TF_FiltroGlobal>(&Application::Instance()));
    filtro->SQL_MAINTABLE = SQL_INICIAL_Filtro;
    filtro->MemoWhere->setPlainText(ULTIMO_CRITERIO_Filtro);
    filtro->CONDICAO_EXTRA = condicaoExtra;
    filtro->SetOrderCommaText(ULTIMO_ORDER_BY_Filtro);
    const QString novo = filtro->Filtro(*MainTableFiltro, oculto);
    const QList<QVariantList> parametros = filtro->ParametersValues;
    const QString criterio = filtro->MemoWhere->toPlainText();
    const QString ordem = filtro->OrderCommaText();
    const QString extra = filtro->CONDICAO_EXTRA;
    filtro.reset();

    if (novo.compare(atual, Qt::CaseInsensitive) == 0)
        return;
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    if (oculto)
        ULTIMA_CONDICAO_EXTRA = extra;
    WaitCursor ampulheta;
    MainTableFiltro->SQL().SetText(novo);
    // A condition the user typed is read only, and read the standard way, on every opening.
    MainTableFiltro->RunsReadOnly = !criterio.trimmed().isEmpty();
    // Each entry holds value, name and type in that order: (10, P1, type) gives :P1 the value 10,
    // with its type set first.
    for (const QVariantList& parametro : parametros) {
        platform::db::Param* param = MainTableFiltro->ParamByName(parametro.value(1).toString());
        param->SetDataType(platform::db::FieldType(parametro.value(2).toInt()));
        param->SetValue(parametro.value(0));
    }
    MainTableFiltro->Open();
}

void TF_EntryGrid2::B_PrintClick()
{
    const QString titulo = QStringLiteral("Listagem ") + Caption();
    // The first grid set wins, in this order; with none set nothing is printed.
    if (Grid)
        korva::ImprimeListagem(*Grid, titulo);
    else if (cxGridTV)
        korva::ImprimeListagem5(*cxGridTV, TVisaoListagem::TableView, titulo);
    else if (cxGridBandTV)
        korva::ImprimeListagem5(*cxGridBandTV, TVisaoListagem::BandedTableView, titulo);
}

namespace {

// Orders the column's query; returns it (nullptr when the column shows no
// field of a query) and the field's name as the filter dialog writes it.
Query* Ordena(platform::ui::GridColumn& Column, bool alternaDirecao, QString& nomeCitado)
{
    platform::db::Field* campo = Column.Field();
    auto* query = campo ? dynamic_cast<Query*>(campo->GetDataSet()) : nullptr;
    if (!query)
        return nullptr;
    const QString coluna = korva::ColunaSql(*query, campo->FieldName());
    const QString texto = query->SQL().Text();
    // No click state is kept: the next direction is worked out from the query's current text, so
    // it also takes account of an order set elsewhere.
    const korva::DirecaoOrdem direcao =
        alternaDirecao ? korva::ProximaDirecao(texto, coluna) : korva::DirecaoOrdem::Nenhuma;
    query->SQL().SetText(korva::OrdenaTextoSql(texto, coluna, direcao));
    query->Open();
    nomeCitado = korva::CitaNome(campo->FieldName());
    return query;
}

}  // namespace

void TF_EntryGrid2::OnCliqueTitulo(platform::ui::GridColumn& Column)
{
    WaitCursor ampulheta;
    QString nome;
    // The order is remembered only when it went into the filter's own query, and as the field name
    // without direction.
    if (Query* query = Ordena(Column, true, nome); query && query == MainTableFiltro)
        ULTIMO_ORDER_BY_Filtro = nome;
}

void OrdenaPorColuna(platform::ui::DBGrid* Grid, platform::ui::GridColumn& Column)
{
    WaitCursor ampulheta;
    QString nome;
    Query* query = Ordena(Column, false, nome);
    auto* lista = Grid ? qobject_cast<TF_EntryGrid2*>(Grid->window()) : nullptr;
    if (query && lista && lista->MainTableFiltro == query)
        lista->ULTIMO_ORDER_BY_Filtro = nome;
}

void TF_EntryGrid2::AtualizaValueFields(const QString& pChaveUnica)
{
    // CommitUpdates below takes the cache as saved, so another pending change would be lost
    // without reaching the database.
    if (MainTable->UpdatesPending() || MainTable->State() != platform::db::DataSetState::Browse)
        throw platform::Exception(QStringLiteral("AtualizaValueFields: %1 tem alterações não gravadas.").arg(MainTable->Name));

    // Wraps the initial text, not the filtered one, so the row is found even when its new values
    // no longer match the filter. A list on SELECT * FROM T becomes SELECT * FROM ( SELECT * FROM
    // T ) korva_registro WHERE key = :pChaveUnica.
    Query registro(MainTable->GetDatabase());
    registro.SQL().Add(QStringLiteral("SELECT * FROM ( ") + SQL_INICIAL_Filtro + QStringLiteral(" ) korva_registro"));
    registro.SQL().Add(QStringLiteral(" WHERE ") + korva::CitaIdentificador(pChaveUnica) + QStringLiteral(" = :pChaveUnica"));
    for (int i = 0; i < registro.Params().Count(); ++i) {
        platform::db::Param* param = registro.Params().Items(i);
        if (param->Name().compare(QLatin1String("pChaveUnica"), Qt::CaseInsensitive) == 0) {
            const platform::db::Field* chave = MainTable->FieldByName(pChaveUnica);
            param->SetDataType(chave->DataType());
            param->SetValue(chave->Value());
        } else if (const platform::db::Param* origem = MainTable->Params().FindParam(param->Name())) {
            // Parameters inside the wrapped text take the values the list itself runs with.
            param->SetDataType(origem->DataType());
            param->SetValue(origem->Value());
        }
    }
    registro.Open();
    if (registro.IsEmpty())
        return;

    // The row is read, not changed: with the update object set aside, the
    // values go into the cache and are taken as saved without a statement.
    platform::db::UpdateSQL* atualizacao = MainTable->UpdateObject;
    MainTable->UpdateObject = nullptr;
    try {
        MainTable->Edit();
        const int campos = std::min(MainTable->FieldCount(), registro.FieldCount());
        // Two counters, since a field that is not of kind Data takes no column of the result: with
        // ID, a calculated TOTAL and NOME, ID takes column 0, TOTAL is skipped and NOME takes
        // column 1. Matching is by position, so the data fields must stand in the order of the
        // SELECT.
        for (int i = 0, origem = 0; i < MainTable->FieldCount() && origem < campos; ++i) {
            platform::db::Field* campo = MainTable->Fields(i);
            if (campo->Kind() != platform::db::FieldKind::Data)
                continue;
            campo->SetValue(registro.Fields(origem++)->Value());
        }
        MainTable->ApplyUpdates();
        MainTable->CommitUpdates();
    } catch (...) {
        // Put back on failure too; otherwise the next real save would find no update object.
        MainTable->UpdateObject = atualizacao;
        if (MainTable->State() != platform::db::DataSetState::Browse)
            MainTable->Cancel();
        throw;
    }
    MainTable->UpdateObject = atualizacao;
}
