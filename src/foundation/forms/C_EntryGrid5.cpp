/*
 * Runs the cx-style list window, which owns its query on the shared database instead of getting
 * one from the descendant. Open, post and delete on that query call back into the window, and
 * Ativa_Desativa_Botoes turns the query's state and the user's rights into enabled buttons. The
 * filter dialog works on a copy of the remembered criterion rows, which last from FormShow to
 * FormClose.
 */
#include "src/foundation/forms/C_EntryGrid5.h"

#include "platform/ui/Application.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/Translator.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/forms/AcoesJanela.h"
#include "src/foundation/forms/C_FiltroGlobal2.h"
#include "src/foundation/data/DireitosTela.h"
#include "src/foundation/forms/ImpressaoListagem.h"
#include "src/foundation/data/LogAuditoria.h"
#include "src/foundation/forms/OrdenacaoColuna.h"
#include "src/foundation/forms/TeclaEnter.h"

#include "ui_C_EntryGrid5.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include <memory>

using platform::db::DataSet;
using platform::db::FieldType;
using namespace platform::ui;

namespace {

// The remembered rows as the filter dialog keeps them.
void DefineCamposCriterio(platform::db::MemTable& tabela)
{
    tabela.AddField(QStringLiteral("CONECTOR"), FieldType::String, 2);
    tabela.AddField(QStringLiteral("CAMPO"), FieldType::String, 30);
    tabela.AddField(QStringLiteral("OPERADOR"), FieldType::String, 15);
    tabela.AddField(QStringLiteral("VALOR1"), FieldType::String, 40);
    tabela.AddField(QStringLiteral("VALOR2"), FieldType::String, 40);
}

// Empties `destino` and gives it the rows of `origem`.
void CopiaCriterio(platform::db::MemTable& origem, platform::db::MemTable& destino)
{
    // Closing drops the old rows, so the Append below starts from an empty table.
    destino.Close();
    destino.Open();
    // A source that is not open leaves the destination open and empty.
    if (origem.Active())
        destino.LoadFromDataSet(origem, platform::db::MemTable::LoadMode::Append);
}

}  // namespace

TF_EntryGrid5::TF_EntryGrid5(QObject* owner) : Form(owner), MainTable(&korva::BancoCompartilhado())
{
    MainTable.Name = QStringLiteral("MainTable");
    MainTable.SetCachedUpdates(true);
    // Edits stay in the cache and are written through UPD_MainTable when they are applied.
    MainTable.UpdateObject = &UPD_MainTable;
    DS_MainTable.SetDataSet(&MainTable);
    MainTable.AfterOpen = [this](DataSet&) { MainTableAfterOpen(); };
    MainTable.AfterPost = [this](DataSet&) { MainTableAfterPost(); };
    MainTable.AfterDelete = [this](DataSet&) { MainTableAfterDelete(); };
    Q_Criterio_Filtro2.Name = QStringLiteral("Q_Criterio_Filtro2");
    // The fields must be defined before FormShow opens the table.
    DefineCamposCriterio(Q_Criterio_Filtro2);

    Ui::TF_EntryGrid5 ui;
    ui.setupUi(this);
    const TMolduraToolBar moldura = ui.Panel_ToolBar->Moldura();
    Panel_ToolBar = moldura.Panel_ToolBar;
    Bevel_Panel = moldura.Bevel_Panel;
    Panel_TopToolBar = moldura.Panel_TopToolBar;
    ToolBar1 = moldura.ToolBar1;
    PopupMenu1 = korva::CriaMenuPopup(*this, QStringLiteral("PopupMenu1"));
    korva::MontaAcoes(*this, *this, korva::Lista5, ToolBar1, PopupMenu1);
    for (auto [botao, nome] : {std::pair{&B_Novo, "B_Novo"}, {&B_Altera, "B_Altera"}, {&B_Exclui, "B_Exclui"},
                               {&B_Localiza, "B_Localiza"}, {&B_Filtro, "B_Filtro"}, {&B_Print, "B_Print"},
                               {&B_Sair, "B_Sair"}, {&B_Pesquisa_Principal, "B_Pesquisa_Principal"}})
        *botao = korva::BotaoDaBarra(*ToolBar1, nome);
    for (auto [item, nome] : {std::pair{&Novo1, "Novo1"}, {&Altera1, "Altera1"}, {&Exclui1, "Exclui1"},
                              {&Filtro1, "Filtro1"}, {&Imprime1, "Imprime1"}, {&Sair1, "Sair1"}})
        *item = korva::ItemDoMenu(*PopupMenu1, nome);
}

TF_EntryGrid5::~TF_EntryGrid5()
{
    // The events must not reach a window that is going away.
    MainTable.AfterOpen = nullptr;
    MainTable.AfterPost = nullptr;
    MainTable.AfterDelete = nullptr;
    MainTable.Close();
}

void TF_EntryGrid5::FormCreate() { korva::DefineJanelaListaCriada(true); }

void TF_EntryGrid5::FormShow()
{
    Q_Criterio_Filtro2.Open();
    Application::ProcessMessages();
    // The rights are read before the buttons are set, because Ativa_Desativa_Botoes works from
    // these three fields.
    const korva::DireitosTela direitos = korva::LeDireitosTela();
    NO_Insert_ = direitos.NO_Insert;
    NO_Update_ = direitos.NO_Update;
    NO_Delete_ = direitos.NO_Delete;
    MainTable.Open();
    Ativa_Desativa_Botoes();
}

// The remembered criterion goes when the window closes; showing it again starts with no rows.
void TF_EntryGrid5::FormClose(CloseAction& /*action*/) { Q_Criterio_Filtro2.Close(); }

void TF_EntryGrid5::FormKeyPress(QChar& key) { korva::TrataTeclaEnter(korva::RegraEnter::B, *this, key); }

// Deleting needs both a row and the right, while B_Altera needs only a row, even with NO_Update_
// set. For example, an empty list with no restrictions leaves B_Novo enabled and turns off change,
// delete and print where those buttons are visible.
void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    B_Novo->setEnabled(!NO_Insert_);
    // Active is tested first, so a closed query counts as having no rows.
    const bool temLinhas = MainTable.Active() && !MainTable.IsEmpty();
    // isVisibleTo asks whether the button would show once the window does, so the test also works
    // before the window is on screen; a hidden button keeps the state it had.
    if (B_Altera->isVisibleTo(this))
        B_Altera->setEnabled(temLinhas);
    if (B_Print->isVisibleTo(this))
        B_Print->setEnabled(temLinhas);
    if (B_Exclui->isVisibleTo(this))
        B_Exclui->setEnabled(temLinhas && !NO_Delete_);
    // Copied last, since each item follows the state its button ends with.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

// Takes the focus from the current editor so that it writes its value before a descendant
// searches.
void TF_EntryGrid5::B_LocalizaClick() { SetActiveControl(nullptr); }

void TF_EntryGrid5::B_SairClick() { Close(); }

void TF_EntryGrid5::B_FiltroClick()
{
    const std::unique_ptr<TF_FiltroGlobal2> filtro(CreateForm<TF_FiltroGlobal2>(this));
    // The dialog edits its own copy, so leaving it without OK keeps the previous rows for the next
    // time.
    CopiaCriterio(Q_Criterio_Filtro2, filtro->Q_Criterio);
    filtro->Filtro(MainTable);
    if (filtro->OK)
        CopiaCriterio(filtro->Q_Criterio, Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_PrintClick()
{
    const QString titulo = Translate(QStringLiteral("Listagem ")) + Caption();
    // Grid takes precedence over the cx views, and with none of them set nothing is printed.
    if (Grid)
        korva::ImprimeListagem5(*Grid, TVisaoListagem::DBGrid, titulo);
    else if (cxGridTV)
        korva::ImprimeListagem5(*cxGridTV, TVisaoListagem::TableView, titulo);
    else if (cxGridBandTV)
        korva::ImprimeListagem5(*cxGridBandTV, TVisaoListagem::BandedTableView, titulo);
}

void TF_EntryGrid5::CliqueTitulo(platform::ui::GridColumn& Column)
{
    // The sort works on the column's own query and leaves the remembered filter rows alone.
    korva::OrdenaPelaColunaCx(Column, korva::MarcaWhereCx::SeNaoHouverWhere);
}
