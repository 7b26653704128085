/*
 * Checks that a report can print the rows of a MemTable through DataSetReportSource, and that an
 * empty or closed table prints nothing. The fixture creates a table of three fields; the tests add
 * rows, wrap the table in a source, hand that to a Report and compare the texts found on the
 * laid-out pages.
 */
#include "platform/db/MemTable.h"
#include "platform/report/DataSetReportSource.h"
#include "platform/report/Report.h"

#include <gtest/gtest.h>

using namespace platform::report;
using platform::db::FieldType;
using platform::db::MemTable;

namespace {

class DataSetSource : public ::testing::Test {
protected:
    DataSetSource()
    {
        table_.AddField("CODIGO", FieldType::Integer);
        // Mixed case here, upper and lower case in the look-ups below: names must match whatever
        // their case.
        table_.AddField("Razao_Social", FieldType::String, 60);
        table_.AddField("VALOR", FieldType::Float);
        table_.CreateDataSet();
    }

    void Add(int code, const QString& name, double value)
    {
        table_.Append();
        table_.FieldByName("CODIGO")->SetAsInteger(code);
        table_.FieldByName("RAZAO_SOCIAL")->SetAsString(name);
        table_.FieldByName("VALOR")->SetAsFloat(value);
        table_.Post();
    }

    MemTable table_;
};

QStringList AllTexts(Report& report)
{
    QStringList texts;
    // Pages are read in order, and items that are not texts are passed over.
    for (int page = 0; page < report.PageCount(); ++page)
        for (const PageItem& item : report.LaidOut(page).items)
            if (const auto* text = std::get_if<TextItem>(&item.content))
                texts << text->text;
    return texts;
}

}  // namespace

TEST_F(DataSetSource, AReportPrintsTheDataSetsRowsFromTheFirst)
{
    Add(1, QStringLiteral("Frigorífico Alfa"), 10.5);
    Add(2, QStringLiteral("Beta Ltda"), 20);
    table_.Last();  // printing starts from the first row wherever the cursor is

    DataSetReportSource source(table_);
    EXPECT_EQ(source.FieldCount(), 3);
    EXPECT_EQ(source.FieldIndex(QStringLiteral("razao_social")), 1);
    EXPECT_TRUE(source.IsNumeric(0));
    EXPECT_FALSE(source.IsNumeric(1));
    EXPECT_TRUE(source.IsNumeric(2));

    Report report;
    report.SetDataSource(&source);
    report.Detail().Add<DataText>(QStringLiteral("RAZAO_SOCIAL"), 0, 0);
    // The formatter works on the value of the field, so 10.5 prints as "21" and 20 as "40".
    report.Detail().Add<DataText>(QStringLiteral("VALOR"), 80, 0).SetFormatter([](const QVariant& value) {
        return QString::number(value.toDouble() * 2);
    });
    EXPECT_EQ(AllTexts(report),
              (QStringList{QStringLiteral("Frigorífico Alfa"), QStringLiteral("21"), QStringLiteral("Beta Ltda"),
                           QStringLiteral("40")}));
    // The source moves the table's own cursor, which printing leaves at the end.
    EXPECT_TRUE(table_.Eof());
}

TEST_F(DataSetSource, AnEmptyOrClosedDataSetHasNoRows)
{
    DataSetReportSource source(table_);
    Report report;
    report.SetDataSource(&source);
    report.Detail().Add<DataText>(QStringLiteral("CODIGO"), 0, 0);
    EXPECT_EQ(report.PageCount(), 0);

    Add(1, QStringLiteral("Alfa"), 1);
    table_.Close();
    // Lays the report out afresh, now over a table that was given a row and then closed.
    report.Prepare();
    EXPECT_EQ(report.PageCount(), 0);
}
