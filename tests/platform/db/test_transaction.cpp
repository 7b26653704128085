#include "DbTestSupport.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "platform/db/Transaction.h"

#include <optional>
#include <stdexcept>

using platform::EDatabaseError;
using platform::db::ParamDirection;
using platform::db::Query;
using platform::db::StoredProc;
using platform::db::Transaction;

namespace {

class TransactionTest : public dbtest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        Exec("DROP TABLE IF EXISTS t_tx");
        Exec("CREATE TABLE t_tx (id integer PRIMARY KEY)");
        Exec("CREATE SCHEMA IF NOT EXISTS tx_teste");
        Exec("CREATE OR REPLACE PROCEDURE tx_teste.encerra_dia() LANGUAGE sql AS $$ SELECT 1 $$");
    }
    void Insert(int id) { Exec(QStringLiteral("INSERT INTO t_tx VALUES (%1)").arg(id)); }
    // The rows as another session sees them (committed only).
    static std::string Committed() { return korva::test::QueryValue("SELECT string_agg(id::text, ',' ORDER BY id) FROM t_tx"); }
    // The rows as this session sees them.
    QString Own() { return Value("SELECT string_agg(id::text, ',' ORDER BY id) FROM t_tx"); }
};

TEST_F(TransactionTest, CommitEndsTheTransactionItBegan)
{
    Transaction transacao(db);
    EXPECT_FALSE(transacao.Joined());
    EXPECT_TRUE(db.InTransaction());
    Insert(1);
    EXPECT_EQ(Committed(), "");
    transacao.Commit();
    EXPECT_FALSE(transacao.Active());
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(Committed(), "1");
}

TEST_F(TransactionTest, DestructorRollsBackWhatWasNotCommitted)
{
    {
        Transaction transacao(db);
        Insert(1);
    }
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(PQtransactionStatus(conn_), PQTRANS_IDLE);
    EXPECT_EQ(Own(), "");
}

TEST_F(TransactionTest, ExceptionUnwindsThroughTheGuardAndRollsBack)
{
    auto grava = [this] {
        Transaction transacao(db);
        Insert(1);
        Insert(1);  // duplicate key
        transacao.Commit();
    };
    EXPECT_THROW(grava(), EDatabaseError);
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(Own(), "");
}

TEST_F(TransactionTest, JoinedGuardRollsBackOnlyItsSavepoint)
{
    Transaction externa(db);
    Insert(1);
    try {
        Transaction interna(db);
        EXPECT_TRUE(interna.Joined());
        Insert(2);
        throw std::runtime_error("recusada");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(externa.Active());
    EXPECT_TRUE(db.InTransaction());
    EXPECT_EQ(Own(), "1");
    Insert(3);
    externa.Commit();
    EXPECT_EQ(Committed(), "1,3");
}

TEST_F(TransactionTest, JoinedCommitLeavesTheEndToTheOwner)
{
    {
        Transaction externa(db);
        Transaction interna(db);
        Insert(1);
        interna.Commit();
        EXPECT_TRUE(db.InTransaction());
        EXPECT_EQ(Committed(), "");
    }
    EXPECT_EQ(Own(), "");  // the owner rolled back, the joined work with it
}

TEST_F(TransactionTest, OwnerEndingFirstLeavesTheJoinedGuardNothingToDo)
{
    Transaction externa(db);
    Transaction interna(db);
    Insert(1);
    externa.Commit();
    EXPECT_FALSE(interna.Active());
    interna.Rollback();
    EXPECT_EQ(Committed(), "1");
}

TEST_F(TransactionTest, MovedGuardKeepsTheTransactionOpenForItsNewOwner)
{
    std::optional<Transaction> entregue;
    {
        Transaction aberta(db);
        Insert(1);
        entregue = std::move(aberta);
    }
    EXPECT_TRUE(db.InTransaction());
    EXPECT_TRUE(entregue->Active());
    entregue->Commit();
    EXPECT_EQ(Committed(), "1");
}

TEST_F(TransactionTest, GuardOfAnEndedTransactionDoesNotTouchTheNextOne)
{
    std::optional<Transaction> antiga(std::in_place, db);
    Exec("COMMIT");  // a statement ended it
    EXPECT_FALSE(antiga->Active());
    Transaction nova(db);
    Insert(1);
    antiga.reset();
    EXPECT_TRUE(nova.Active());
    nova.Commit();
    EXPECT_EQ(Committed(), "1");
}

// A statement or routine declared as ending with COMMIT commits the work so
// far; the guards go on framing what follows.
TEST_F(TransactionTest, StatementEndingWithCommitCommitsTheWorkSoFar)
{
    Query encerra(&db);
    encerra.SQL().Add("CALL tx_teste.encerra_dia()");
    encerra.EndsWithCommit = true;
    StoredProc rotina(&db, "tx_teste.encerra_dia");
    rotina.EndsWithCommit = true;
    {
        Transaction externa(db);
        Insert(1);
        {
            Transaction interna(db);
            Insert(2);
            encerra.ExecSQL();
            EXPECT_EQ(Committed(), "1,2");
            Insert(3);
        }
        EXPECT_EQ(Own(), "1,2");  // the joined guard undid only what followed the commit
        Insert(4);
        rotina.ExecProc();
        EXPECT_EQ(Committed(), "1,2,4");
        Insert(5);
        EXPECT_TRUE(externa.Active());
    }
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(Own(), "1,2,4");
}

TEST_F(TransactionTest, StatementNotEndingWithCommitLeavesTheTransactionOpen)
{
    Query chamada(&db);
    chamada.SQL().Add("CALL tx_teste.encerra_dia()");
    Transaction transacao(db);
    Insert(1);
    chamada.ExecSQL();
    EXPECT_EQ(Committed(), "");
}

TEST_F(TransactionTest, OutsideATransactionTheFlaggedStatementJustRuns)
{
    StoredProc rotina(&db, "tx_teste.encerra_dia");
    rotina.EndsWithCommit = true;
    rotina.ExecProc();
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(PQtransactionStatus(conn_), PQTRANS_IDLE);
}

}  // namespace
