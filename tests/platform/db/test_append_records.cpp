/*
 * Exercises AppendRecords, which adds many rows in one call, against the Append, SetValue and Post
 * sequence it stands in for. In-memory tables check that both routes end in the same state, that
 * one unfit value leaves the table empty, and that the call is refused when something on the
 * dataset has to see or shape a new record. The last test makes the call on a Query without cached
 * updates, where rows go to the server one by one through the UpdateSQL, so those written before a
 * refused row stay.
 */
#include "DbTestSupport.h"

#include "platform/core/Exceptions.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

#include <functional>

using platform::EDatabaseError;
using platform::db::DataSet;
using platform::db::FieldType;
using platform::db::MemTable;
using platform::db::Query;
using platform::db::UpdateSQL;
using platform::db::UpdateStatus;

namespace {

// The order of the fields matters: the records below carry no names and are matched to the fields
// by position.
void DefineFields(MemTable& t)
{
    t.AddField("ID", FieldType::LargeInt);
    t.AddField("NOME", FieldType::String, 5);
    t.AddField("VALOR", FieldType::BCD);
    t.AddField("DATA", FieldType::Date);
}

// Every visible row as "id|nome|valor|data|status".
QStringList Rows(DataSet& t)
{
    QStringList rows;
    // The scan moves the cursor, so the bookmark puts it back. Without that, the checks on RecNo
    // and on the current row that follow a call to this would look at the wrong position.
    const auto keep = t.GetBookmark();
    for (t.First(); !t.Eof(); t.Next())
        rows << QStringLiteral("%1|%2|%3|%4|%5")
                    .arg(t.FieldByName("ID")->AsString(), t.FieldByName("NOME")->AsString(),
                         t.FieldByName("VALOR")->AsString(), t.FieldByName("DATA")->AsString())
                    .arg(int(t.GetUpdateStatus()));
    t.GotoBookmark(keep);
    return rows;
}

// The values come in mixed forms on purpose: ID as a number and as text, a null string, unset
// variants, and a QDateTime for a Date field. Both routes have to convert them to the same stored
// values.
const std::vector<DataSet::Values> kRecords = {
    {qlonglong(1), QStringLiteral("um"), QStringLiteral("10.50"), QDate(2024, 6, 10)},
    {QStringLiteral("2"), QString(), QStringLiteral("0.00"), QVariant()},
    {qlonglong(3), QStringLiteral("tres"), QVariant(), QDateTime(QDate(2024, 6, 15), QTime(0, 0))},
};

TEST(AppendRecords, GivesWhatAppendSetAndPostGive)
{
    for (const bool cached : {true, false}) {
        MemTable one, many;
        for (MemTable* t : {&one, &many}) {
            DefineFields(*t);
            t->SetCachedUpdates(cached);
            t->Open();
            // A row posted beforehand makes the batch follow existing data instead of filling an
            // empty table. With the three records it gives the count of 4 checked below.
            t->Append();
            t->FieldByName("ID")->SetAsInteger(0);
            t->Post();
        }
        for (const auto& record : kRecords) {
            one.Append();
            for (int i = 0; i < int(record.size()); ++i)
                one.Fields(i)->SetValue(record[size_t(i)]);
            one.Post();
        }
        ASSERT_TRUE(many.CanAppendRecords());
        many.AppendRecords(kRecords);

        EXPECT_EQ(Rows(many), Rows(one)) << "cached " << cached;
        EXPECT_EQ(many.RecNo(), one.RecNo());
        EXPECT_EQ(many.RecordCount(), 4);
        EXPECT_EQ(many.UpdatesPending(), one.UpdatesPending());
        // The cursor ends on the last record of the batch, as it does after a single Post.
        EXPECT_EQ(many.FieldByName("NOME")->AsString(), "tres");
    }
}

TEST(AppendRecords, AValueThatDoesNotFitAppendsNothing)
{
    struct Case {
        const char* name;
        std::function<void(MemTable&)> prepare;
        DataSet::Values bad;
        QString message;
    };
    const std::vector<Case> cases = {
        {"text in a number field", [](MemTable&) {}, {QStringLiteral("x1")}, "não é um número inteiro válido"},
        {"required field left null", [](MemTable& t) { t.FieldByName("NOME")->Required = true; },
         {qlonglong(9), QString()}, QStringLiteral("O campo 'NOME' precisa ser preenchido.")},
    };
    for (const Case& c : cases) {
        MemTable t;
        DefineFields(t);
        // Has to come after DefineFields, because a case may look up its field by name.
        c.prepare(t);
        t.Open();
        // A good record goes ahead of the bad one, so a final count of 0 shows that the whole
        // batch was dropped, not merely cut short at the failure. The records also hold fewer
        // values than the table has fields: {"x1"} fills ID alone.
        std::vector<DataSet::Values> records = {{qlonglong(1), QStringLiteral("a")}, c.bad};
        try {
            t.AppendRecords(records);
            ADD_FAILURE() << c.name;
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(e.Message().contains(c.message)) << c.name << ": " << e.Message().toStdString();
        }
        EXPECT_EQ(t.RecordCount(), 0) << c.name;
    }
}

TEST(AppendRecords, OnlyWhereNothingWatchesANewRecord)
{
    // Each entry sets up one thing that takes part when a record is created, posted or placed: an
    // event, a default, a validation, a read-only or calculated field, an index. Each goes on a
    // fresh table, which shows that one of them is enough to rule the batch out.
    const std::vector<std::pair<const char*, std::function<void(MemTable&)>>> watchers = {
        {"OnNewRecord", [](MemTable& t) { t.OnNewRecord = [](DataSet&) {}; }},
        {"AfterPost", [](MemTable& t) { t.AfterPost = [](DataSet&) {}; }},
        {"AfterScroll", [](MemTable& t) { t.AfterScroll = [](DataSet&) {}; }},
        {"default", [](MemTable& t) { t.FieldByName("NOME")->DefaultExpression = "'N'"; }},
        {"validation", [](MemTable& t) { t.FieldByName("ID")->OnValidate = [](platform::db::Field&) {}; }},
        {"read-only field", [](MemTable& t) { t.FieldByName("ID")->ReadOnly = true; }},
        {"calculated field", [](MemTable& t) { t.AddCalcField("CALC", FieldType::String, 5); }},
        {"index", [](MemTable& t) { t.SetIndexFieldNames("NOME"); }},
    };
    for (const auto& [name, watch] : watchers) {
        MemTable t;
        DefineFields(t);
        watch(t);
        t.Open();
        EXPECT_FALSE(t.CanAppendRecords()) << name;
        // The call refuses by itself too, so a caller that doesn't ask CanAppendRecords first gets
        // an exception and an unchanged table instead of skipped handlers.
        EXPECT_THROW(t.AppendRecords({{qlonglong(1)}}), EDatabaseError) << name;
        EXPECT_EQ(t.RecordCount(), 0) << name;
    }
}

class AppendRecordsToQuery : public dbtest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        Exec("DROP TABLE IF EXISTS t_ar");
        Exec("CREATE TABLE t_ar (id integer PRIMARY KEY, nome varchar(30))");
        Exec("INSERT INTO t_ar VALUES (1, 'um')");
        upd.InsertSQL << "INSERT INTO t_ar (id, nome) VALUES (:id, :nome)";
        q.SQL().Add("SELECT id, nome FROM t_ar ORDER BY id");
        q.UpdateObject = &upd;
        q.Open();
    }
    void TearDown() override
    {
        // Closed while the connection is still attached, since the base TearDown detaches and
        // finishes it.
        q.Close();
        DbTest::TearDown();
    }
    // Declared before q, so it is destroyed after the query that holds a pointer to it.
    UpdateSQL upd;
    Query q{&db};
};

TEST_F(AppendRecordsToQuery, WithoutCacheEachRowIsWrittenAndARefusedOneIsDropped)
{
    // Id 2 is inserted, id 1 then breaks the primary key and its row leaves the dataset, and id 3
    // is not tried. With no transaction open, id 2 stays in the table, so table and dataset both
    // end with rows 1 and 2.
    EXPECT_THROW(q.AppendRecords({{qlonglong(2), QStringLiteral("dois")},
                                  {qlonglong(1), QStringLiteral("repetido")},
                                  {qlonglong(3), QStringLiteral("tres")}}),
                 EDatabaseError);
    EXPECT_EQ(Value("SELECT string_agg(id || ':' || nome, ' ' ORDER BY id) FROM t_ar"), "1:um 2:dois");
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName("NOME")->AsString(), "dois");
    // The row left current has already been written, so it counts as read from the database, not
    // as a pending insert.
    EXPECT_EQ(q.GetUpdateStatus(), UpdateStatus::Unmodified);
}

}  // namespace
