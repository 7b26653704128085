/*
 * Edits the import data of an entry item: fields bound straight to the item's dataset, plus a
 * child list of additions held in a separate cached query. Bound edits and radio groups take their
 * field names from the form design, while the handlers pass the item to the rules in
 * korva::itens_entrada and show or hide controls by what these return. Abre must run whenever the
 * item changes, since it loads the additions and refreshes texts that are not bound to any field.
 * Search buttons fill a value and then call the matching exit handler, so typed and picked values
 * follow the same path. Additions are edited in the dialog F_Adicao and checked in BeforePost.
 */
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Importacao.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/Form.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DBRadioGroup.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/invoice_items/ImportacaoItem.h"
#include "src/foundation/forms/TeclaF3.h"
#include "src/invoice_items/U_NotaEntradaDetalheItemAdicao_Novo.h"

#include "ui_U_Nota_Entrada_Detalhe_Item_Importacao.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

using platform::db::DataSet;
using platform::db::DataSetState;
using namespace platform::ui;

namespace {

// The first text is what the user sees and the second the value kept in the item's field. Captions
// may be reworded, but the values must stay: Abre, for one, treats 1 in
// TPVIA_TRANSPORTE_INTERMEDIARIO as sea transport.
const QList<DBRadioGroup::Item> kViasTransporte = {
    {QStringLiteral("Marítima"), QStringLiteral("1")},          {QStringLiteral("Fluvial"), QStringLiteral("2")},
    {QStringLiteral("Lacustre"), QStringLiteral("3")},          {QStringLiteral("Aérea"), QStringLiteral("4")},
    {QStringLiteral("Postar"), QStringLiteral("5")},            {QStringLiteral("Ferroviária"), QStringLiteral("6")},
    {QStringLiteral("Rodoviária"), QStringLiteral("7")},        {QStringLiteral("Conduto / Rede Transmissão"), QStringLiteral("8")},
    {QStringLiteral("Meios Próprios"), QStringLiteral("9")},    {QStringLiteral("Entrada / Saída Ficta"), QStringLiteral("10")},
    {QStringLiteral("Courier"), QStringLiteral("11")},          {QStringLiteral("Em mãos"), QStringLiteral("12")},
    {QStringLiteral("Por reboque"), QStringLiteral("13")}};

const QList<DBRadioGroup::Item> kTiposIntermediador = {
    {QStringLiteral("Importação por conta própria"), QStringLiteral("1")},
    {QStringLiteral("Importação por conta e ordem"), QStringLiteral("2")},
    {QStringLiteral("Importação por encomenda"), QStringLiteral("3")}};

// Values start at 0 here and at 1 in the two lists above, so a code cannot be derived from the
// position in the same way for all groups.
const QList<DBRadioGroup::Item> kTiposDi = {{QStringLiteral("Declaração de Importação"), QStringLiteral("0")},
                                            {QStringLiteral("Declaração Simplificada de Importação"), QStringLiteral("1")}};

}  // namespace

TAbaImportacaoItem::TAbaImportacaoItem(platform::db::DataSource& DS_Item_Entrada, std::function<void()> GravaItem,
                                       QWidget* parent)
    : QWidget(parent),
      Q_Adicao(&korva::BancoCompartilhado()),
      itens_(DS_Item_Entrada),
      gravaItem_(std::move(GravaItem)),
      ui_(std::make_unique<Ui::TAbaImportacaoItem>())
{
    ui_->setupUi(this);
    rgTipoIntermediador = ui_->rgTipoIntermediador;
    rgViaTransporteIntermediador = ui_->rgViaTransporteIntermediador;
    edtValorAdicional = ui_->edtValorAdicional;
    DBIntermediador = ui_->DBIntermediador;
    DBEdit66 = ui_->DBEdit66;
    cxGrid2 = ui_->cxGrid2;
    SpeedButton12 = ui_->SpeedButton12;
    SpeedButton13 = ui_->SpeedButton13;
    SpeedButton14 = ui_->SpeedButton14;

    // Each DBEdit on the page is bound by its dynamic property dataField, set in the form design.
    // A new edit needs no code here, but without that property it is bound to an empty field name.
    for (auto* edit : findChildren<DBEdit*>()) {
        edit->SetDataSource(&itens_);
        edit->SetDataField(edit->property("dataField").toString());
    }
    const std::pair<DBRadioGroup*, const QList<DBRadioGroup::Item>*> grupos[] = {
        {ui_->rgTipoDi, &kTiposDi}, {rgViaTransporteIntermediador, &kViasTransporte}, {rgTipoIntermediador, &kTiposIntermediador}};
    for (const auto& [grupo, itens] : grupos) {
        // The choices are loaded before the group is tied to its field, so a value coming from the
        // item already has an entry to match.
        grupo->SetItems(*itens);
        grupo->SetDataSource(&itens_);
        grupo->SetDataField(grupo->property("dataField").toString());
    }
    rgTipoIntermediador->OnClick = [this] { rgTipoIntermediadorClick(); };
    rgViaTransporteIntermediador->OnClick = [this] { rgViaTransporteIntermediadorClick(); };
    DBEdit66->OnExit = [this] { DBEdit66Exit(); };
    On(ui_->B_UF_Desembaracao, &QToolButton::clicked, [this] {
        const QVariant uf = F_PesquisaGlobal2->Open(QStringLiteral(R"SQL(SELECT uf AS "UF", nome AS "Descrição"
  FROM korva_mat.estado
 WHERE uf <> 'EX'
 ORDER BY uf)SQL"),
                                                    1, 2, 1, pgWordSearch);
        // A cancelled search or an absent item leaves everything unchanged.
        if (uf.isNull() || !Item())
            return;
        Item()->Edit();
        Item()->FieldByName(QStringLiteral("UF_DESEMBARACO"))->SetValue(uf);
        // The value was set in code and not typed, so the exit handler is called directly to bring
        // the state's name up to date.
        DBEdit66Exit();
    });
    korva::LigaF3(DBEdit66, ui_->B_UF_Desembaracao);
    DBEdtExportador = ui_->DBEdtExportador;
    lblRazaoExportador = ui_->lblRazaoExportador;
    lblNomeIntermediador = ui_->lblNomeIntermediador;
    // Accepts digits only, and also an empty text, so the code can be cleared: 123 is taken, 12A
    // is not. The edit is the validator's parent and deletes it.
    DBEdtExportador->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")),
                                                                  DBEdtExportador));
    On(DBEdtExportador, &QLineEdit::editingFinished, [this] { DBEdtExportadorExit(); });
    On(ui_->B_exportador, &QToolButton::clicked, [this] { B_exportadorClick(); });
    korva::LigaF3(DBEdtExportador, ui_->B_exportador);
    DBIntermediador->OnExit = [this] { DBIntermediadorExit(); };
    On(ui_->b_Intermediador, &QToolButton::clicked, [this] { b_IntermediadorClick(); });
    korva::LigaF3(DBIntermediador, ui_->b_Intermediador);

    // codigo_fabricante holds the supplier's id_entidade and not its codigo_fornecedor, as the
    // join shows; the latter is selected as a separate column. The left join keeps additions
    // listed when no supplier matches.
    Q_Adicao.SQL().SetText(QStringLiteral(R"SQL(SELECT a.id_item_entrada_adicao, a.sequencial_item_entrada, a.numero_adicao,
       a.codigo_fabricante, a.desconto, f.razao_social razao_social_fabricante, f.codigo_fornecedor
  FROM korva_mat.item_entrada_adicao a
  LEFT JOIN korva_mat.fornecedor f ON f.id_entidade = a.codigo_fabricante
 WHERE a.sequencial_item_entrada = :sequencial_item_entrada
 ORDER BY a.id_item_entrada_adicao)SQL"));
    // Only the table's own columns are written. razao_social_fabricante and codigo_fornecedor come
    // from the join and have no place in these statements.
    Upd_Adiciao.InsertSQL.SetText(QStringLiteral(R"SQL(INSERT INTO korva_mat.item_entrada_adicao
       (id_item_entrada_adicao, sequencial_item_entrada, numero_adicao, codigo_fabricante, desconto)
VALUES (:id_item_entrada_adicao, :sequencial_item_entrada, :numero_adicao, :codigo_fabricante, :desconto))SQL"));
    // The row is found by the key it had when it was read, hence the OLD_ prefix.
    // sequencial_item_entrada is not updated, so a change cannot move an addition to another item.
    Upd_Adiciao.ModifySQL.SetText(QStringLiteral(R"SQL(UPDATE korva_mat.item_entrada_adicao
   SET numero_adicao = :numero_adicao, codigo_fabricante = :codigo_fabricante, desconto = :desconto
 WHERE id_item_entrada_adicao = :OLD_id_item_entrada_adicao)SQL"));
    Upd_Adiciao.DeleteSQL.SetText(QStringLiteral(
        "DELETE FROM korva_mat.item_entrada_adicao WHERE id_item_entrada_adicao = :OLD_id_item_entrada_adicao"));
    // Posted rows wait in the cache, and the statements in Upd_Adiciao do the writing, since the
    // joined SELECT does not say which table to update.
    Q_Adicao.SetCachedUpdates(true);
    Q_Adicao.UpdateObject = &Upd_Adiciao;
    // The key and the link to the item are set as soon as the row is inserted. The SELECT filters
    // on sequencial_item_entrada, so a row without it would be gone after the next opening.
    Q_Adicao.AfterInsert = [this](DataSet& q) {
        q.FieldByName(QStringLiteral("ID_ITEM_ENTRADA_ADICAO"))
            ->SetValue(korva::RetornaSequencial(QStringLiteral("KORVA_MAT.SQ_ITEM_ENTRADA_ADICAO")));
        q.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))
            ->SetValue(Item()->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))->Value());
    };
    // RecusaAdicao returns the reason for a refusal, and an empty text means the addition is
    // accepted. A refusal is shown first and then aborts the post, so the row stays in edit with
    // what was typed.
    Q_Adicao.BeforePost = [this](DataSet& q) {
        const QString recusa = korva::itens_entrada::RecusaAdicao(q);
        if (recusa.isEmpty())
            return;
        MessageDlg(recusa, mtWarning, {mbOK});
        // The pointer is tested because this handler is installed before the dialog is created.
        // Focus goes back only to a dialog that is on screen.
        if (F_Adicao && F_Adicao->isVisible())
            F_Adicao->setFocus();
        platform::Abort();
    };
    DS_Adicao.SetDataSet(&Q_Adicao);

    cxGrid2->SetDataSource(&DS_Adicao);
    cxGrid2->SetReadOnly(true);
    cxGrid2->SetOptions(DBGrid::RowSelect | DBGrid::AlwaysShowSelection);
    const std::pair<const char*, const char*> colunas[] = {
        {"NUMERO_ADICAO", "Número Adição"}, {"CODIGO_FABRICANTE", "Código Fabricante"}, {"DESCONTO", "Desconto"}};
    for (const auto& [campo, titulo] : colunas) {
        auto* coluna = cxGrid2->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
    // Entries click the buttons instead of calling the handlers, so a disabled button also blocks
    // its menu entry and shortcut.
    const std::tuple<const char*, QKeySequence, QToolButton*> menu[] = {
        {"Adiciona", QKeySequence(Qt::Key_Insert), SpeedButton12},
        {"Modifica", QKeySequence(Qt::Key_Return), SpeedButton13},
        {"Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), SpeedButton14}};
    cxGrid2->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const auto& [texto, atalho, botao] : menu) {
        auto* item = new QAction(QString::fromUtf8(texto), cxGrid2);
        item->setShortcut(atalho);
        // With widget scope, Return opens an addition only while the grid has the focus and keeps
        // its usual meaning in the edit fields.
        item->setShortcutContext(Qt::WidgetShortcut);
        cxGrid2->addAction(item);
        // The pointer is copied by an init-capture because the lambda outlives the loop and C++17
        // does not allow capturing a structured binding by name.
        On(item, &QAction::triggered, [b = botao] { b->click(); });
    }
    On(cxGrid2, &QAbstractItemView::doubleClicked, [this](const QModelIndex&) { SpeedButton13->click(); });
    On(SpeedButton12, &QToolButton::clicked, [this] { SpeedButton12Click(); });
    On(SpeedButton13, &QToolButton::clicked, [this] { SpeedButton13Click(); });
    On(SpeedButton14, &QToolButton::clicked, [this] { SpeedButton14Click(); });

    // The dialog is created once and reused for each addition. It works on the same data source as
    // the grid, so both stay on the same current row.
    F_Adicao.reset(CreateForm<TF_NotaEntradaDetalheItemAdicao_Novo>(nullptr));
    F_Adicao->Vincula(DS_Adicao);
}

// Must be defined where the dialog and Ui types are complete, because the unique_ptr members
// delete them here.
TAbaImportacaoItem::~TAbaImportacaoItem() = default;

// Tells whether the item can take changes now. The exit handlers use it so that merely leaving a
// field while browsing does not write to the item.
bool TAbaImportacaoItem::ItemEmEdicao() const
{
    return Item() && (Item()->State() == DataSetState::Edit || Item()->State() == DataSetState::Insert);
}

// Loads the tab for the current item. The query is closed before the item is tested, so without an
// item no additions of an earlier one remain listed.
void TAbaImportacaoItem::Abre()
{
    Q_Adicao.Close();
    if (!Item())
        return;
    Q_Adicao.ParamByName(QStringLiteral("sequencial_item_entrada"))
        ->SetValue(Item()->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))->Value());
    Q_Adicao.Open();
    MostraIntermediador(korva::itens_entrada::AplicaTipoIntermediador(*Item(), false));
    // The item stores the exporter as an entity id, while the edit shows a supplier code. The
    // helper returns the pair of code and name for that id, and both are set by hand here.
    const auto exportador =
        korva::itens_entrada::ExportadorDoItem(Item()->FieldByName(QStringLiteral("ID_ENTIDADE_EXPORTADOR"))->Value());
    DBEdtExportador->setText(exportador.first);
    lblRazaoExportador->setText(exportador.second);
    lblNomeIntermediador->setText(
        korva::sql::Valor(QStringLiteral("SELECT nome FROM korva_ven.entidade WHERE id_entidade = :entidade"),
                          {{"entidade", Item()->FieldByName(QStringLiteral("IMPORT_ID_ENTIDADE_INTER"))->Value()}})
            .toString());
    // The additional value applies to sea transport only, value 1.
    // rgViaTransporteIntermediadorClick makes the same switch when the user changes the choice, so
    // the two must agree.
    const bool maritima = Item()->FieldByName(QStringLiteral("TPVIA_TRANSPORTE_INTERMEDIARIO"))->AsInteger() == 1;
    edtValorAdicional->setVisible(maritima);
    ui_->lbl_edtValorAdicional->setVisible(maritima);
}

void TAbaImportacaoItem::MostraIntermediador(bool mostra)
{
    // The casts give all four pointers one type, which the braced list needs for its element type
    // to be deduced.
    for (QWidget* controle : {static_cast<QWidget*>(DBIntermediador), static_cast<QWidget*>(ui_->lbl_DBIntermediador),
                              static_cast<QWidget*>(ui_->b_Intermediador), static_cast<QWidget*>(lblNomeIntermediador)})
        controle->setVisible(mostra);
}

void TAbaImportacaoItem::rgTipoIntermediadorClick()
{
    if (!Item())
        return;
    // The helper may change the item as well as decide, so the visibility comes from its result
    // and not from the radio group.
    const bool mostra = korva::itens_entrada::AplicaTipoIntermediador(*Item());
    // The name is a plain label bound to no field, so it is cleared by hand and does not reappear
    // when the controls are shown again.
    if (!mostra)
        lblNomeIntermediador->clear();
    MostraIntermediador(mostra);
}

void TAbaImportacaoItem::DBEdtExportadorExit()
{
    if (!ItemEmEdicao())
        return;
    // An empty name means that the code was not accepted. The edit is then cleared too, so no code
    // stays on screen without an exporter behind it.
    const QString razao = korva::itens_entrada::AplicaCodigoExportador(*Item(), DBEdtExportador->text().trimmed());
    lblRazaoExportador->setText(razao);
    if (razao.isEmpty())
        DBEdtExportador->clear();
}

void TAbaImportacaoItem::DBIntermediadorExit()
{
    if (ItemEmEdicao())
        lblNomeIntermediador->setText(korva::itens_entrada::AplicaIntermediador(*Item()));
}

void TAbaImportacaoItem::B_exportadorClick()
{
    if (!ui_->B_exportador->isEnabled())
        return;
    DBEdtExportador->setFocus();
    const QVariant codigo = F_PesquisaGlobal2->Open(
        QStringLiteral(R"SQL(SELECT codigo_fornecedor AS "Código", razao_social AS "Razão Social", cgc AS "CGC",
       nome_fantasia AS "Fantasia"
  FROM korva_mat.fornecedor
 WHERE situacao = 'A'
 ORDER BY razao_social)SQL"),
        1, 2, 1, pgWordSearch);
    if (codigo.isNull() || !Item())
        return;
    // The item has to be in edit before DBEdtExportadorExit is called, because that handler
    // returns at once while browsing; the chosen code would then be shown but not applied to the
    // item.
    if (!ItemEmEdicao())
        Item()->Edit();
    DBEdtExportador->setText(codigo.toString());
    // Setting the text in code does not emit editingFinished, so the handler that applies the code
    // is called here.
    DBEdtExportadorExit();
}

void TAbaImportacaoItem::b_IntermediadorClick()
{
    if (!ui_->b_Intermediador->isEnabled())
        return;
    DBIntermediador->setFocus();
    const QVariant entidade = F_PesquisaGlobal2->Open(QStringLiteral(R"SQL(SELECT id_entidade AS "Código", nome AS "Nome"
  FROM korva_ven.entidade
 ORDER BY nome)SQL"),
                                                      1, 2, 1, pgWordSearch);
    if (entidade.isNull() || !Item())
        return;
    if (!ItemEmEdicao())
        Item()->Edit();
    // Unlike the exporter, the search returns the entity id that the field itself stores, so it is
    // written directly. The exit handler then applies the intermediary's rules and shows the name.
    Item()->FieldByName(QStringLiteral("IMPORT_ID_ENTIDADE_INTER"))->SetValue(entidade);
    DBIntermediadorExit();
}

void TAbaImportacaoItem::rgViaTransporteIntermediadorClick()
{
    if (!Item())
        return;
    // The call applies the choice to the item and returns whether it is sea transport; the
    // additional value and its label always change together.
    const bool maritima = korva::itens_entrada::AplicaViaTransporteIntermediador(*Item());
    edtValorAdicional->setVisible(maritima);
    ui_->lbl_edtValorAdicional->setVisible(maritima);
}

void TAbaImportacaoItem::DBEdit66Exit()
{
    if (!Item())
        return;
    // An empty UF clears the name without asking the database. The query leaves out EX, as the
    // search does, so no name is found for that code.
    const QString uf = Item()->FieldByName(QStringLiteral("UF_DESEMBARACO"))->AsString();
    ui_->lblUfDescricao->setText(uf.isEmpty() ? QString()
                                              : korva::sql::Valor(QStringLiteral("SELECT nome FROM korva_mat.estado "
                                                                                 "WHERE uf = :uf AND uf <> 'EX'"),
                                                                  {{"uf", uf}})
                                                    .toString());
}

void TAbaImportacaoItem::SpeedButton12Click()
{
    // Pending changes of the item are stored before an addition is started. The button is tested
    // only afterwards, so its state after the save is the one that counts.
    if (ItemEmEdicao() && gravaItem_)
        gravaItem_();
    if (!SpeedButton12->isEnabled())
        return;
    // Opens the list for the current item if it is still closed, because the dialog inserts into
    // this query.
    if (!Q_Adicao.Active())
        Abre();
    F_Adicao->NovoRegistro(Q_Adicao);
}

void TAbaImportacaoItem::SpeedButton13Click()
{
    // The query must be open and hold a row, since the dialog edits the current one; on an empty
    // list the command does nothing.
    if (SpeedButton13->isEnabled() && Q_Adicao.Active() && !Q_Adicao.IsEmpty())
        F_Adicao->AlteraRegistro(Q_Adicao);
}

void TAbaImportacaoItem::SpeedButton14Click()
{
    // The same conditions as for a change apply, because the deletion acts on the query's current
    // row.
    if (SpeedButton14->isEnabled() && Q_Adicao.Active() && !Q_Adicao.IsEmpty())
        F_Adicao->ExcluiRegistro(Q_Adicao, true, 0);
}
