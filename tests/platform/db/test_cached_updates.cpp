/*
 * Checks how a Query keeps edits in a cache and sends them through its UpdateSQL. Each test starts
 * from three known rows with caching on, so Post and Delete change only the cache until
 * ApplyUpdates sends the changes, and CommitUpdates then makes the applied values the new
 * baseline. Applying and committing are separate steps so that a database rollback between them
 * leaves the cache ready to be applied again. Later tests turn caching off, where changes are
 * written at once or refused, and order the rows on the client.
 */
#include "DbTestSupport.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

using platform::EDatabaseError;
using platform::db::DataSetState;
using platform::db::Query;
using platform::db::UpdateSQL;
using platform::db::UpdateStatus;

namespace {

class CachedUpdatesTest : public dbtest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        Exec("DROP TABLE IF EXISTS t_cu");
        Exec("CREATE TABLE t_cu (id integer PRIMARY KEY, nome varchar(30), valor numeric(12,2))");
        Exec("INSERT INTO t_cu VALUES (1, 'um', 1.10), (2, 'dois', 2.20), (3, 'tres', 3.30)");
        // :old_id binds the key as it was read and :id the current one, so a row whose key was
        // edited is still found. Changing 1 to 10 sets id = 10 where id = 1.
        upd.ModifySQL << "UPDATE t_cu SET id = :id, nome = :nome, valor = :valor" << "WHERE id = :old_id";
        upd.InsertSQL << "INSERT INTO t_cu (id, nome, valor) VALUES (:id, :nome, :valor)";
        // Parameter names match without regard to case: :OLD_ID here works like :old_id above.
        upd.DeleteSQL << "DELETE FROM t_cu WHERE id = :OLD_ID";
        q.SQL().Add("SELECT id, nome, valor FROM t_cu ORDER BY id");
        // Chosen before Open. The tests that switch caching off close the query first and reopen
        // it afterwards.
        q.SetCachedUpdates(true);
        q.UpdateObject = &upd;
        q.Open();
    }
    void TearDown() override
    {
        q.Close();
        DbTest::TearDown();
    }
    // The table as one line of id:nome:valor, ordered by id. A NULL nome shows as '-', but a NULL
    // valor makes the whole concatenation NULL, and string_agg then skips that row.
    static QString Table()
    {
        return QString::fromStdString(korva::test::QueryValue(
            "SELECT string_agg(id || ':' || coalesce(nome, '-') || ':' || valor, ' ' ORDER BY id) FROM t_cu"));
    }
    // Edits row 1 (key included), inserts 4, deletes 3.
    void ChangeThreeRows()
    {
        q.Locate("ID", 1);
        q.Edit();
        q.FieldByName("ID")->SetAsInteger(10);
        q.FieldByName("NOME")->SetAsString("dez");
        q.Post();
        q.Append();
        q.FieldByName("ID")->SetAsInteger(4);
        q.FieldByName("NOME")->SetAsString("quatro");
        // Text with a decimal comma is accepted, and the value reaches the table as 4.40.
        q.FieldByName("VALOR")->SetAsString("4,40");
        q.Post();
        q.Locate("ID", 3);
        q.Delete();
    }

    UpdateSQL upd;
    Query q{&db};
    // What Table() gives for the rows inserted in SetUp; the two must be changed together.
    const QString original = "1:um:1.10 2:dois:2.20 3:tres:3.30";
};

TEST_F(CachedUpdatesTest, ChangesStayInTheCacheUntilApplied)
{
    ChangeThreeRows();
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(Table(), original);
    // Three rows read, one inserted and one deleted: the deleted row no longer counts, although
    // its removal is still waiting in the cache.
    EXPECT_EQ(q.RecordCount(), 3);
    q.Locate("ID", 10);
    EXPECT_EQ(q.GetUpdateStatus(), UpdateStatus::Modified);
    // Post doesn't move the old values. They stay as read from the database, which is what lets
    // :old_id find the row later.
    EXPECT_EQ(q.FieldByName("ID")->OldValue().toInt(), 1);
    EXPECT_EQ(q.FieldByName("NOME")->OldValue().toString(), "um");
    EXPECT_EQ(q.FieldByName("NOME")->NewValue().toString(), "dez");
}

TEST_F(CachedUpdatesTest, ApplyInsideATransactionIsRolledBackAsAWhole)
{
    ChangeThreeRows();
    db.StartTransaction();
    q.ApplyUpdates();
    // Read through db, inside the open transaction, so the applied but uncommitted rows show: 1
    // became 10, 3 is gone and 4 is new.
    EXPECT_EQ(Value("SELECT string_agg(id::text, ',' ORDER BY id) FROM t_cu"), "2,4,10");
    // ApplyUpdates neither commits nor rolls back a transaction that its caller opened.
    EXPECT_TRUE(db.InTransaction());
    db.Rollback();
    EXPECT_EQ(Table(), original);
    EXPECT_TRUE(q.UpdatesPending());  // the cache is untouched: the user can save again

    db.StartTransaction();
    q.ApplyUpdates();
    db.Commit();
    // Comes after the database commit, because it clears the pending changes. Called earlier, it
    // would leave nothing to apply again if the commit failed.
    q.CommitUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(Table(), "2:dois:2.20 4:quatro:4.40 10:dez:1.10");
    q.Locate("ID", 10);
    EXPECT_EQ(q.FieldByName("ID")->OldValue().toInt(), 10);  // now counts as read from the database
    EXPECT_EQ(q.GetUpdateStatus(), UpdateStatus::Unmodified);
}

// A statement whose condition reaches more rows than the one edited (a key
// left out) is refused saying how many; inside the transaction nothing stays.
TEST_F(CachedUpdatesTest, StatementThatTouchesSeveralRowsIsRefused)
{
    upd.ModifySQL.Clear();
    // For row 2 the condition becomes id >= 2, which matches rows 2 and 3, hence the 2 in the
    // message below.
    upd.ModifySQL << "UPDATE t_cu SET nome = :nome WHERE id >= :old_id";
    q.Locate("ID", 2);
    q.Edit();
    q.FieldByName("NOME")->SetAsString("outro");
    q.Post();
    db.StartTransaction();
    try {
        q.ApplyUpdates();
        FAIL() << "apply succeeded";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A gravação alcançou 2 registros em vez de um. Feche e abra novamente."));
    }
    db.Rollback();
    EXPECT_EQ(Table(), original);
    EXPECT_TRUE(q.UpdatesPending());
}

TEST_F(CachedUpdatesTest, StatementThatTouchesNoRowFailsAndStops)
{
    ChangeThreeRows();
    Exec("DELETE FROM t_cu WHERE id = 1");  // someone else removed the edited row
    db.StartTransaction();
    try {
        q.ApplyUpdates();
        FAIL() << "apply succeeded";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("O registro não foi encontrado para gravar: outro usuário pode tê-lo "
                                              "excluído. Feche e abra novamente."));
    }
    // The edited row comes first: nothing after it was sent.
    EXPECT_EQ(Value("SELECT count(*) FROM t_cu WHERE id = 4"), "0");
    db.Rollback();
    // The failed apply costs no cached work: the edit of row 10 is still there, still marked as
    // modified, and the dataset still shows its three rows.
    EXPECT_TRUE(q.UpdatesPending());
    q.Locate("ID", 10);
    EXPECT_EQ(q.FieldByName("NOME")->AsString(), "dez");
    EXPECT_EQ(q.GetUpdateStatus(), UpdateStatus::Modified);
    EXPECT_EQ(q.RecordCount(), 3);
}

TEST_F(CachedUpdatesTest, ApplyPostsAPendingEditFirst)
{
    q.Locate("ID", 2);
    q.Edit();
    q.FieldByName("VALOR")->SetAsFloat(9.99);
    // The edit was never posted. ApplyUpdates posts it before sending, otherwise 9.99 would be
    // left out and the dataset would stay in edit state.
    q.ApplyUpdates();
    EXPECT_EQ(q.State(), DataSetState::Browse);
    EXPECT_EQ(Table(), "1:um:1.10 2:dois:9.99 3:tres:3.30");
}

TEST_F(CachedUpdatesTest, CancelUpdatesRestoresEveryRow)
{
    ChangeThreeRows();
    q.Locate("ID", 2);
    q.Edit();
    q.FieldByName("NOME")->SetAsString("pendente");
    // Has four things to undo: the open edit on row 2, the changed key and name of row 1, the
    // inserted row 4 and the deletion of row 3.
    q.CancelUpdates();
    EXPECT_EQ(q.State(), DataSetState::Browse);
    EXPECT_FALSE(q.UpdatesPending());
    QStringList rows;
    for (q.First(); !q.Eof(); q.Next())
        rows << q.FieldByName("ID")->AsString() + ":" + q.FieldByName("NOME")->AsString();
    EXPECT_EQ(rows, (QStringList{"1:um", "2:dois", "3:tres"}));
}

TEST_F(CachedUpdatesTest, DeletingAnInsertedRowSendsNothing)
{
    q.Append();
    q.FieldByName("ID")->SetAsInteger(7);
    q.Post();
    // The server never had this row, so the insert and the delete cancel out and nothing is left
    // pending.
    q.Delete();
    EXPECT_FALSE(q.UpdatesPending());
    q.ApplyUpdates();
    EXPECT_EQ(Table(), original);
}

TEST_F(CachedUpdatesTest, WithoutAnUpdateObjectTheCacheIsNeverWritten)
{
    q.UpdateObject = nullptr;
    ChangeThreeRows();
    // Returns without an error although no statements are there to carry the changes. With caching
    // off, the same lack of an update object makes Post throw instead.
    q.ApplyUpdates();
    EXPECT_EQ(Table(), original);
}

TEST_F(CachedUpdatesTest, NullValuesAndOldKeysBindForTheServer)
{
    q.Locate("ID", 2);
    q.Edit();
    // Clear stores NULL, not empty text, so the row shows as '-' in Table().
    q.FieldByName("NOME")->Clear();
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(Table(), "1:um:1.10 2:-:2.20 3:tres:3.30");
}

TEST_F(CachedUpdatesTest, WithoutCacheTheUpdateObjectWritesAtOnce)
{
    q.Close();
    q.SetCachedUpdates(false);
    q.Open();
    q.Locate("ID", 2);
    q.Edit();
    q.FieldByName("NOME")->SetAsString("DOIS");
    q.Post();
    EXPECT_EQ(Table(), "1:um:1.10 2:DOIS:2.20 3:tres:3.30");
    EXPECT_FALSE(q.UpdatesPending());
    q.Locate("ID", 3);
    q.Delete();
    q.Append();
    q.FieldByName("ID")->SetAsInteger(5);
    q.Post();
    EXPECT_EQ(Table(), "1:um:1.10 2:DOIS:2.20");  // id 5 has no valor: shown by the NULL-safe string
    // Counts rows 1, 2 and 5, including the one that the string above leaves out.
    EXPECT_EQ(Value("SELECT count(*) FROM t_cu"), "3");

    // A failed write keeps the edit so the user can correct it.
    q.Edit();
    // The current row is the one just added with id 5. Id 1 is taken, so the primary key refuses
    // the UPDATE.
    q.FieldByName("ID")->SetAsInteger(1);
    EXPECT_THROW(q.Post(), EDatabaseError);
    EXPECT_EQ(q.State(), DataSetState::Edit);
    q.Cancel();
    EXPECT_EQ(q.FieldByName("ID")->AsInteger(), 5);
}

TEST_F(CachedUpdatesTest, WithoutCacheOrUpdateObjectTheQueryIsReadOnly)
{
    q.Close();
    q.SetCachedUpdates(false);
    q.UpdateObject = nullptr;
    q.Name = "Q_Lista";
    q.Open();
    // Edit and the field change are both accepted; the refusal comes only at Post. The edit then
    // stays open, so Cancel has to end it before Delete is tried.
    q.Edit();
    q.FieldByName("NOME")->SetAsString("x");
    try {
        q.Post();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Q_Lista: Esta consulta é somente leitura: seus registros não podem ser alterados."));
    }
    EXPECT_EQ(q.State(), DataSetState::Edit);
    q.Cancel();
    EXPECT_THROW(q.Delete(), EDatabaseError);
    EXPECT_EQ(q.RecordCount(), 3);
}

// A query ordered on the client keeps its cached edits: the rows are put in
// the new order without being read again, and a reopen orders the same way.
TEST_F(CachedUpdatesTest, OrdemNoClienteGuardaAsEdicoes)
{
    q.Locate("ID", 2);
    q.Edit();
    q.FieldByName("NOME")->SetAsString("zeta");
    q.Post();
    // ":D" asks for descending order. The cached "zeta" takes part in the sort, which puts row 2
    // first.
    q.SetIndexFieldNames("NOME:D");
    QStringList nomes;
    for (q.First(); !q.Eof(); q.Next())
        nomes << q.FieldByName("NOME")->AsString();
    EXPECT_EQ(nomes, (QStringList{"zeta", "um", "tres"}));
    EXPECT_TRUE(q.UpdatesPending());
    // Closing drops the edit that was never applied, so row 2 comes back as "dois". The client
    // order outlives the close and wins over the query's ORDER BY id, giving um, tres, dois.
    q.Close();
    q.Open();
    nomes.clear();
    for (q.First(); !q.Eof(); q.Next())
        nomes << q.FieldByName("NOME")->AsString();
    EXPECT_EQ(nomes, (QStringList{"um", "tres", "dois"}));
}

}  // namespace
