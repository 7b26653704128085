/*
 * Pins down the order in which a dataset fires its events and the state each step leaves behind,
 * using memory tables that open no database connection. Most tests load rows, act on the table and
 * compare a recorded list of event names with the expected one. The later ones follow a value
 * further: through validation, defaults, cached updates and calculated fields, then out to a
 * DataSource and its links, which are told of changes and asked for pending input before a post.
 */
#include "DbTestSupport.h"

#include "platform/core/Exceptions.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemTable.h"

#include <optional>

using platform::EAbort;
using platform::EDatabaseError;
using platform::db::DataLink;
using platform::db::DataSetState;
using platform::db::DataSource;
using platform::db::Field;
using platform::db::FieldType;
using platform::db::MemTable;
using Log = std::vector<std::string>;

namespace {

// A memory table with rows 1..count in CODIGO and "n<i>" in NOME.
class EventsTest : public ::testing::Test {
protected:
    // Leaves the table open in browse with the cursor on row 1; Fill(0) gives an open table with
    // no rows.
    void Fill(int count)
    {
        t.AddField("CODIGO", FieldType::Integer);
        t.AddField("NOME", FieldType::String, 20);
        t.Open();
        for (int i = 1; i <= count; ++i) {
            t.Append();
            t.FieldByName("CODIGO")->SetAsInteger(i);
            t.FieldByName("NOME")->SetAsString(QStringLiteral("n%1").arg(i));
            t.Post();
        }
        t.First();
        // Attached last, so that the events of the loading loop stay out of log.
        dbtest::RecordEvents(t, log);
    }
    MemTable t;
    Log log;
};

TEST_F(EventsTest, OpenAndCloseOrder)
{
    Fill(2);
    t.Close();
    t.Open();
    EXPECT_EQ(log, (Log{"BeforeClose", "AfterClose", "BeforeOpen", "AfterOpen"}));  // rows of a memory table go with Close

    MemTable full;
    full.AddField("A", FieldType::Integer);
    Log fullLog;
    dbtest::RecordEvents(full, fullLog);
    full.Open();
    // Opening fires no scroll events, even though the cursor is set up.
    EXPECT_EQ(fullLog, (Log{"BeforeOpen", "AfterOpen"}));
}

TEST_F(EventsTest, CallOrders)
{
    // setUp brings the table into the starting state before recording begins, so expected lists
    // the events of call alone.
    struct Case {
        const char* name;
        std::function<void(MemTable&)> setUp;
        std::function<void(MemTable&)> call;
        Log expected;
    };
    // Each case starts on row 1 of three. Leaving a record posts a changed edit and cancels an
    // unchanged one, and those events come before the events of the move itself. A Locate that
    // finds nothing fires BeforeScroll without AfterScroll. The bookmark case shows two scroll
    // pairs, one for Next and one for GotoBookmark.
    const std::vector<Case> cases = {
        {"insert", {}, [](MemTable& m) { m.Insert(); },
         {"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll"}},
        {"append", {}, [](MemTable& m) { m.Append(); },
         {"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll"}},
        {"insert posts a changed edit",
         [](MemTable& m) { m.Edit(); m.FieldByName("NOME")->SetAsString("x"); },
         [](MemTable& m) { m.Insert(); },
         {"BeforePost", "AfterPost", "BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll"}},
        {"insert cancels an unchanged edit", [](MemTable& m) { m.Edit(); }, [](MemTable& m) { m.Insert(); },
         {"BeforeCancel", "AfterCancel", "BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll"}},
        {"edit", {}, [](MemTable& m) { m.Edit(); }, {"BeforeEdit", "AfterEdit"}},
        {"edit while editing", [](MemTable& m) { m.Edit(); }, [](MemTable& m) { m.Edit(); }, {}},
        {"post", [](MemTable& m) { m.Edit(); }, [](MemTable& m) { m.Post(); }, {"BeforePost", "AfterPost"}},
        {"cancel", [](MemTable& m) { m.Edit(); }, [](MemTable& m) { m.Cancel(); }, {"BeforeCancel", "AfterCancel"}},
        {"cancel in browse", {}, [](MemTable& m) { m.Cancel(); }, {}},
        {"delete", {}, [](MemTable& m) { m.Delete(); },
         {"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}},
        {"delete while inserting cancels", [](MemTable& m) { m.Insert(); }, [](MemTable& m) { m.Delete(); },
         {"BeforeCancel", "AfterCancel"}},
        {"delete posts a changed edit first",
         [](MemTable& m) { m.Edit(); m.FieldByName("NOME")->SetAsString("x"); },
         [](MemTable& m) { m.Delete(); },
         {"BeforePost", "AfterPost", "BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}},
        {"next", {}, [](MemTable& m) { m.Next(); }, {"BeforeScroll", "AfterScroll"}},
        {"next posts a changed edit",
         [](MemTable& m) { m.Edit(); m.FieldByName("NOME")->SetAsString("x"); },
         [](MemTable& m) { m.Next(); },
         {"BeforePost", "AfterPost", "BeforeScroll", "AfterScroll"}},
        {"first", {}, [](MemTable& m) { m.First(); }, {"BeforeScroll", "AfterScroll"}},
        {"last", {}, [](MemTable& m) { m.Last(); }, {"BeforeScroll", "AfterScroll"}},
        {"locate found", {}, [](MemTable& m) { m.Locate("CODIGO", 2); }, {"BeforeScroll", "AfterScroll"}},
        {"locate missing", {}, [](MemTable& m) { m.Locate("CODIGO", 9); }, {"BeforeScroll"}},
        {"goto bookmark", {}, [](MemTable& m) { auto b = m.GetBookmark(); m.Next(); m.GotoBookmark(b); },
         {"BeforeScroll", "AfterScroll", "BeforeScroll", "AfterScroll"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new table for each case, so no state or handler carries over from the one before.
        MemTable m;
        m.AddField("CODIGO", FieldType::Integer);
        m.AddField("NOME", FieldType::String, 20);
        m.Open();
        for (int i = 1; i <= 3; ++i) {
            m.Append();
            m.FieldByName("CODIGO")->SetAsInteger(i);
            m.Post();
        }
        m.First();
        // An empty std::function throws when called, so cases without preparation are skipped
        // here.
        if (c.setUp)
            c.setUp(m);
        Log events;
        dbtest::RecordEvents(m, events);
        c.call(m);
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(EventsTest, EditOnAnEmptyDataSetInserts)
{
    Fill(0);
    // With no record to edit, Edit turns into an insert and fires the same events as one.
    t.Edit();
    EXPECT_EQ(t.State(), DataSetState::Insert);
    EXPECT_EQ(log, (Log{"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll"}));
}

TEST_F(EventsTest, DeleteOnAnEmptyDataSetRaises)
{
    Fill(0);
    EXPECT_THROW(t.Delete(), EDatabaseError);
    // The check for a current record comes before any event, so not even BeforeDelete is heard.
    EXPECT_TRUE(log.empty());
}

TEST_F(EventsTest, AbortInBeforePostKeepsTheEdit)
{
    Fill(1);
    // Abort leaves Post by an exception before the row is stored. The table stays in Edit with the
    // typed value, and only Cancel brings "n1" back.
    t.BeforePost = [](platform::db::DataSet&) { platform::Abort(); };
    t.Edit();
    t.FieldByName("NOME")->SetAsString("novo");
    EXPECT_THROW(t.Post(), EAbort);
    EXPECT_EQ(t.State(), DataSetState::Edit);
    EXPECT_EQ(t.FieldByName("NOME")->AsString(), "novo");
    t.Cancel();
    EXPECT_EQ(t.FieldByName("NOME")->AsString(), "n1");
}

TEST_F(EventsTest, CancelledInsertLeavesNoRow)
{
    Fill(2);
    t.Next();
    t.Insert();
    t.FieldByName("CODIGO")->SetAsInteger(9);
    // The pending row is not counted until it is posted.
    EXPECT_EQ(t.RecordCount(), 2);
    t.Cancel();
    EXPECT_EQ(t.RecordCount(), 2);
    // Cancel returns the cursor to the row where the insert began, here row 2.
    EXPECT_EQ(t.FieldByName("CODIGO")->AsInteger(), 2);
}

TEST_F(EventsTest, InsertPlacesTheRowBeforeTheCurrentOne)
{
    Fill(2);
    t.Next();
    t.Insert();
    t.FieldByName("CODIGO")->SetAsInteger(9);
    t.Post();
    std::vector<int> order;
    for (t.First(); !t.Eof(); t.Next())
        order.push_back(t.FieldByName("CODIGO")->AsInteger());
    // Row 9 was inserted while the cursor stood on 2, so it lands between 1 and 2.
    EXPECT_EQ(order, (std::vector<int>{1, 9, 2}));
}

TEST_F(EventsTest, RowFilledOnlyByOnNewRecordCountsAsUnchanged)
{
    Fill(1);
    // Values written by this handler do not set Modified. If they did, the First below would post
    // the row and the count would be 2.
    t.OnNewRecord = [](platform::db::DataSet& d) { d.FieldByName("CODIGO")->SetAsInteger(5); };
    t.Append();
    EXPECT_FALSE(t.Modified());
    t.First();  // an unchanged insert is cancelled, as on the original
    EXPECT_EQ(t.RecordCount(), 1);
}

TEST_F(EventsTest, SettingAFieldValidatesStoresThenNotifies)
{
    Fill(1);
    Log order;
    Field* nome = t.FieldByName("NOME");
    QString seenInValidate;
    // Runs with the new value already readable through the field, but before it is final: throwing
    // here refuses it and the previous value comes back.
    nome->OnValidate = [&](Field& f) {
        order.push_back("OnValidate");
        seenInValidate = f.AsString();
        if (f.AsString() == "proibido")
            throw EDatabaseError("valor recusado");
    };
    nome->OnChange = [&](Field&) { order.push_back("OnChange"); };
    DataSource ds(&t);
    ds.OnDataChange = [&](DataSource&, Field* f) { order.push_back(f == nome ? "OnDataChange(NOME)" : "OnDataChange"); };
    t.Edit();
    // Edit notifies the data source as well, so its entries are dropped before the write is
    // measured.
    order.clear();
    nome->SetAsString("novo");
    EXPECT_EQ(order, (Log{"OnValidate", "OnChange", "OnDataChange(NOME)"}));
    EXPECT_EQ(seenInValidate, "novo");
    order.clear();
    EXPECT_THROW(nome->SetAsString("proibido"), EDatabaseError);
    // A refused value stops the chain: neither OnChange nor OnDataChange runs, and "novo" stays.
    EXPECT_EQ(order, (Log{"OnValidate"}));
    EXPECT_EQ(nome->AsString(), "novo");
}

TEST_F(EventsTest, FieldRulesOnWrite)
{
    Fill(1);
    EXPECT_THROW(t.FieldByName("NOME")->SetAsString("x"), EDatabaseError);  // not editing
    // Post outside an edit raises, whereas Cancel in browse does nothing.
    EXPECT_THROW(t.Post(), EDatabaseError);
    t.Edit();
    // Empty text is stored as null, the same rule that parameters follow.
    t.FieldByName("NOME")->SetAsString("");
    EXPECT_TRUE(t.FieldByName("NOME")->IsNull());
    t.FieldByName("CODIGO")->SetAsString("12");
    EXPECT_EQ(t.FieldByName("CODIGO")->AsInteger(), 12);
    // Text is converted to the field's type on writing: "12" becomes 12, while a word that is no
    // number raises.
    EXPECT_THROW(t.FieldByName("CODIGO")->SetAsString("doze"), EDatabaseError);
    t.FieldByName("CODIGO")->ReadOnly = true;
    EXPECT_THROW(t.FieldByName("CODIGO")->SetAsInteger(1), EDatabaseError);
}

TEST_F(EventsTest, RequiredFieldStopsThePost)
{
    // Fill is not used here, because it would add its own fields and open the table before
    // Required could be set.
    t.AddField("CODIGO", FieldType::Integer)->Required = true;
    t.Open();
    t.Append();
    try {
        t.Post();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("O campo 'CODIGO' precisa ser preenchido."));
    }
    // The failed post leaves the insert open, so the missing value can still be filled in.
    EXPECT_EQ(t.State(), DataSetState::Insert);
}

TEST_F(EventsTest, NewRecordGetsDefaultsBeforeOnNewRecord)
{
    // The expression is written like an SQL literal: text carries its own single quotes, a number
    // does not.
    t.AddField("SITUACAO", FieldType::String, 1)->DefaultExpression = "'A'";
    t.AddField("QTDE", FieldType::Float)->DefaultExpression = "0";
    t.Open();
    QString seen;
    // Reading "A" here shows that defaults are already in place, so a handler can rely on them or
    // replace them.
    t.OnNewRecord = [&](platform::db::DataSet& d) { seen = d.FieldByName("SITUACAO")->AsString(); };
    t.Append();
    EXPECT_EQ(seen, "A");
    EXPECT_FALSE(t.FieldByName("QTDE")->IsNull());
}

TEST_F(EventsTest, DefaultChangedWhileOpenAppliesToTheNextRecord)
{
    Field* situacao = t.AddField("SITUACAO", FieldType::String, 10);
    Field* qtde = t.AddField("QTDE", FieldType::Integer);
    situacao->DefaultExpression = "'A'";
    t.Open();
    t.Append();
    EXPECT_EQ(situacao->AsString(), "A");
    EXPECT_TRUE(qtde->IsNull());
    t.Post();
    // Outer spaces are ignored and a doubled quote stands for one, so this yields it's. It is read
    // when the next record is created, so the table need not be reopened.
    situacao->DefaultExpression = " 'it''s' ";
    qtde->DefaultExpression = "7";
    t.Append();
    EXPECT_EQ(situacao->AsString(), "it's");
    EXPECT_EQ(qtde->AsInteger(), 7);
    t.Post();
    // A blank expression means no default, so the field starts null again, while QTDE keeps its 7.
    situacao->DefaultExpression = "  ";
    t.Append();
    EXPECT_TRUE(situacao->IsNull());
    EXPECT_EQ(qtde->AsInteger(), 7);
}

TEST_F(EventsTest, EditsOfSavedRowsKeepOldAndNewValuesApart)
{
    // Saved at once: a cancelled edit goes back to the saved value.
    Fill(2);
    Field* nome = t.FieldByName("NOME");
    t.Last();
    t.Edit();
    nome->SetAsString("x");
    t.Cancel();
    EXPECT_EQ(nome->AsString(), "n2");
    t.Edit();
    nome->SetAsString("y");
    t.Post();
    EXPECT_EQ(nome->AsString(), "y");
    EXPECT_EQ(nome->OldValue().toString(), "y");

    // Cached: OldValue stays the saved one until the cache is committed.
    t.SetCachedUpdates(true);
    t.Edit();
    nome->SetAsString("z");
    t.Post();
    // The post went to the cache alone, so the old value is still the "y" saved before caching was
    // turned on.
    EXPECT_EQ(nome->OldValue().toString(), "y");
    EXPECT_TRUE(t.UpdatesPending());
    t.Edit();
    nome->SetAsString("w");
    t.Cancel();
    // Cancel goes back to the last posted value, the cached "z", and not to the saved "y".
    EXPECT_EQ(nome->AsString(), "z");
    // Makes the cached values the saved ones: OldValue moves from "y" to "z" and nothing is
    // pending.
    t.CommitUpdates();
    EXPECT_FALSE(t.UpdatesPending());
    EXPECT_EQ(nome->OldValue().toString(), "z");
    t.Append();
    nome->SetAsString("novo");
    t.Post();
    // A row that was added but never committed has no saved value to show.
    EXPECT_TRUE(nome->OldValue().isNull());
    // Drops the uncommitted row, so the count goes from 3 back to 2; the "z" committed earlier
    // stays.
    t.CancelUpdates();
    EXPECT_EQ(t.RecordCount(), 2);
    t.Last();
    EXPECT_EQ(nome->AsString(), "z");
}

TEST_F(EventsTest, CalculatedFieldsFollowScrollsAndChanges)
{
    t.AddField("CODIGO", FieldType::Integer);
    t.AddCalcField("DOBRO", FieldType::Integer);
    int calls = 0;
    // The table reports CalcFields while this runs, and the calculated field can be written
    // although the table itself may be in browse.
    t.OnCalcFields = [&](platform::db::DataSet& d) {
        ++calls;
        EXPECT_EQ(d.State(), DataSetState::CalcFields);
        d.FieldByName("DOBRO")->SetAsInteger(d.FieldByName("CODIGO")->AsInteger() * 2);
    };
    t.Open();
    for (int i = 1; i <= 2; ++i) {
        t.Append();
        t.FieldByName("CODIGO")->SetAsInteger(i);
        t.Post();
    }
    t.First();
    EXPECT_EQ(t.FieldByName("DOBRO")->AsInteger(), 2);
    t.Next();
    EXPECT_EQ(t.FieldByName("DOBRO")->AsInteger(), 4);
    t.Edit();
    t.FieldByName("CODIGO")->SetAsInteger(10);
    // Changing CODIGO recalculates at once, before any post: 10 * 2 = 20.
    EXPECT_EQ(t.FieldByName("DOBRO")->AsInteger(), 20);
    // Rows are numbered from 1. Row 1 holds CODIGO 1, so the result is 2, worked out without
    // disturbing the edit in progress on row 2.
    EXPECT_EQ(t.RecordValue(1, *t.FieldByName("DOBRO")).toInt(), 2);  // another row, cursor unmoved
    EXPECT_EQ(t.FieldByName("CODIGO")->AsInteger(), 10);
    // How often the handler runs is left open; only the values are fixed.
    EXPECT_GT(calls, 0);
}

// Plays the part of a control: it logs each notice and holds typed text until the dataset asks for
// it.
class RecordingLink : public DataLink {
public:
    void StateChanged() override { log.push_back("StateChanged"); }
    void DataChanged(Field* f) override { log.push_back(f ? "DataChanged(" + f->FieldName().toStdString() + ")" : "DataChanged"); }
    void UpdateData() override
    {
        log.push_back("UpdateData");
        if (pending)
            field->SetAsString(*pending);
        // Cleared once delivered, so a later post does not write the same text again.
        pending.reset();
    }
    Log log;
    // Must be set before pending is, since UpdateData uses it without a null check.
    Field* field = nullptr;
    std::optional<QString> pending;
};

TEST_F(EventsTest, DataSourceTellsControlsAndAsksThemBeforePost)
{
    Fill(2);
    DataSource ds(&t);
    RecordingLink link;
    link.field = t.FieldByName("NOME");
    ds.AddLink(&link);
    Log sourceEvents;
    ds.OnStateChange = [&](DataSource& s) { sourceEvents.push_back(s.State() == DataSetState::Edit ? "State(Edit)" : "State"); };
    ds.OnUpdateData = [&](DataSource&) { sourceEvents.push_back("UpdateData"); };
    t.BeforePost = [&](platform::db::DataSet&) { sourceEvents.push_back("BeforePost"); };

    EXPECT_TRUE(ds.Edit());  // AutoEdit
    EXPECT_EQ(t.State(), DataSetState::Edit);
    link.pending = "digitado";
    // Input is collected before BeforePost runs, so that handler and the stored row both see
    // "digitado".
    t.Post();
    EXPECT_EQ(t.FieldByName("NOME")->AsString(), "digitado");
    EXPECT_EQ(sourceEvents, (Log{"State(Edit)", "UpdateData", "BeforePost", "State"}));
    // Edit gives the first two entries. Post then asks for input, the link's write to NOME reports
    // that field, and the return to browse gives the last two.
    EXPECT_EQ(link.log, (Log{"StateChanged", "DataChanged", "UpdateData", "DataChanged(NOME)", "StateChanged", "DataChanged"}));

    ds.AutoEdit = false;
    // Without AutoEdit the source does not start an edit: it returns false and the table stays in
    // browse.
    EXPECT_FALSE(ds.Edit());
    EXPECT_EQ(t.State(), DataSetState::Browse);
    // Removed by hand because link is destroyed before ds, which was declared first.
    ds.RemoveLink(&link);
}

TEST_F(EventsTest, DisabledControlsHearNothingUntilEnabledAgain)
{
    Fill(3);
    DataSource ds(&t);
    RecordingLink link;
    ds.AddLink(&link);
    // Disabling is counted: two calls need two EnableControls, so the first enable below changes
    // nothing for the link.
    t.DisableControls();
    t.DisableControls();
    EXPECT_TRUE(t.ControlsDisabled());
    t.Next();
    t.Edit();
    t.Cancel();
    t.EnableControls();
    EXPECT_TRUE(t.ControlsDisabled());
    EXPECT_TRUE(link.log.empty());
    t.EnableControls();
    EXPECT_FALSE(t.ControlsDisabled());
    // The move, the edit and the cancel are not replayed; the link gets one notice of each kind to
    // catch up.
    EXPECT_EQ(link.log, (Log{"StateChanged", "DataChanged"}));
    ds.RemoveLink(&link);
}

}  // namespace
