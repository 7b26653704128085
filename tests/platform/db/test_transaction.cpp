/*
 * Checks the Transaction guard against a real PostgreSQL session. The first guard on a connection
 * begins the transaction and owns its end; a guard made while one is open joins it through a
 * savepoint. A guard that goes out of scope without Commit undoes its own part. The tests compare
 * what this session sees with what a second session sees, which tells pending work from committed
 * work.
 */
#include "DbTestSupport.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "platform/db/Transaction.h"

#include <functional>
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
        // The body only selects and never commits. Where a test sees a commit after calling it,
        // the commit comes from the EndsWithCommit flag on the caller.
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
    // The aggregate over no rows is NULL and reads as an empty text, so "" means that the other
    // session sees no rows.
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
    // Asking libpq directly confirms that the rollback reached the server and did not just change
    // the state kept by db.
    EXPECT_EQ(PQtransactionStatus(conn_), PQTRANS_IDLE);
    EXPECT_EQ(Own(), "");
}

TEST_F(TransactionTest, ExceptionUnwindsThroughTheGuardAndRollsBack)
{
    auto grava = [this] {
        Transaction transacao(db);
        Insert(1);
        // The second Insert throws, so Commit is never reached and the unwinding destroys the
        // guard.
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
        // Unwinding destroys interna before the handler runs, so row 2 is already undone when the
        // checks begin; row 1, inserted before the savepoint, stays.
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
        // The joined Commit only gives up the right to undo its part. Nothing is visible outside
        // until the owner commits, and here the owner leaves the scope without doing so.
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
    // The guard went inactive with the owner's commit, so this call does nothing and row 1 stays
    // committed.
    interna.Rollback();
    EXPECT_EQ(Committed(), "1");
}

TEST_F(TransactionTest, MovedGuardKeepsTheTransactionOpenForItsNewOwner)
{
    std::optional<Transaction> entregue;
    {
        Transaction aberta(db);
        Insert(1);
        // After the move aberta holds nothing, so its destruction at the end of the block leaves
        // the transaction open for entregue.
        entregue = std::move(aberta);
    }
    EXPECT_TRUE(db.InTransaction());
    EXPECT_TRUE(entregue->Active());
    entregue->Commit();
    EXPECT_EQ(Committed(), "1");
}

TEST_F(TransactionTest, GuardOfAnEndedTransactionDoesNotTouchTheNextOne)
{
    // The optional allows the old guard to be destroyed at a chosen moment, while a newer
    // transaction is open.
    std::optional<Transaction> antiga(std::in_place, db);
    Exec("COMMIT");  // a statement ended it
    EXPECT_FALSE(antiga->Active());
    Transaction nova(db);
    Insert(1);
    // If the old guard still tried to roll back here, it would take row 1 of nova with it.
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
            // The call commits rows 1 and 2 and the guards stay in force. A commit discards
            // savepoints, so interna needs a new one from here on to undo row 3 alone.
            encerra.ExecSQL();
            EXPECT_EQ(Committed(), "1,2");
            Insert(3);
        }
        EXPECT_EQ(Own(), "1,2");  // the joined guard undid only what followed the commit
        Insert(4);
        rotina.ExecProc();
        EXPECT_EQ(Committed(), "1,2,4");
        // Row 5 follows the last commit, so the destructor of externa undoes it and leaves 1, 2
        // and 4.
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
    // The same call without the flag commits nothing, so row 1 remains invisible to the other
    // session.
    chamada.ExecSQL();
    EXPECT_EQ(Committed(), "");
}

TEST_F(TransactionTest, OutsideATransactionTheFlaggedStatementJustRuns)
{
    StoredProc rotina(&db, "tx_teste.encerra_dia");
    rotina.EndsWithCommit = true;
    // With no transaction open the flag has nothing to commit, and the call must not leave one
    // open either.
    rotina.ExecProc();
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(PQtransactionStatus(conn_), PQTRANS_IDLE);
}

// What a joined guard takes to put rows back runs exactly when the work it
// framed is undone: by its own rollback, an enclosing guard's, the owner's,
// or a failed commit of the owner; never once the work is committed.
TEST_F(TransactionTest, DevolucaoRunsOnlyWhenTheWorkIsUndone)
{
    Exec("DROP TABLE IF EXISTS t_tx_adiado");
    // A deferred constraint is checked at COMMIT, so duplicate rows go in without an error and the
    // owner's commit is what fails.
    Exec("CREATE TABLE t_tx_adiado (id integer UNIQUE DEFERRABLE INITIALLY DEFERRED)");
    using Passo = std::function<void(Transaction& dono, Transaction& meio, const std::function<void()>& interno)>;
    const auto tomaDentro = [](Transaction& guarda, int& vezes) { guarda.AoDesfazer([&vezes] { ++vezes; }); };
    // Each case gets the owner dono, the joined guard meio and a callable that inserts row 1 under
    // a third guard, registers the counting action and commits that guard. vezes is how often the
    // action must have run, and gravado is what remains committed.
    const struct {
        const char* nome;
        Passo passos;
        int vezes;
        const char* gravado;
    } casos[] = {
        {"committed by the owner",
         [](Transaction& dono, Transaction& meio, const auto& interno) { interno(); meio.Commit(); dono.Commit(); }, 0, "1"},
        {"owner rolls back",
         [](Transaction& dono, Transaction& meio, const auto& interno) { interno(); meio.Commit(); dono.Rollback(); }, 1, ""},
        {"enclosing guard rolls back",
         [](Transaction& dono, Transaction& meio, const auto& interno) { interno(); meio.Rollback(); dono.Commit(); }, 1, ""},
        {"a later guard rolls back",
         [this](Transaction& dono, Transaction& meio, const auto& interno) {
             interno();
             // This guard starts after the inner one has finished, so its rollback undoes row 2
             // only and the registered action must not run.
             Transaction depois(db);
             Insert(2);
             depois.Rollback();
             meio.Commit();
             dono.Commit();
         },
         0, "1"},
        {"owner's commit fails",
         [this](Transaction& dono, Transaction& meio, const auto& interno) {
             interno();
             Exec("INSERT INTO t_tx_adiado VALUES (1), (1)");
             meio.Commit();
             EXPECT_THROW(dono.Commit(), EDatabaseError);
         },
         1, ""},
        {"committed by a routine, then rolled back",
         [this](Transaction& dono, Transaction& meio, const auto& interno) {
             interno();
             // The commit makes row 1 permanent, so the two rollbacks after it find nothing of
             // that work to undo.
             db.CommitWork();
             meio.Rollback();
             dono.Rollback();
         },
         0, "1"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Exec("TRUNCATE t_tx, t_tx_adiado");
        // Declared outside the guards' block because the action holds a reference to it and may
        // still run while the guards are destroyed.
        int vezes = 0;
        {
            Transaction dono(db);
            Transaction meio(db);
            caso.passos(dono, meio, [&] {
                Transaction interno(db);
                Insert(1);
                tomaDentro(interno, vezes);
                interno.Commit();
            });
        }
        EXPECT_EQ(vezes, caso.vezes);
        EXPECT_EQ(Committed(), caso.gravado);
        EXPECT_FALSE(db.InTransaction());
    }
}

// Its own rollback puts its rows back at once; the owner goes on.
TEST_F(TransactionTest, DevolucaoRunsOnItsOwnRollback)
{
    int vezes = 0;
    Transaction dono(db);
    {
        Transaction interno(db);
        Insert(1);
        // The guard is not committed, so leaving the block rolls it back and runs the action
        // before the owner has ended.
        interno.AoDesfazer([&vezes] { ++vezes; });
    }
    EXPECT_EQ(vezes, 1);
    Insert(2);
    dono.Commit();
    // The owner's commit must not run the action a second time, so the count is still 1.
    EXPECT_EQ(vezes, 1);
    EXPECT_EQ(Committed(), "2");
}

}  // namespace
