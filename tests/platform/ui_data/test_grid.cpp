/*
 * Checks a database grid and a dataset against each other in both directions: moves and edits made
 * in the view must reach the dataset, and cursor moves, posts, reopens and refused posts on the
 * dataset must show in the view. The tests share one pattern: a fixture binds a fresh grid to a
 * three-record table through a data source, a test drives one side by cursor calls, model writes,
 * or simulated keys and clicks, then reads the result from the other. Errors raised while the view
 * is handling input are expected in the fixture's error list, while those from a direct dataset
 * call are expected as exceptions. The matching of pick-list values is tested on its own, with no
 * grid.
 */
#include "DataControlsFixture.h"

#include "platform/ui/data/DBGrid.h"

#include <QComboBox>
#include <QHeaderView>

using namespace platform::ui;
using platform::db::DataSetState;
using platform::db::FieldType;
using uidata::DataControlsTest;

namespace {

// Rows passed to the helpers are zero-based model rows, while the dataset's RecNo counts from one:
// row 1 is RecNo 2. Columns are named by field, so the tests do not depend on column order.
class DBGridTest : public DataControlsTest {
protected:
    void SetUp() override
    {
        // The base goes first, because Place and source, used right after, come from it.
        DataControlsTest::SetUp();
        grid = Place(new DBGrid);
        grid->SetDataSource(&source);
        // Clicks are aimed at cell rectangles, so the grid needs a size at which the clicked cells
        // lie inside the viewport.
        grid->resize(600, 300);
    }
    // The position is looked up on each call, so it stays right after columns are added or
    // replaced. The result of the lookup is dereferenced directly: field must have a column in the
    // grid.
    int Column(const char* field) { return grid->Columns().ColumnByFieldName(field)->Index(); }
    QModelIndex Index(int row, const char* field) { return grid->model()->index(row, Column(field)); }
    void Select(int row, const char* field = "NOME") { grid->setCurrentIndex(Index(row, field)); }
    // Sends a real mouse click to the viewport, the widget that receives an item view's mouse
    // events, so the press handling is tested too. Select skips that and sets the current index
    // directly.
    void ClickCell(int row, const char* field)
    {
        const QRect rect = grid->visualRect(Index(row, field));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Makes the cell current first, which also brings the dataset cursor to that record, then
    // opens the editor and finds it as the widget holding the focus. The result is null when that
    // widget is not a line edit, so callers assert on it before typing.
    QLineEdit* OpenEditor(int row, const char* field)
    {
        Select(row, field);
        grid->edit(Index(row, field));
        return qobject_cast<QLineEdit*>(QApplication::focusWidget());
    }

    DBGrid* grid = nullptr;
};

TEST_F(DBGridTest, FollowsTheCursorAndMovesIt)
{
    EXPECT_EQ(grid->currentIndex().row(), 0);
    table.Next();
    EXPECT_EQ(grid->currentIndex().row(), 1);
    table.Last();
    EXPECT_EQ(grid->currentIndex().row(), 2);

    Select(0, "VALOR");
    EXPECT_EQ(table.RecNo(), 1);
    // SelectedIndex is a column position, not a row; the row is checked through RecNo.
    EXPECT_EQ(grid->SelectedIndex(), Column("VALOR"));
    EXPECT_EQ(grid->SelectedField(), F("VALOR"));
    ClickCell(1, "NOME");
    EXPECT_EQ(table.RecNo(), 2);
    EXPECT_EQ(grid->SelectedIndex(), Column("NOME"));
    table.Next();
    EXPECT_EQ(grid->currentIndex(), Index(2, "NOME")) << "the column stays as the cursor moves";

    grid->SetSelectedIndex(Column("CODIGO"));
    EXPECT_EQ(grid->currentIndex(), Index(2, "CODIGO"));
    EXPECT_EQ(table.RecNo(), 3);
}

TEST_F(DBGridTest, AnEditedCellIsPostedWhenTheUserMovesToAnotherRow)
{
    QLineEdit* editor = OpenEditor(0, "NOME");
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    Keys(editor, QStringLiteral("Frigorífico Norte"));
    // Typing puts the dataset in Edit at once, but the text stays in the editor: the field still
    // holds the old name until the cell is left.
    EXPECT_EQ(table.State(), DataSetState::Edit);
    EXPECT_EQ(F("NOME")->AsString(), QStringLiteral("Frigorífico Sul")) << "written when the cell is left";
    // Changing row has three effects in order: the editor's text goes to the field, the record is
    // posted, and the cursor moves. That is why the state is Browse at RecNo 2, and the test has
    // to go back to the first record to see the new name.
    Select(1);
    EXPECT_EQ(table.State(), DataSetState::Browse);
    EXPECT_EQ(table.RecNo(), 2);
    table.First();
    EXPECT_EQ(F("NOME")->AsString(), QStringLiteral("Frigorífico Norte"));
}

TEST_F(DBGridTest, APostOrAScrollWritesTheCellBeingEdited)
{
    // Row 2 is the last record, so table.Last() further down comes back to the record being
    // edited.
    QLineEdit* editor = OpenEditor(2, "VALOR");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(table.State(), DataSetState::Edit) << "editing a cell edits the dataset";
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("8,75"));
    // The post is called on the dataset while the editor is still open, so the pending text has to
    // be collected from the grid first. "8,75", with a decimal comma, is stored as 8.75, and the
    // editor stays open with its text.
    table.Post();
    EXPECT_EQ(F("VALOR")->AsFloat(), 8.75);
    EXPECT_EQ(editor->text(), QStringLiteral("8,75"));

    // The caret is still at the end of the text, so this key turns "8,75" into "8,751", which must
    // be stored as 8.751.
    QTest::keyClicks(editor, QStringLiteral("1"));
    EXPECT_EQ(table.State(), DataSetState::Edit) << "typing after the post edits again";
    // The cursor goes from RecNo 3 to 2 with text pending. The text must be written and posted
    // before the move, or it would be lost or land in record 2.
    table.Prior();
    EXPECT_EQ(table.RecNo(), 2);
    table.Last();
    EXPECT_EQ(F("VALOR")->AsFloat(), 8.751) << "written to the record it was typed for";
    EXPECT_NE(QApplication::focusWidget(), editor) << "the editor does not follow the cursor elsewhere";
}

TEST_F(DBGridTest, ARefusedCellValueStopsThePost)
{
    QLineEdit* editor = OpenEditor(0, "CODIGO");
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("abc"));
    // "abc" is no integer, so writing the cell fails inside Post and the exception reaches the
    // caller. The dataset stays in Edit and the field keeps its 1, so the user can still correct
    // the value.
    EXPECT_THROW(table.Post(), platform::EDatabaseError);
    EXPECT_EQ(table.State(), DataSetState::Edit);
    EXPECT_EQ(F("CODIGO")->AsInteger(), 1);
}

TEST_F(DBGridTest, ARefusedPostKeepsTheGridOnItsRow)
{
    table.BeforePost = [](platform::db::DataSet&) { throw platform::Exception(QStringLiteral("Informe o nome!")); };
    // Writing through the model needs no editor: it starts the edit and fills the field, leaving a
    // modified record for the next row change to post.
    ASSERT_TRUE(grid->model()->setData(Index(0, "NOME"), QStringLiteral("X")));
    // The row change triggers the post, which BeforePost refuses. The exception does not come out
    // of this call but ends up in errors, and the view has to return to row 0, since the dataset
    // never left RecNo 1.
    Select(2);
    EXPECT_EQ(errors, QStringList{QStringLiteral("Informe o nome!")});
    EXPECT_EQ(table.RecNo(), 1);
    EXPECT_EQ(table.State(), DataSetState::Edit);
    EXPECT_EQ(grid->currentIndex().row(), 0);
}

TEST_F(DBGridTest, LeavingAnEmptyInsertedRecordDropsItAndLandsOnTheChosenOne)
{
    table.Next();
    // The new record takes row 1 and pushes the ones below down by one, so "Casa de Carnes" goes
    // from row 2 to row 3.
    table.Insert();
    EXPECT_EQ(grid->model()->rowCount(), 4);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    // Leaving the untouched record removes it, so the rows below move up while the click is being
    // handled. The clicked row 3 no longer exists by then; the grid must land on the record that
    // was clicked, now at row 2.
    ClickCell(3, "NOME");  // "Casa de Carnes", below the new record
    EXPECT_EQ(table.State(), DataSetState::Browse);
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(F("NOME")->AsString(), QStringLiteral("Casa de Carnes"));
    EXPECT_EQ(grid->currentIndex().row(), 2);
}

TEST_F(DBGridTest, TitleClicksGoToTheWindow)
{
    QStringList clicked;
    grid->OnTitleClick = [&](GridColumn& column) { clicked << column.FieldName(); };
    QHeaderView* header = grid->horizontalHeader();
    // The click goes a few pixels inside the section, since a press right at a border can be taken
    // by the header as the start of a resize.
    const int x = header->sectionViewportPosition(Column("NOME")) + 5;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    EXPECT_EQ(clicked, QStringList{QStringLiteral("NOME")});
    EXPECT_EQ(table.RecNo(), 1);
    EXPECT_EQ(grid->model()->data(Index(0, "NOME")).toString(), QStringLiteral("Frigorífico Sul"))
        << "the grid itself does not sort";

    // An exception from the window's handler must not escape into Qt's event delivery; it is
    // expected in errors instead.
    grid->OnTitleClick = [](GridColumn&) { throw platform::Exception(QStringLiteral("Erro no filtro!")); };
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    EXPECT_EQ(errors, QStringList{QStringLiteral("Erro no filtro!")});
}

TEST_F(DBGridTest, CellsAreColouredByTheirRecord)
{
    std::vector<std::pair<int, QString>> seen;
    // The style arrives already filled with the grid's own colours, and the handler changes what
    // it wants. Background is set here just for a VALOR below 5, so other cells keep the palette's
    // Base, or Highlight when selected.
    grid->OnDrawColumnCell = [&](const GridCell& cell, CellStyle& style) {
        seen.emplace_back(cell.Row, cell.Column->FieldName());
        // This case comes first so that a selected cell in a focused grid turns white whatever its
        // record's ATIVO says.
        if (cell.Selected && cell.GridFocused)
            style.Foreground = Qt::white;
        else if (cell.FieldText("ATIVO") == QStringLiteral("N"))
            style.Foreground = Qt::red;
        else
            style.Foreground = Qt::blue;
        if (cell.FieldValue("VALOR").toDouble() < 5)
            style.Background = Qt::yellow;
    };
    Enter(grid);
    const int nome = Column("NOME");
    // Row 1 has ATIVO "N" and a VALOR below 5, so it is red on yellow. Row 2 meets neither
    // condition: blue on the untouched Base.
    EXPECT_EQ(grid->CellStyleAt(1, nome).Foreground, QColor(Qt::red));
    EXPECT_EQ(grid->CellStyleAt(1, nome).Background, QColor(Qt::yellow));
    EXPECT_EQ(grid->CellStyleAt(2, nome).Foreground, QColor(Qt::blue));
    EXPECT_EQ(grid->CellStyleAt(2, nome).Background, grid->palette().color(QPalette::Base));
    const int selected = grid->currentIndex().column();
    EXPECT_EQ(grid->CellStyleAt(0, selected).Foreground, QColor(Qt::white));
    EXPECT_EQ(grid->CellStyleAt(0, selected).Background, grid->palette().color(QPalette::Highlight));
    EXPECT_EQ(table.RecNo(), 1) << "reading other records for colours does not move the cursor";

    // The colours reach the screen.
    seen.clear();
    const QRect rect = grid->visualRect(Index(1, "NOME"));
    // Grabbing paints the viewport and so runs the handler again. The list was emptied just
    // before, so entries found in it now come from painting and not from the CellStyleAt calls
    // above.
    const QImage image = grid->viewport()->grab().toImage();
    // The pixel is taken near the cell's right edge, where it should hit background and not text.
    EXPECT_EQ(image.pixelColor(rect.right() - 3, rect.center().y()), QColor(Qt::yellow));
    EXPECT_FALSE(seen.empty());
}

TEST_F(DBGridTest, TheSelectionShowsWithoutTheFocusOnlyWhenAsked)
{
    Leave(grid);
    const int column = grid->currentIndex().column();
    EXPECT_EQ(grid->CellStyleAt(0, column).Background, grid->palette().color(QPalette::Base));
    // SetOptions replaces the whole set rather than adding to it, so Editing has to be named again
    // to be kept.
    grid->SetOptions(DBGrid::Editing | DBGrid::AlwaysShowSelection);
    EXPECT_EQ(grid->CellStyleAt(0, column).Background, grid->palette().color(QPalette::Highlight));
    // With RowSelect the highlight covers cells away from the current column, such as DATA, but
    // still stays off the other rows.
    grid->SetOptions(DBGrid::RowSelect | DBGrid::AlwaysShowSelection);
    EXPECT_EQ(grid->CellStyleAt(0, Column("DATA")).Background, grid->palette().color(QPalette::Highlight))
        << "the whole row";
    EXPECT_EQ(grid->CellStyleAt(1, Column("DATA")).Background, grid->palette().color(QPalette::Base));
}

TEST_F(DBGridTest, ReadOnlyGridsAndRowSelectEditNothing)
{
    const QModelIndex nome = Index(0, "NOME");
    EXPECT_TRUE(grid->model()->flags(nome) & Qt::ItemIsEditable);
    grid->SetReadOnly(true);
    EXPECT_FALSE(grid->model()->flags(nome) & Qt::ItemIsEditable);
    // The triggers are cleared as well as the item flag, so the view does not even try to open an
    // editor.
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    grid->SetReadOnly(false);
    grid->SetOptions(DBGrid::RowSelect);
    EXPECT_FALSE(grid->model()->flags(nome) & Qt::ItemIsEditable);
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    // A column's own read-only setting holds even when the grid allows editing: afterwards NOME
    // can be edited and VALOR cannot.
    grid->Columns()[Column("VALOR")]->SetReadOnly(true);
    grid->SetOptions(DBGrid::Editing);
    EXPECT_TRUE(grid->model()->flags(nome) & Qt::ItemIsEditable);
    EXPECT_FALSE(grid->model()->flags(Index(0, "VALOR")) & Qt::ItemIsEditable);
}

TEST_F(DBGridTest, ColumnsSetCaptionsWidthsAndVisibility)
{
    GridColumns& columns = grid->Columns();
    columns.Clear();
    GridColumn* nome = columns.Add();
    nome->SetFieldName("NOME");
    nome->Title().SetCaption(QStringLiteral("Fornecedor"));
    nome->SetWidth(200);
    GridColumn* valor = columns.Add();
    valor->SetFieldName("VALOR");
    GridColumn* codigo = columns.Add();
    codigo->SetFieldName("CODIGO");
    // A hidden column stays in the model, which still counts three; it is hidden in the view
    // alone, so the later columns' indexes do not shift.
    codigo->SetVisible(false);
    EXPECT_EQ(grid->model()->columnCount(), 3);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Fornecedor"));
    // With no caption set, the title falls back to the field name.
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("VALOR"));
    EXPECT_EQ(grid->columnWidth(0), 200);
    // A column given no width supplies a positive one of its own, and the view must use the same
    // number.
    EXPECT_GT(valor->Width(), 0);
    EXPECT_EQ(grid->columnWidth(1), valor->Width());
    EXPECT_TRUE(grid->isColumnHidden(2));
    codigo->SetVisible(true);
    EXPECT_FALSE(grid->isColumnHidden(2));

    // Widths also travel from the view to the column, so what the user drags is kept in the column
    // object.
    grid->horizontalHeader()->resizeSection(1, 150);  // the user drags the border
    EXPECT_EQ(valor->Width(), 150);

    table.Close();
    table.Open();
    EXPECT_EQ(grid->model()->columnCount(), 3) << "customized columns survive a reopen";
    EXPECT_EQ(grid->columnWidth(0), 200);
}

// Columns a window adds to a grid already showing its automatic columns take
// their place: the grid shows the window's titles, not the field names first.
TEST_F(DBGridTest, AddedColumnsReplaceTheAutomaticOnes)
{
    ASSERT_EQ(grid->Columns().Count(), table.FieldCount());
    // The first Add discards the automatic columns and the second just appends, so the model ends
    // with 2 columns, not FieldCount plus 2.
    GridColumn* nome = grid->Columns().Add();
    nome->SetFieldName("NOME");
    nome->Title().SetCaption(QStringLiteral("Fornecedor"));
    GridColumn* valor = grid->Columns().Add();
    valor->SetFieldName("VALOR");
    valor->Title().SetCaption(QStringLiteral("Valor"));
    ASSERT_EQ(grid->model()->columnCount(), 2);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Fornecedor"));
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Valor"));
    table.Close();
    table.Open();
    EXPECT_EQ(grid->model()->columnCount(), 2) << "the window's columns stay";
}

TEST_F(DBGridTest, DefaultColumnsFollowTheFields)
{
    EXPECT_EQ(grid->Columns().Count(), table.FieldCount());
    table.Close();
    // Swapping the fields while the table is closed shows that automatic columns are built again
    // on opening: one SIGLA column, with none left over from the old fields.
    table.RemoveFields();
    table.AddField("SIGLA", FieldType::String, 2);
    table.Open();
    ASSERT_EQ(grid->Columns().Count(), 1);
    EXPECT_EQ(grid->Columns()[0]->FieldName(), QStringLiteral("SIGLA"));
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("SIGLA"));
}

TEST_F(DBGridTest, CheckBoxColumnsTickAndWriteTheirValues)
{
    GridColumn* ativo = grid->Columns()[Column("ATIVO")];
    EXPECT_FALSE(ativo->CheckBox());
    // A text field has to be asked to show a box. With the default values "S" is ticked and "N" is
    // not, as rows 0 and 1 show.
    ativo->SetCheckBox(true);
    const QAbstractItemModel* model = grid->model();
    EXPECT_EQ(model->data(Index(0, "ATIVO"), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model->data(Index(1, "ATIVO"), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(model->data(Index(0, "ATIVO"), Qt::DisplayRole), QVariant()) << "no text beside the box";
    EXPECT_TRUE(model->flags(Index(1, "ATIVO")) & Qt::ItemIsUserCheckable);

    // The cursor is on row 0 while row 1 is ticked, so the write must first move the dataset to
    // RecNo 2; otherwise "S" would go into the wrong record.
    ASSERT_TRUE(grid->model()->setData(Index(1, "ATIVO"), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(table.RecNo(), 2);
    EXPECT_EQ(F("ATIVO")->AsString(), QStringLiteral("S"));
    EXPECT_EQ(model->data(Index(1, "ATIVO"), Qt::CheckStateRole).toInt(), Qt::Checked);
    Select(0);
    EXPECT_EQ(table.State(), DataSetState::Browse) << "posted on leaving the row";

    // The first value of the pair is the ticked one. With the pair swapped, the "S" stored in row
    // 0 now reads as unticked.
    ativo->SetCheckValues({QStringLiteral("N"), QStringLiteral("S")});
    EXPECT_EQ(model->data(Index(0, "ATIVO"), Qt::CheckStateRole).toInt(), Qt::Unchecked);

    platform::db::MemTable flags;
    flags.AddField("MARCADO", FieldType::Boolean);
    flags.Open();
    flags.Append();
    flags.FieldByName("MARCADO")->SetAsBoolean(true);
    flags.Post();
    platform::db::DataSource flagsSource(&flags);
    DBGrid marks;
    marks.SetDataSource(&flagsSource);
    EXPECT_TRUE(marks.Columns()[0]->CheckBox()) << "boolean fields are check boxes";
    EXPECT_EQ(marks.model()->data(marks.model()->index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    marks.SetDataSource(nullptr);
}

TEST_F(DBGridTest, APickListColumnShowsTheTextOfItsValueAndWritesTheChosenValue)
{
    GridColumn* uf = grid->Columns()[Column("CODIGO_UF")];
    // Each item pairs a stored value with the text shown for it. The item with an empty value
    // stands for a field with no value, so record 3 opens its list at index 0.
    uf->SetPickList({{QString(), QString()}, {QStringLiteral("35"), QStringLiteral("São Paulo")},
                     {QStringLiteral("41"), QStringLiteral("Paraná")}});
    const QAbstractItemModel* model = grid->model();
    EXPECT_EQ(model->data(Index(0, "CODIGO_UF")).toString(), QStringLiteral("Paraná"));
    EXPECT_EQ(model->data(Index(1, "CODIGO_UF")).toString(), QStringLiteral("São Paulo"));
    EXPECT_EQ(model->data(Index(2, "CODIGO_UF")).toString(), QString()) << "no value: the empty choice";

    Select(2, "CODIGO_UF");
    grid->edit(Index(2, "CODIGO_UF"));
    auto* escolha = grid->findChild<QComboBox*>();
    ASSERT_NE(escolha, nullptr) << "the editor is a drop-down";
    EXPECT_EQ(escolha->currentIndex(), 0);
    ASSERT_EQ(escolha->count(), 3);
    EXPECT_EQ(escolha->itemText(2), QStringLiteral("Paraná"));
    escolha->setCurrentIndex(1);
    // QComboBox emits activated when the user picks an item, not when setCurrentIndex is called,
    // so the test emits it to play the user's choice. Index 1 is the item with value 35.
    emit escolha->activated(1);
    EXPECT_EQ(table.RecNo(), 3);
    EXPECT_EQ(F("CODIGO_UF")->AsInteger(), 35) << "the value is written, not the text";
    Select(0);
    EXPECT_EQ(table.State(), DataSetState::Browse);
    EXPECT_EQ(model->data(Index(2, "CODIGO_UF")).toString(), QStringLiteral("São Paulo"));

    // A value outside the list shows as it is stored.
    table.First();
    table.Edit();
    F("CODIGO_UF")->SetAsInteger(99);
    table.Post();
    EXPECT_EQ(model->data(Index(0, "CODIGO_UF")).toString(), QStringLiteral("99"));
}

TEST(PickItems, AValueMatchesAsTextOrAsANumber)
{
    const std::vector<PickItem> lista{{QString(), QStringLiteral("nenhum")}, {QStringLiteral("1"), QStringLiteral("um")},
                                      {QStringLiteral("A"), QStringLiteral("letra")}};
    // A null texto means no item should match. "1.00" and "1,0" both equal the listed "1" as
    // numbers, with either decimal separator. " A " matches once its blanks are ignored, but "a"
    // does not: letter case counts.
    const struct {
        const char* campo;
        const char* texto;
    } casos[] = {{"", "nenhum"}, {"1", "um"}, {"1.00", "um"}, {"1,0", "um"}, {" A ", "letra"}, {"2", nullptr}, {"a", nullptr}};
    for (const auto& c : casos) {
        const PickItem* item = FindPickItem(lista, QString::fromLatin1(c.campo));
        // "-" stands for no match on both sides. No item in the list has that text, so a missing
        // match cannot pass for a found one.
        EXPECT_EQ(item ? item->text : QStringLiteral("-"), c.texto ? QString::fromLatin1(c.texto) : QStringLiteral("-"))
            << c.campo;
    }
}

}  // namespace

TEST_F(DBGridTest, ColumnsThatCannotBeFocusedArePassedOver)
{
    // With these two out of the way, the next cell that takes the focus after CODIGO is DATA, and
    // the keys must agree on that in both directions.
    for (const char* field : {"NOME", "VALOR"})
        grid->Columns().ColumnByFieldName(field)->SetFocusable(false);
    Select(0, "CODIGO");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(grid->currentIndex(), Index(0, "DATA"));
    QTest::keyClick(grid, Qt::Key_Backtab);
    EXPECT_EQ(grid->currentIndex(), Index(0, "CODIGO"));
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->currentIndex(), Index(0, "DATA"));

    // Past the row's last cell Tab goes on in the next row, moving the cursor.
    Select(0, "CODIGO_UF");
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(grid->currentIndex(), Index(1, "CODIGO"));
    EXPECT_EQ(table.RecNo(), 2);

    // Tab out of an open editor too.
    QLineEdit* editor = OpenEditor(1, "CODIGO");
    ASSERT_NE(editor, nullptr);
    // The key goes to the editor, which holds the focus, and not to the grid. Closing the editor
    // must then follow the same rule for passing over columns.
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(grid->currentIndex(), Index(1, "DATA"));

    // A click on a column that takes no focus still chooses its row: the cursor goes to RecNo 3
    // and the current cell moves on to DATA.
    ClickCell(2, "NOME");
    EXPECT_EQ(grid->currentIndex(), Index(2, "DATA"));
    EXPECT_EQ(table.RecNo(), 3);
    grid->SetSelectedIndex(Column("VALOR"));
    EXPECT_EQ(grid->SelectedIndex(), Column("DATA"));
}

TEST_F(DBGridTest, TheEllipsisButtonOfTheCurrentCellRaisesItsEvent)
{
    GridColumn* nome = grid->Columns().ColumnByFieldName("NOME");
    // A read-only column opens no editor, so the clicks below test the button alone.
    nome->SetReadOnly(true);
    nome->SetButtonStyle(GridColumn::ButtonStyle::Ellipsis);
    QStringList clicked;
    grid->OnEditButtonClick = [&](GridColumn& column) { clicked << column.FieldName(); };
    EXPECT_TRUE(grid->EditButtonRect(Index(0, "VALOR")).isEmpty());

    Select(1, "NOME");
    const QRect button = grid->EditButtonRect(Index(1, "NOME"));
    ASSERT_FALSE(button.isEmpty());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, button.center());
    EXPECT_EQ(clicked, QStringList{"NOME"});
    EXPECT_EQ(table.State(), DataSetState::Browse) << "a read-only cell's button edits nothing";
    // The rest of the cell is the cell's.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(Index(1, "NOME")).topLeft() + QPoint(3, 3));
    EXPECT_EQ(clicked.size(), 1);

    // Raises the event without the mouse, for the current cell, and tells whether there was a
    // button to press: true on NOME, false on VALOR, which has none yet.
    EXPECT_TRUE(grid->EditButtonClick());
    EXPECT_EQ(clicked.size(), 2);
    Select(1, "VALOR");
    EXPECT_FALSE(grid->EditButtonClick());

    // An editable cell's editor leaves its button uncovered.
    grid->Columns().ColumnByFieldName("VALOR")->SetButtonStyle(GridColumn::ButtonStyle::Ellipsis);
    QLineEdit* editor = OpenEditor(0, "VALOR");
    ASSERT_NE(editor, nullptr);
    // An editor is a child of the viewport, so its geometry and the button's rectangle share the
    // same coordinates and can be compared directly.
    EXPECT_LT(editor->geometry().right(), grid->EditButtonRect(Index(0, "VALOR")).left());
}

TEST_F(DBGridTest, ARowCanGoWithoutTheEllipsisButtonOfItsColumn)
{
    GridColumn* nome = grid->Columns().ColumnByFieldName("NOME");
    nome->SetReadOnly(true);
    nome->SetButtonStyle(GridColumn::ButtonStyle::Ellipsis);
    // Only the second row has the button.
    grid->OnShowEditButton = [](const GridCell& cell) { return cell.FieldValue("CODIGO").toInt() == 2; };
    QStringList clicked;
    grid->OnEditButtonClick = [&](GridColumn& column) { clicked << column.FieldName(); };

    Select(0, "NOME");
    // Row 0 has CODIGO 1, so the handler answers false. The button must then be gone in three
    // ways: no rectangle, no event from the direct call and none from a click.
    EXPECT_TRUE(grid->EditButtonRect(Index(0, "NOME")).isEmpty());
    EXPECT_FALSE(grid->EditButtonClick());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(Index(0, "NOME")).center());
    EXPECT_TRUE(clicked.isEmpty());

    Select(1, "NOME");
    const QRect button = grid->EditButtonRect(Index(1, "NOME"));
    ASSERT_FALSE(button.isEmpty());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, button.center());
    EXPECT_EQ(clicked, QStringList{"NOME"});
}

TEST_F(DBGridTest, MarkedRowsComeInTheOrderTheyWereMarked)
{
    grid->SetOptions(DBGrid::RowSelect | DBGrid::MultiSelect);
    grid->selectionModel()->clearSelection();  // the cursor's row starts marked
    // Rows are marked 2, 0, 1 so that marking order and row order differ; marked from the top
    // down, both lists would be equal and prove nothing.
    grid->SelectRow(2);
    grid->SelectRow(0);
    grid->SelectRow(1);
    EXPECT_EQ(grid->SelectedRows(), (QList<int>{0, 1, 2})) << "row order stays for the callers that want it";
    EXPECT_EQ(grid->SelectedRowsInMarkingOrder(), (QList<int>{2, 0, 1}));

    grid->SelectRow(0, false);  // unmarked, then marked again: it goes last
    EXPECT_EQ(grid->SelectedRowsInMarkingOrder(), (QList<int>{2, 1}));
    grid->SelectRow(0);
    EXPECT_EQ(grid->SelectedRowsInMarkingOrder(), (QList<int>{2, 1, 0}));
}
