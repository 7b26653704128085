/*
 * Checks the table model that shows a dataset as rows and columns. Cells of other records are read
 * without moving the dataset's cursor, while writing a cell does move it to that record and edits
 * the field there. Plain scrolling reports a move of the current record, whereas opening, closing
 * and filtering reset the model. The last fixture repeats this over a large query on a real
 * database, counting calculations to show that rows are read on demand.
 */
#include "DataControlsFixture.h"

#include "platform/core/Decimal.h"
#include "platform/db/Database.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/data/DataSetTableModel.h"
#include "platform/ui/data/FieldText.h"
#include "tests/support/TestDatabase.h"

#include <QSignalSpy>

using namespace platform::ui;
using platform::db::DataSetState;
using platform::db::FieldType;
using uidata::DataControlsTest;

namespace {

class DataSetModelTest : public DataControlsTest {
protected:
    void SetUp() override
    {
        DataControlsTest::SetUp();
        model.SetDataSource(&source);
    }
    // Finds the column by field name, since its position depends on which fields are visible. The
    // field must have a column.
    QString Cell(int row, const char* field, int role = Qt::DisplayRole)
    {
        const GridColumn* column = model.Columns().ColumnByFieldName(field);
        return model.data(model.index(row, column->Index()), role).toString();
    }
    // Lists the names in row order, so one comparison covers both which records are shown and
    // their sequence.
    QStringList Names()
    {
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names << Cell(row, "NOME");
        return names;
    }
    DataSetTableModel model;
};

TEST_F(DataSetModelTest, DefaultColumnsAreTheVisibleFields)
{
    // Visibility and label are changed while the table is closed; the default columns seen after
    // Open reflect them, one fewer than the fields.
    table.Close();
    F("OBS")->Visible = false;
    F("NOME")->SetDisplayLabel(QStringLiteral("Razão Social"));
    table.Open();
    ASSERT_EQ(model.columnCount(), table.FieldCount() - 1);
    EXPECT_EQ(model.Columns().GetState(), GridColumns::Default);
    EXPECT_EQ(model.Columns().ColumnByFieldName("OBS"), nullptr);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("CODIGO"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Razão Social"));
    // Reopening left the memory table empty, and alignment is asked of a cell, so a row is needed.
    Add(1, "A", 1, {}, "S", {}, 0);
    const auto alignment = [&](int column) {
        return Qt::Alignment(model.data(model.index(0, column), Qt::TextAlignmentRole).toInt());
    };
    EXPECT_TRUE(alignment(0) & Qt::AlignRight) << "numbers to the right";
    EXPECT_TRUE(alignment(1) & Qt::AlignLeft);
}

TEST_F(DataSetModelTest, ShowsValuesAsTheControlsWriteThem)
{
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(Cell(0, "VALOR"), QStringLiteral("10,5"));
    EXPECT_EQ(Cell(1, "VALOR"), QStringLiteral("3"));
    EXPECT_EQ(Cell(0, "DATA"), QStringLiteral("05/03/2024"));
    // Record 3 has a null date, shown as an empty cell and not as some default day.
    EXPECT_EQ(Cell(2, "DATA"), QString());
    EXPECT_EQ(Cell(2, "NOME"), QStringLiteral("Casa de Carnes"));
    EXPECT_EQ(table.RecNo(), 1) << "reading rows does not move the cursor";

    // The formatter serves the whole program, so it is taken out again at the end of the test.
    // Here it joins the field's format to two decimals: the prefix and 10.5 give R$ 10.50.
    SetDisplayFormatter([](const QString& format, const QVariant& value) {
        return format + QString::number(value.toDouble(), 'f', 2);
    });
    F("VALOR")->DisplayFormat = QStringLiteral("R$ ");
    EXPECT_EQ(Cell(0, "VALOR"), QStringLiteral("R$ 10.50"));
    EXPECT_EQ(Cell(0, "VALOR", Qt::EditRole), QStringLiteral("10,5")) << "editing sees the plain value";
    SetDisplayFormatter(nullptr);
}

// An amount a window gave no format shows its thousands point in the grid, as
// the clerk reads amounts everywhere else; typing sees the plain number, and a
// whole number in such a column (a code, a count) is shown as stored.
TEST(FieldTextTest, AnExactNumberWithoutAFormatShowsItsThousandsPoint)
{
    platform::db::MemTable valores;
    valores.AddField("VALOR", FieldType::BCD);
    valores.CreateDataSet();
    // One stored number with the text the grid shows and the text the user gets for typing.
    struct Caso {
        const char* guardado;
        const char* mostrado;
        const char* digitado;
    };
    // The decimals kept with the number decide, not its value: 1000.00 is whole but has two
    // decimals and shows as 1.000,00, while 4521 has none and stays bare. The sign does not count
    // as a digit, so -100.25 gets no point.
    for (const Caso& caso : {Caso{"64237.04", "64.237,04", "64237,04"}, Caso{"4521", "4521", "4521"},
                             Caso{"-1234567.5", "-1.234.567,5", "-1234567,5"}, Caso{"999.99", "999,99", "999,99"},
                             Caso{"1000.00", "1.000,00", "1000,00"}, Caso{"-100.25", "-100,25", "-100,25"},
                             Caso{"0.0001", "0,0001", "0,0001"}}) {
        valores.Append();
        valores.FieldByName("VALOR")->SetAsDecimal(platform::Decimal::Parse(QString::fromLatin1(caso.guardado)));
        valores.Post();
        const platform::db::Field& campo = *valores.FieldByName("VALOR");
        EXPECT_EQ(DisplayText(campo), QLatin1String(caso.mostrado)) << caso.guardado;
        EXPECT_EQ(EditText(campo), QLatin1String(caso.digitado)) << caso.guardado;
    }
}

TEST_F(DataSetModelTest, AScrollMovesNoRowsButOpeningClosingAndFilteringDo)
{
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy moves(&model, &DataSetTableModel::CurrentRecordChanged);
    table.Next();
    table.Last();
    // Locate returns to the first record. Next, Last and Locate give one move signal apiece, hence
    // three, and no reset.
    table.Locate("CODIGO", 1);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(moves.count(), 3);
    EXPECT_EQ(model.CurrentRow(), 0);

    table.Close();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(model.rowCount(), 0);
    // A closed dataset has no current row, marked by -1.
    EXPECT_EQ(model.CurrentRow(), -1);
    table.Open();
    EXPECT_EQ(resets.count(), 2);
    // The table came back empty from the reopening, so four new records are added, two for each
    // value of ATIVO.
    Add(1, "A", 1, {}, "S", {}, 0);
    Add(2, "B", 2, {}, "S", {}, 0);
    Add(3, "C", 3, {}, "N", {}, 0);
    Add(4, "D", 4, {}, "N", {}, 0);
    EXPECT_EQ(Names(), (QStringList{"A", "B", "C", "D"}));

    // Two filters with as many rows each: the rows shown must still change.
    table.SetFilter(QStringLiteral("ATIVO = 'S'"));
    table.SetFiltered(true);
    EXPECT_EQ(Names(), (QStringList{"A", "B"}));
    // The exact number of resets so far is not fixed here; what counts is that the new filter adds
    // at least one.
    const int before = int(resets.count());
    table.SetFilter(QStringLiteral("ATIVO = 'N'"));
    EXPECT_GT(resets.count(), before);
    EXPECT_EQ(Names(), (QStringList{"C", "D"}));
    table.SetFiltered(false);
    EXPECT_EQ(model.rowCount(), 4);
}

TEST_F(DataSetModelTest, InsertedAndDeletedRecordsChangeTheRows)
{
    table.Next();
    // Inserting at record 2 opens an empty row at index 1 and pushes the old record down, without
    // posting anything.
    table.Insert();
    EXPECT_EQ(model.rowCount(), 4) << "the record being inserted is shown";
    EXPECT_EQ(model.CurrentRow(), 1);
    EXPECT_EQ(Cell(1, "NOME"), QString());
    table.Cancel();
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(Cell(1, "NOME"), QStringLiteral("Açougue Central"));
    // Cancel put the cursor back on record 2, so that is the one removed.
    table.Delete();
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("Frigorífico Sul"), QStringLiteral("Casa de Carnes")}));
}

TEST_F(DataSetModelTest, APostedValueIsShownWithoutAReset)
{
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    table.Last();
    table.Edit();
    F("NOME")->SetAsString(QStringLiteral("Nova Casa"));
    // The new text shows while the record is still being edited. How many change signals arrive is
    // left open, but there must be at least one.
    EXPECT_GE(changes.count(), 1);
    EXPECT_EQ(Cell(2, "NOME"), QStringLiteral("Nova Casa"));
    table.Post();
    EXPECT_EQ(Cell(2, "NOME"), QStringLiteral("Nova Casa"));
    EXPECT_EQ(resets.count(), 0);
}

TEST_F(DataSetModelTest, DisabledControlsKeepTheModelUntilEnabled)
{
    // From here until EnableControls the model keeps its old count of three rows, although the
    // table behind it is closed, emptied and given a single record.
    table.DisableControls();
    table.Close();
    table.Open();
    Add(9, "Só um", 1, {}, "S", {}, 0);
    EXPECT_EQ(model.rowCount(), 3) << "no refresh while disabled";
    EXPECT_EQ(Cell(0, "NOME"), QString()) << "a reopened dataset is not read through stale fields";
    // Enabling brings the delayed refresh: the count drops from 3 to 1 and cells can be read
    // again.
    table.EnableControls();
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(Cell(0, "NOME"), QStringLiteral("Só um"));
}

TEST_F(DataSetModelTest, EditingACellWritesTheFieldOfItsRecord)
{
    // The cursor is on record 1 while the cell belongs to record 3; setData has to move there
    // before it edits. The value is written to the field but not posted.
    const QModelIndex nome = model.index(2, model.Columns().ColumnByFieldName("NOME")->Index());
    EXPECT_TRUE(model.flags(nome) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.setData(nome, QStringLiteral("Casa Nova")));
    EXPECT_EQ(table.RecNo(), 3);
    EXPECT_EQ(table.State(), DataSetState::Edit);
    EXPECT_EQ(F("NOME")->AsString(), QStringLiteral("Casa Nova"));

    // The validator's exception must not escape from setData: it goes to the application's
    // handler, the call returns false and the field keeps 3.
    F("CODIGO")->OnValidate = [](platform::db::Field&) { throw platform::Exception(QStringLiteral("Não pode")); };
    const QModelIndex codigo = model.index(2, model.Columns().ColumnByFieldName("CODIGO")->Index());
    EXPECT_FALSE(model.setData(codigo, QStringLiteral("5")));
    EXPECT_EQ(errors, QStringList{QStringLiteral("Não pode")});
    EXPECT_EQ(F("CODIGO")->AsInteger(), 3);

    // A cell can be locked from two places, its field or the whole model, and each is tried with
    // the other open.
    F("NOME")->ReadOnly = true;
    EXPECT_FALSE(model.flags(nome) & Qt::ItemIsEditable);
    F("NOME")->ReadOnly = false;
    model.SetReadOnly(true);
    EXPECT_FALSE(model.flags(nome) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(nome, QStringLiteral("x")));
}

TEST_F(DataSetModelTest, CustomizedColumnsKeepTheirFieldsAcrossReopens)
{
    GridColumns& columns = model.Columns();
    // Clearing and adding columns by hand turns the set into a customized one, which no longer
    // follows the dataset's fields.
    columns.Clear();
    GridColumn* nome = columns.Add();
    nome->SetFieldName("NOME");
    nome->Title().SetCaption(QStringLiteral("Fornecedor"));
    // The column stays in place although no such field exists, so a layout with an unknown name
    // does not shift the others.
    columns.Add()->SetFieldName("NAO_EXISTE");
    EXPECT_EQ(columns.GetState(), GridColumns::Customized);
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Fornecedor"));
    EXPECT_EQ(Cell(1, "NOME"), QStringLiteral("Açougue Central"));
    EXPECT_EQ(model.data(model.index(0, 1)), QVariant()) << "a missing field shows an empty column";
    table.Close();
    table.Open();
    EXPECT_EQ(model.columnCount(), 2);
    // Rebuilding throws the custom columns away and returns to one column per field.
    columns.RebuildColumns();
    EXPECT_EQ(columns.GetState(), GridColumns::Default);
    EXPECT_EQ(model.columnCount(), table.FieldCount());
}

// --- large query ---------------------------------------------------------------------------

class LargeQueryTest : public ::testing::Test {
protected:
    // Opens a connection of its own and prepares, without opening it, a query of 100000 generated
    // rows. In row g, ID is g and VALOR is g times 1.25 with two decimals, so expected cells can
    // be worked out from the row number.
    void SetUp() override
    {
        conn = korva::test::Connect();
        database.SetHandle(conn);
        query.SQL() << QStringLiteral("SELECT g AS id, 'Fornecedor ' || g AS nome, (g * 1.25)::numeric(14,2) AS valor")
                    << QStringLiteral("FROM generate_series(1, 100000) AS g ORDER BY g");
        query.AddField("ID", FieldType::Integer);
        query.AddField("NOME", FieldType::String, 40);
        query.AddField("VALOR", FieldType::BCD);
        query.AddCalcField("DOBRO", FieldType::Integer);
        // Counts its own runs; the test uses the count to tell how many records were really worked
        // on.
        query.OnCalcFields = [this](platform::db::DataSet& ds) {
            ++calculations;
            ds.FieldByName("DOBRO")->SetAsInteger(ds.FieldByName("ID")->AsInteger() * 2);
        };
    }
    void TearDown() override
    {
        // The query is closed while its connection is still alive, then the database lets go of
        // the handle, and the connection, which the test itself opened, is freed last.
        query.Close();
        database.SetHandle(nullptr);
        PQfinish(conn);
    }
    PGconn* conn = nullptr;
    platform::db::Database database{QStringLiteral("Data_Base_Grade")};
    platform::db::Query query{&database};
    platform::db::DataSource source{&query};
    int calculations = 0;
};

TEST_F(LargeQueryTest, AHundredThousandRowsAreCountedAndReadOnDemand)
{
    DataSetTableModel model;
    model.SetDataSource(&source);
    query.Open();
    // The cost of opening is kept as a baseline, so the later checks measure just what the model
    // adds.
    const int afterOpen = calculations;
    EXPECT_LE(afterOpen, 1) << "opening computes the current record only";
    EXPECT_EQ(model.rowCount(), 100000);
    EXPECT_EQ(calculations, afterOpen) << "attaching and counting read no rows";

    const int dobro = model.Columns().ColumnByFieldName("DOBRO")->Index();
    const int valor = model.Columns().ColumnByFieldName("VALOR")->Index();
    // Rows from the start, middle and end, avoiding row 0, which is the current record. Row 49999
    // is ID 50000, so its name ends in 50000 and DOBRO is 100000.
    for (int row : {1, 49999, 99999}) {
        EXPECT_EQ(model.data(model.index(row, 1)).toString(), QStringLiteral("Fornecedor %1").arg(row + 1));
        EXPECT_EQ(model.data(model.index(row, dobro)).toInt(), 2 * (row + 1));
    }
    // Row 3 is ID 4, and 4 times 1.25 is 5.00; both decimals survive to the screen.
    EXPECT_EQ(model.data(model.index(3, valor)).toString(), QStringLiteral("5,00")) << "exact decimals";
    // Three DOBRO cells were read. The NOME and VALOR cells add nothing, because reading a plain
    // field does not run the calculation.
    EXPECT_EQ(calculations, afterOpen + 3) << "one calculation per calculated cell asked for";
    EXPECT_EQ(query.RecNo(), 1);

    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // From record 1 the jump lands on record 70001, which is row 70000 counted from zero. It is a
    // mere move, so no reset.
    query.MoveBy(70000);
    EXPECT_EQ(model.CurrentRow(), 70000);
    EXPECT_EQ(resets.count(), 0);
}

}  // namespace
