/*
 * Lets the user edit the lots of one invoice item in a grid and writes each change to the database
 * as soon as its row is posted or deleted. Rows pass through cached updates: BeforePost checks a
 * lot, and AfterPost or AfterDelete applies it and, after a post, refreshes the total. Abre must
 * run for each item before the grid is used, because it picks the update statement and the
 * writable columns by the invoice's origin and loads the rows. TagLotes and the shared
 * ClickAdiciona flag carry the state of adding between the buttons and the dataset handlers. When
 * the form closes, ConfereNoFechamento compares the lots with the item's quantity and posts a lot
 * still being edited.
 */
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_LoteValidade.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/invoice_items/LoteValidadeItem.h"
#include "src/records/tabela/GravaAoPostar.h"

#include "ui_U_Nota_Entrada_Detalhe_Item_LoteValidade.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScopedValueRollback>
#include <QToolButton>

using platform::db::DataSet;
using platform::db::DataSetState;
using namespace platform::ui;
using namespace korva::itens_entrada;

namespace {

// The order matters: ColunaLote values are cast to positions in this list, the first three entries
// are made read-only by index, and DBGrid2ColExit tests position 9, which is REFERENCIA2. Moving
// or inserting an entry means changing those places too.
const std::pair<const char*, const char*> kColunas[] = {
    {"ID_LOTE_VALIDADE", "Nº Lote"},  {"CODIGO_PRODUTO", "Código"},       {"DESCRICAO", "Produto"},
    {"DESCRICAO_UNIDADE_MEDIDA", "Unidade"}, {"QUANTIDADE", "Qtde"}, {"DATA_VALIDADE", "Validade"},
    {"NUMERO_LOTE_FABRICA", "N° Lote Fábrica"}, {"DOCUMENTO", "At./Cert."}, {"REFERENCIA", "Pureza"},
    {"REFERENCIA2", "Germinação"}};

}  // namespace

// Wires the dataset handlers before any row is loaded. The statement that changes a lot is missing
// here on purpose: Abre sets it for each item, so a lot can't be modified before Abre has run.
TAbaLoteValidadeItem::TAbaLoteValidadeItem(platform::db::DataSource& DS_Item_Entrada, Formulario formulario,
                                           QWidget* parent)
    : QWidget(parent),
      Q_LoteValidade(&korva::BancoCompartilhado()),
      itens_(DS_Item_Entrada),
      formulario_(std::move(formulario)),
      ui_(std::make_unique<Ui::TAbaLoteValidadeItem>())
{
    ui_->setupUi(this);
    DBGrid2 = ui_->DBGrid2;
    b_AdicionaLote = ui_->b_AdicionaLote;
    b_ModificaLote = ui_->b_ModificaLote;
    b_ExcluiLote = ui_->b_ExcluiLote;
    lblTotalLote = ui_->lblTotalLote;

    Q_LoteValidade.SQL().SetText(SqlLotesValidade());
    Upd_LoteValidade.InsertSQL.SetText(QStringLiteral(R"SQL(INSERT INTO korva_mat.lote_validade
       (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade, data_validade, numero_lote_fabrica,
        documento, referencia, referencia2)
VALUES (:id_lote_validade, :sequencial_item_entrada, :sequencial_produto, :quantidade, :data_validade,
        :numero_lote_fabrica, :documento, :referencia, :referencia2))SQL"));
    Upd_LoteValidade.DeleteSQL.SetText(
        QStringLiteral("DELETE FROM korva_mat.lote_validade WHERE id_lote_validade = :OLD_id_lote_validade"));
    Q_LoteValidade.SetCachedUpdates(true);
    Q_LoteValidade.UpdateObject = &Upd_LoteValidade;
    // Refuses inserts while TagLotes is 0, which stops the grid from opening an empty row by
    // itself. AdicionaLoteDoProduto sets the tag to 1 before its own insert.
    Q_LoteValidade.BeforeInsert = [this](DataSet&) {
        if (TagLotes == 0)
            platform::Abort();
    };
    // An empty message from ChecaLoteValidade means the lot is accepted. Otherwise the user sees
    // the message, the grid moves to the refused column if there is one, and Abort ends the post
    // so that the row is not written.
    Q_LoteValidade.BeforePost = [this](DataSet& lote) {
        const RecusaLote recusa = ChecaLoteValidade(lote, formulario_.ClickAdiciona);
        if (recusa.Mensagem.isEmpty())
            return;
        MessageDlg(recusa.Mensagem, mtError, {mbOK});
        if (recusa.Coluna != ColunaLote::Nenhuma) {
            // Pointing at the refused column is no column exit: it would post the lot again.
            const QScopedValueRollback apontando(apontandoColuna_, true);
            DBGrid2->SetSelectedIndex(static_cast<int>(recusa.Coluna));
        }
        platform::Abort();
    };
    // A lot posted without a product is deleted at once, and the early return leaves the writing
    // to AfterDelete, so no total is checked for it.
    Q_LoteValidade.AfterPost = [this](DataSet& lote) {
        if (lote.FieldByName(QStringLiteral("CODIGO_PRODUTO"))->IsNull()) {
            lote.Delete();
            return;
        }
        // The lot must be applied before the next two calls: both get the item's key and not the
        // grid's rows, so they could not count a lot that is still in the cache.
        korva::registros::AplicaVinculo(Q_LoteValidade);
        MostraTotal();
        ValidaTotalLoteAposGravar(ChaveItem(), Item()->FieldByName(QStringLiteral("QUANTIDADE_UND"))->AsDecimal());
    };
    // With cached updates a delete stays in memory until it is applied. This sends it at once,
    // whether it came from the button, a column exit or AfterPost.
    Q_LoteValidade.AfterDelete = [this](DataSet&) { korva::registros::AplicaVinculo(Q_LoteValidade); };
    DS_LoteValidade.SetDataSet(&Q_LoteValidade);

    DBGrid2->SetDataSource(&DS_LoteValidade);
    for (int i = 0; i < int(std::size(kColunas)); ++i) {
        auto* coluna = DBGrid2->Columns().Add();
        coluna->SetFieldName(QLatin1String(kColunas[i].first));
        coluna->Title().SetCaption(QString::fromUtf8(kColunas[i].second));
        // Columns 0 to 2 (lot number, product code, description) are filled from the sequence and
        // the chosen product, so they are not typed. Abre sets these flags again for each item.
        coluna->SetReadOnly(i < 3);
    }
    const std::tuple<const char*, QKeySequence, QToolButton*> menu[] = {
        {"Adiciona", QKeySequence(Qt::Key_Insert), b_AdicionaLote},
        {"Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), b_ExcluiLote}};
    DBGrid2->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const auto& [texto, atalho, botao] : menu) {
        auto* item = new QAction(QString::fromUtf8(texto), DBGrid2);
        item->setShortcut(atalho);
        // The shortcut works only while the grid itself has the focus, so Insert and Ctrl+Delete
        // keep their usual meaning in the other edits of the form.
        item->setShortcutContext(Qt::WidgetShortcut);
        DBGrid2->addAction(item);
        // The menu goes through the button, so it obeys the button's enabled state: on an invoice
        // from a return, where Entra disables adding and deleting, the shortcuts do nothing
        // either.
        On(item, &QAction::triggered, [b = botao] {
            if (b->isEnabled())
                b->click();
        });
    }
    On(DBGrid2->selectionModel(), &QItemSelectionModel::currentChanged,
       [this](const QModelIndex& atual, const QModelIndex& anterior) {
           // Moving up or down within a column is not an exit, and neither is the first cell
           // chosen after there was no current one. A move from column 4 to column 5 calls
           // DBGrid2ColExit(4).
           if (anterior.isValid() && atual.column() != anterior.column())
               DBGrid2ColExit(anterior.column());
       });
    On(b_AdicionaLote, &QToolButton::clicked, [this] { b_AdicionaLoteClick(); });
    On(b_ModificaLote, &QToolButton::clicked, [this] { b_ModificaLoteClick(); });
    On(b_ExcluiLote, &QToolButton::clicked, [this] { b_ExcluiLoteClick(); });
}

TAbaLoteValidadeItem::~TAbaLoteValidadeItem() = default;

// Null while no item dataset is set, so callers can pass the result on as a parameter without
// testing first.
QVariant TAbaLoteValidadeItem::ChaveItem() const
{
    return Item() ? Item()->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))->Value() : QVariant();
}

bool TAbaLoteValidadeItem::UsaLotes() const
{
    const QString situacao = formulario_.Cabecalho("SITUACAO").toString();
    // Item() is tested first because the material's code is read from it in the query's
    // parameters. A material marked "S" on an invoice with TRANSFERENCIA 0 and situation "F" uses
    // lots; the same material with situation "C" or "R" doesn't.
    return Item()
           && korva::sql::Valor(QStringLiteral("SELECT utiliza_lote_validade FROM korva_mat.material WHERE codigo_material = :m"),
                                {{"m", Item()->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->Value()}})
                      .toString()
                  == u"S"
           && formulario_.Cabecalho("TRANSFERENCIA").toInt() == 0 && situacao != u"C" && situacao != u"R";
}

void TAbaLoteValidadeItem::AbreLotes()
{
    // The query is closed first so that it runs again with the present item's key. This also drops
    // the cursor's position, which AdicionaLoteDoProduto has to find again.
    Q_LoteValidade.Close();
    Q_LoteValidade.ParamByName(QStringLiteral("sequencial_item_entrada"))->SetValue(ChaveItem());
    Q_LoteValidade.Open();
    Q_LoteValidade.FieldByName(QStringLiteral("DATA_VALIDADE"))->EditMask = QStringLiteral("!99/99/0000;1;_");
    Q_LoteValidade.FieldByName(QStringLiteral("QUANTIDADE"))->DisplayFormat = QStringLiteral("###,###,##0.000");
    MostraTotal();
}

void TAbaLoteValidadeItem::MostraTotal()
{
    // The total is asked for by the item's key, so it shows the stored lots and not a quantity
    // still being typed. Without an item the unit is left blank.
    lblTotalLote->setText(korva::FormatFloat(QStringLiteral("###,###,##0.000"), TotalLoteValidade(ChaveItem())) + QLatin1Char(' ')
                          + (Item() ? Item()->FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))->AsString() : QString()));
}

void TAbaLoteValidadeItem::Abre()
{
    formulario_.ClickAdiciona = false;
    TagLotes = 0;
    // An invoice from a return keeps its lots; only the expiry date changes.
    const bool retorno = formulario_.Cabecalho("ORIGEM").toString() == u"R";
    // On a return the columns other than Validade become read-only. The flags are set in both
    // directions because the same grid serves the next item, whose invoice may have another
    // origin.
    for (int i = 0; i < DBGrid2->Columns().Count(); ++i)
        DBGrid2->Columns()[i]->SetReadOnly(i < 3 || (retorno && i != static_cast<int>(ColunaLote::Validade)));
    // The statement matches the read-only columns: on a return it writes the expiry date alone, so
    // a change to another field of the row could not reach the table.
    if (retorno)
        Upd_LoteValidade.ModifySQL.SetText(QStringLiteral(
            "UPDATE korva_mat.lote_validade SET data_validade = :data_validade WHERE id_lote_validade = :OLD_id_lote_validade"));
    else
        Upd_LoteValidade.ModifySQL.SetText(QStringLiteral(R"SQL(UPDATE korva_mat.lote_validade
   SET sequencial_produto = :sequencial_produto, quantidade = :quantidade, data_validade = :data_validade,
       numero_lote_fabrica = :numero_lote_fabrica, documento = :documento, referencia = :referencia,
       referencia2 = :referencia2
 WHERE id_lote_validade = :OLD_id_lote_validade)SQL"));
    AbreLotes();
}

void TAbaLoteValidadeItem::Entra()
{
    if (!UsaLotes())
        return;
    DBGrid2->setEnabled(true);
    const bool origemRetorno = formulario_.Cabecalho("ORIGEM").toString() == u"R";
    // On a return only the button that modifies a lot stays enabled; with another origin all three
    // are.
    for (QToolButton* botao : {b_AdicionaLote, b_ModificaLote, b_ExcluiLote})
        botao->setEnabled(!origemRetorno || botao == b_ModificaLote);
    AbreLotes();
    // Default lots are requested only when the item has none, since the second condition is not
    // evaluated otherwise. They are made outside the grid's dataset, hence the second AbreLotes to
    // show them.
    if (Q_LoteValidade.IsEmpty()
        && GeraLotesPadrao(ChaveItem(), Item()->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->Value())) {
        AbreLotes();
        if (!Q_LoteValidade.IsEmpty()) {
            DBGrid2->setFocus();
            DBGrid2->SetSelectedIndex(0);
        }
    }
}

bool TAbaLoteValidadeItem::ConfereNoFechamento()
{
    // An item without lots and an invoice in situation "O" pass without any check, and nothing is
    // written for them.
    if (!UsaLotes() || formulario_.Cabecalho("SITUACAO").toString() == u"O")
        return true;
    // The empty lots go with the pending lot's save, or not at all.
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    if (!FechaLotesValidade(transacao, ChaveItem(), Item()->FieldByName(QStringLiteral("QUANTIDADE_UND"))->AsDecimal()))
        return false;
    // Posting runs the same checks and the same write as a post from the grid, now inside this
    // transaction. If BeforePost aborts, Commit is not reached.
    if (Q_LoteValidade.State() == DataSetState::Edit || Q_LoteValidade.State() == DataSetState::Insert)
        Q_LoteValidade.Post();
    transacao.Commit();
    return true;
}

void TAbaLoteValidadeItem::b_AdicionaLoteClick()
{
    // BeforePost hands this flag to ChecaLoteValidade. It stays true until Modifica is clicked or
    // Abre runs again for an item.
    formulario_.ClickAdiciona = true;
    if (!Item() || (Item()->State() != DataSetState::Edit && Item()->State() != DataSetState::Insert))
        return;
    // The lot's row holds the item's key, so the item has to be stored first. The callback leaves
    // it in edit again, as the form expects.
    if (formulario_.GravaItem)
        formulario_.GravaItem();
    TagLotes = 1;
    const QVariant material = Item()->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->Value();
    // The join counts pairs, not boxes: each product of the material is paired with each product
    // in the material's own unit with box quantity 1. A material in KG with a single KG product
    // gives 1; with a KG and an SC product it gives 2.
    const int caixasUnitarias = korva::sql::Valor(QStringLiteral(R"SQL(SELECT count(*)
  FROM korva_ven.produto p
  JOIN korva_mat.material m ON m.codigo_material = p.codigo_material
  JOIN korva_ven.produto u ON u.codigo_material = m.codigo_material AND u.codigo_unidade_medida = m.codigo_unidade_medida
                          AND u.quantidade_caixa = 1
 WHERE p.codigo_material = :material)SQL"),
                                                  {{"material", material}})
                                    .toInt();
    // With a count of 2 or more, the products in the material's own unit are left out of the
    // search, so in the KG and SC case only SC is offered. The nvl keeps a product without a unit
    // in the list, since a plain comparison with null would drop it.
    const QString filtro = caixasUnitarias <= 1
                               ? QString()
                               : QStringLiteral(" AND nvl(p.codigo_unidade_medida, '-') <> nvl(m.codigo_unidade_medida, '-')");
    const QVariant produto = F_PesquisaGlobal2->Open(
        QStringLiteral(R"SQL(SELECT p.sequencial_produto AS "Código", p.descricao_faturamento AS "Descrição",
       u.descricao AS "Unidade Medida"
  FROM korva_ven.produto p
  JOIN korva_mat.material m ON m.codigo_material = p.codigo_material
  LEFT JOIN korva_mat.unidade_medida u ON u.codigo_unidade_medida = p.codigo_unidade_medida
 WHERE p.codigo_material = :material)SQL")
            + filtro,
        {{QStringLiteral("material"), material}}, 1, 2, 1, pgWordSearch);
    // A null answer means no product was chosen; the item stays stored and in edit, but no lot is
    // added.
    if (!produto.isNull())
        AdicionaLoteDoProduto(produto);
}

void TAbaLoteValidadeItem::AdicionaLoteDoProduto(const QVariant& SequencialProduto)
{
    // The same query reads the product and draws the new lot's number from the sequence. The left
    // join keeps a product that has no unit of measure, and an unknown product gives no row, so
    // nothing is inserted.
    const auto produto = korva::sql::Abre(QStringLiteral(R"SQL(SELECT p.sequencial_produto, p.codigo_produto,
       p.descricao_faturamento descricao, u.descricao descricao_unidade_medida,
       nextval('korva_mat.sq_lote_validade') id_lote_validade
  FROM korva_ven.produto p
  LEFT JOIN korva_mat.unidade_medida u ON u.codigo_unidade_medida = p.codigo_unidade_medida
 WHERE p.sequencial_produto = :produto)SQL"),
                                          {{"produto", SequencialProduto}});
    if (produto->IsEmpty())
        return;
    // Set here too, because the method can be called without the button and BeforeInsert would
    // refuse the row.
    TagLotes = 1;
    Q_LoteValidade.Last();
    Q_LoteValidade.Insert();
    Q_LoteValidade.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))->SetValue(ChaveItem());
    for (const char* campo : {"ID_LOTE_VALIDADE", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "DESCRICAO",
                              "DESCRICAO_UNIDADE_MEDIDA"})
        Q_LoteValidade.FieldByName(QLatin1String(campo))->SetValue(produto->FieldByName(QLatin1String(campo))->Value());
    Q_LoteValidade.FieldByName(QStringLiteral("QUANTIDADE"))->SetAsInteger(0);
    // The lot is stored with quantity 0 before the user types anything. Rows still empty when the
    // form closes are removed by FechaLotesValidade.
    Q_LoteValidade.Post();
    AbreLotes();
    if (Q_LoteValidade.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), SequencialProduto, {}))
        Q_LoteValidade.Edit();
    DBGrid2->setFocus();
    // The new lot's quantity is typed next.
    if (!Q_LoteValidade.IsEmpty())
        DBGrid2->SetSelectedIndex(static_cast<int>(ColunaLote::Quantidade));
}

void TAbaLoteValidadeItem::DBGrid2ColExit(int Coluna)
{
    // Does nothing while a refused post is moving the grid to its column, or when there is no row
    // to act on.
    if (apontandoColuna_ || !Q_LoteValidade.Active() || Q_LoteValidade.IsEmpty())
        return;
    const bool editando = Q_LoteValidade.State() == DataSetState::Edit;
    const bool emEdicao = editando || Q_LoteValidade.State() == DataSetState::Insert;
    // Position 9 is REFERENCIA2, the last column. Leaving it or the factory lot posts the row even
    // if it is incomplete, and leaves the judgement to BeforePost.
    if (Coluna == static_cast<int>(ColunaLote::LoteFabrica) || Coluna == 9) {
        if (Q_LoteValidade.FieldByName(QStringLiteral("CODIGO_PRODUTO"))->IsNull())
            Q_LoteValidade.Delete();
        else if (emEdicao)
            Q_LoteValidade.Post();
        return;
    }
    // Here the row is posted only if date, quantity and factory lot are all filled. If the
    // quantity is left while the factory lot is still null, the row stays in edit, and leaving the
    // factory lot column posts it later.
    if ((Coluna == static_cast<int>(ColunaLote::Quantidade) || Coluna == static_cast<int>(ColunaLote::Validade)) && editando
        && !Q_LoteValidade.FieldByName(QStringLiteral("DATA_VALIDADE"))->IsNull()
        && !Q_LoteValidade.FieldByName(QStringLiteral("QUANTIDADE"))->IsNull()
        && !Q_LoteValidade.FieldByName(QStringLiteral("NUMERO_LOTE_FABRICA"))->IsNull())
        Q_LoteValidade.Post();
}

void TAbaLoteValidadeItem::b_ModificaLoteClick()
{
    // Cleared so that ChecaLoteValidade judges the next post as a change and not as a new lot.
    formulario_.ClickAdiciona = false;
    if (Q_LoteValidade.Active() && !Q_LoteValidade.IsEmpty())
        Q_LoteValidade.Edit();
}

void TAbaLoteValidadeItem::b_ExcluiLoteClick()
{
    if (!Q_LoteValidade.Active() || Q_LoteValidade.IsEmpty())
        return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    // AfterDelete has already applied the removal when Delete returns, so the total read next no
    // longer counts this lot.
    Q_LoteValidade.Delete();
    MostraTotal();
}
