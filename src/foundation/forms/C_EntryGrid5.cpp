#include "src/foundation/forms/C_EntryGrid5.h"

#include "platform/ui/Application.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/Translator.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/forms/C_FiltroGlobal2.h"
#include "src/foundation/data/DireitosTela.h"
#include "src/foundation/forms/ImpressaoListagem.h"
#include "src/foundation/data/LogAuditoria.h"
#include "src/foundation/forms/OrdenacaoColuna.h"
#include "src/foundation/forms/TeclaEnter.h"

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
    destino.Close();
    destino.Open();
    if (origem.Active())
        destino.LoadFromDataSet(origem, platform::db::MemTable::LoadMode::Append);
}

}  // namespace

TF_EntryGrid5::TF_EntryGrid5(QObject* owner) : Form(owner), MainTable(&korva::BancoCompartilhado())
{
    SetName(QStringLiteral("F_EntryGrid5"));
    MainTable.Name = QStringLiteral("MainTable");
    MainTable.SetCachedUpdates(true);
    MainTable.UpdateObject = &UPD_MainTable;
    DS_MainTable.SetDataSet(&MainTable);
    MainTable.AfterOpen = [this](DataSet&) { MainTableAfterOpen(); };
    MainTable.AfterPost = [this](DataSet&) { MainTableAfterPost(); };
    MainTable.AfterDelete = [this](DataSet&) { MainTableAfterDelete(); };
    Q_Criterio_Filtro2.Name = QStringLiteral("Q_Criterio_Filtro2");
    DefineCamposCriterio(Q_Criterio_Filtro2);

    const TMolduraToolBar moldura = MontaMolduraToolBar(*this, 67, 26, false);
    Panel_ToolBar = moldura.Panel_ToolBar;
    Bevel_Panel = moldura.Bevel_Panel;
    Panel_TopToolBar = moldura.Panel_TopToolBar;
    ToolBar1 = moldura.ToolBar1;
    B_Novo = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QStringLiteral("Cria um novo registro"));
    B_Altera = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Altera"), QStringLiteral("&Altera"), QStringLiteral("Altera o registro corrente"));
    B_Exclui = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"), QStringLiteral("Exclui o registro corrente"));
    B_Localiza = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"), QStringLiteral("Localiza um registro"));
    B_Filtro = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Filtro"), QStringLiteral("&Filtro"), QStringLiteral("Filtra os dados"));
    B_Print = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Print"), QStringLiteral("&Imprime"),
                          QStringLiteral("Imprime relatório de conferência"));
    B_Sair = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    B_Pesquisa_Principal = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Pesquisa_Principal"), QStringLiteral("&Pesquisa"), QString());
    B_Pesquisa_Principal->setVisible(false);
    On(B_Novo, &QToolButton::clicked, [this] { B_NovoClick(); });
    On(B_Altera, &QToolButton::clicked, [this] { B_AlteraClick(); });
    On(B_Exclui, &QToolButton::clicked, [this] { B_ExcluiClick(); });
    On(B_Localiza, &QToolButton::clicked, [this] { B_LocalizaClick(); });
    On(B_Filtro, &QToolButton::clicked, [this] { B_FiltroClick(); });
    On(B_Print, &QToolButton::clicked, [this] { B_PrintClick(); });
    On(B_Sair, &QToolButton::clicked, [this] { B_SairClick(); });

    PopupMenu1 = korva::CriaMenuPopup(*this, QStringLiteral("PopupMenu1"));
    Novo1 = korva::ItemMenu(PopupMenu1, QStringLiteral("Novo1"), QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert), B_Novo);
    Altera1 = korva::ItemMenu(PopupMenu1, QStringLiteral("Altera1"), QStringLiteral("&Altera"),
                              QKeySequence(Qt::ALT | Qt::Key_Return), B_Altera);
    Exclui1 = korva::ItemMenu(PopupMenu1, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                              QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui);
    Filtro1 = korva::ItemMenu(PopupMenu1, QStringLiteral("Filtro1"), QStringLiteral("&Filtro"), QKeySequence(Qt::CTRL | Qt::Key_F),
                              B_Filtro);
    Imprime1 = korva::ItemMenu(PopupMenu1, QStringLiteral("Imprime1"), QStringLiteral("&Imprime"),
                               QKeySequence(Qt::CTRL | Qt::Key_P), B_Print);
    Sair1 = korva::ItemMenu(PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::ALT | Qt::Key_F4), B_Sair);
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
    const korva::DireitosTela direitos = korva::LeDireitosTela();
    NO_Insert_ = direitos.NO_Insert;
    NO_Update_ = direitos.NO_Update;
    NO_Delete_ = direitos.NO_Delete;
    MainTable.Open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(CloseAction& /*action*/) { Q_Criterio_Filtro2.Close(); }

void TF_EntryGrid5::FormKeyPress(QChar& key) { korva::TrataTeclaEnter(korva::RegraEnter::B, *this, key); }

void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    B_Novo->setEnabled(!NO_Insert_);
    const bool temLinhas = MainTable.Active() && !MainTable.IsEmpty();
    if (B_Altera->isVisibleTo(this))
        B_Altera->setEnabled(temLinhas);
    if (B_Print->isVisibleTo(this))
        B_Print->setEnabled(temLinhas);
    if (B_Exclui->isVisibleTo(this))
        B_Exclui->setEnabled(temLinhas && !NO_Delete_);
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::B_LocalizaClick() { SetActiveControl(nullptr); }

void TF_EntryGrid5::B_SairClick() { Close(); }

void TF_EntryGrid5::B_FiltroClick()
{
    const std::unique_ptr<TF_FiltroGlobal2> filtro(CreateForm<TF_FiltroGlobal2>(this));
    CopiaCriterio(Q_Criterio_Filtro2, filtro->Q_Criterio);
    filtro->Filtro(MainTable);
    if (filtro->OK)
        CopiaCriterio(filtro->Q_Criterio, Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_PrintClick()
{
    const QString titulo = Translate(QStringLiteral("Listagem ")) + Caption();
    if (Grid)
        korva::ImprimeListagem5(*Grid, TVisaoListagem::DBGrid, titulo);
    else if (cxGridTV)
        korva::ImprimeListagem5(*cxGridTV, TVisaoListagem::TableView, titulo);
    else if (cxGridBandTV)
        korva::ImprimeListagem5(*cxGridBandTV, TVisaoListagem::BandedTableView, titulo);
}

void TF_EntryGrid5::CliqueTitulo(platform::ui::GridColumn& Column)
{
    korva::OrdenaPelaColunaCx(Column, korva::MarcaWhereCx::SeNaoHouverWhere);
}
