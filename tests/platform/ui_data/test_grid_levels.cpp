/*
 * Checks two additions to a DBGrid: bands, which group neighbouring columns under a common title,
 * and the detail level, which opens child rows beneath a master row. GridLevelsTest supplies a
 * grid wide enough to show its columns, and GridDetailTest adds a child table linked by supplier
 * code. The tests change the model side (visibility, rows, cursor) and compare the resulting
 * geometry and expansion state. Grid rows are numbered from 0 while RecNo starts at 1, so supplier
 * 1 is row 0.
 */
#include "DataControlsFixture.h"

#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridDetailLevel.h"

#include <QHeaderView>
#include <QTableView>

using namespace platform::ui;
using platform::db::FieldType;
using uidata::DataControlsTest;

namespace {

class GridLevelsTest : public DataControlsTest {
protected:
    void SetUp() override
    {
        DataControlsTest::SetUp();
        grid = Place(new DBGrid);
        grid->SetDataSource(&source);
        grid->resize(700, 400);
    }
    int Column(const char* field) { return grid->Columns().ColumnByFieldName(field)->Index(); }

    DBGrid* grid = nullptr;
};

TEST_F(GridLevelsTest, BandsSpanTheirVisibleColumnsAndHideThem)
{
    // The header height before any band exists is the unit for the later checks: one row of
    // titles, then two.
    const int plain = grid->horizontalHeader()->sizeHint().height();
    const int nome = Column("NOME");
    const int valor = Column("VALOR");
    const int data = Column("DATA");
    // A band is given by its first column and a column count, and Add returns the index by which
    // it is addressed later. This one covers CODIGO and NOME, the next VALOR and DATA.
    const int ident = grid->Bands().Add(QStringLiteral("Fornecedor"), Column("CODIGO"), 2);
    const int valores = grid->Bands().Add(QStringLiteral("Valores"), valor, 2);
    grid->BandsChanged();
    QApplication::processEvents();
    EXPECT_EQ(grid->horizontalHeader()->sizeHint().height(), 2 * plain);
    EXPECT_EQ(grid->Bands().BandOfColumn(nome), ident);
    EXPECT_EQ(grid->Bands().BandOfColumn(Column("ATIVO")), -1);

    auto* header = grid->Header();
    const QRect faixa = header->BandRect(valores);
    EXPECT_EQ(faixa.left(), header->sectionViewportPosition(valor));
    // QRect::right() is left + width - 1, hence the + 1 to reach the edge where DATA ends.
    EXPECT_EQ(faixa.right() + 1, header->sectionViewportPosition(data) + header->sectionSize(data));
    EXPECT_EQ(faixa.height(), header->height() - plain);

    // A column hidden inside a band narrows it; a hidden band hides its columns.
    grid->Columns()[data]->SetVisible(false);
    EXPECT_EQ(header->BandRect(valores).width(), header->sectionSize(valor));
    grid->Bands().SetVisible(ident, false);
    EXPECT_TRUE(grid->isColumnHidden(nome));
    EXPECT_TRUE(header->BandRect(ident).isEmpty());
    grid->Bands().SetVisible(ident, true);
    EXPECT_FALSE(grid->isColumnHidden(nome));
}

// Children of suppliers 1 and 3 (two and one); supplier 2 has none.
class GridDetailTest : public GridLevelsTest {
protected:
    // The link has to be set after the child source, and both need the grid that the base SetUp
    // creates. The two children of supplier 1 are stored on either side of supplier 3's, so a test
    // sees whether rows are picked by key and not as one block.
    void SetUp() override
    {
        GridLevelsTest::SetUp();
        filhos.AddField("FORNECEDOR", FieldType::Float);
        filhos.AddField("ORIGEM", FieldType::String, 20);
        filhos.Open();
        for (auto [fornecedor, origem] : {std::pair{1.0, "Recepção 1"}, {3.0, "Lote 7"}, {1.0, "Ajuste"}}) {
            filhos.Append();
            filhos.FieldByName("FORNECEDOR")->SetAsFloat(fornecedor);
            filhos.FieldByName("ORIGEM")->SetAsString(QString::fromUtf8(origem));
            filhos.Post();
        }
        // Puts the cursor back on record 1 after the appends, which a test later uses to prove
        // that reading children leaves it there.
        filhos.First();
        fonte.SetDataSet(&filhos);
        nivel = &grid->DetailLevel();
        nivel->SetDataSource(&fonte);
        nivel->SetLink(QStringLiteral("CODIGO"), QStringLiteral("FORNECEDOR"));
    }
    // Reads column 1 of the child view, the ORIGEM field. A row without a child view gives an
    // empty list, because the loop condition tests the pointer first.
    QStringList Origens(int row)
    {
        QStringList origens;
        QTableView* view = nivel->ChildView(row);
        for (int r = 0; view && r < view->model()->rowCount(); ++r)
            origens << view->model()->index(r, 1).data().toString();
        return origens;
    }

    platform::db::MemTable filhos;
    platform::db::DataSource fonte;
    GridDetailLevel* nivel = nullptr;
};

TEST_F(GridDetailTest, ExpandedRowsShowTheirChildRowsUnderTheirCells)
{
    EXPECT_EQ(nivel->ChildRowCount(0), 2);
    EXPECT_EQ(nivel->ChildRowCount(1), 0);
    EXPECT_FALSE(nivel->Expand(1)) << "nothing to show";
    nivel->FullExpand();
    EXPECT_TRUE(nivel->Expanded(0));
    EXPECT_FALSE(nivel->Expanded(1));
    EXPECT_EQ(Origens(0), (QStringList{QStringLiteral("Recepção 1"), QStringLiteral("Ajuste")}));
    EXPECT_EQ(Origens(2), QStringList{QStringLiteral("Lote 7")});

    QTableView* view = nivel->ChildView(0);
    // An expanded row grows by the height of its child view, which starts right below the row's
    // own cells; a collapsed row keeps RowHeight().
    EXPECT_EQ(grid->rowHeight(0), nivel->RowHeight() + view->height());
    EXPECT_EQ(view->geometry().top(), grid->rowViewportPosition(0) + nivel->RowHeight());
    EXPECT_EQ(grid->rowHeight(1), nivel->RowHeight());
    EXPECT_EQ(table.RecNo(), 1) << "reading child rows moves no cursor";
    EXPECT_EQ(filhos.RecNo(), 1);

    // The expand mark at the left of the first column collapses and expands.
    const QPoint mark(grid->columnViewportPosition(0) + 5, grid->rowViewportPosition(0) + nivel->RowHeight() / 2);
    // The click aims at half of RowHeight(), not of the whole row, since the middle of an expanded
    // row could fall on the child view.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, mark);
    EXPECT_FALSE(nivel->Expanded(0));
    EXPECT_EQ(grid->rowHeight(0), nivel->RowHeight());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, mark);
    EXPECT_TRUE(nivel->Expanded(0));

    // '-' and '+' on the current row.
    table.Last();
    QTest::keyClick(grid, Qt::Key_Minus);
    EXPECT_FALSE(nivel->Expanded(2));
    QTest::keyClick(grid, Qt::Key_Plus);
    EXPECT_TRUE(nivel->Expanded(2));
}

TEST_F(GridDetailTest, NewRowsOrChildRowsOrAHiddenLevelCollapse)
{
    nivel->FullExpand();
    // The children of supplier 3 go away: its row has nothing left to show.
    filhos.Last();
    // From record 3, Prior lands on record 2, "Lote 7", the only child of supplier 3.
    filhos.Prior();
    filhos.Delete();
    EXPECT_FALSE(nivel->Expanded(2));
    EXPECT_TRUE(nivel->Expanded(0));

    // Other master rows: what was expanded belonged to the old ones.
    table.Close();
    table.Open();
    EXPECT_FALSE(nivel->Expanded(0));

    nivel->SetVisible(false);
    EXPECT_FALSE(nivel->Expand(0));
}

}  // namespace
