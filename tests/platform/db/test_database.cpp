/*
 * Runs the database connection and the parameterised query against a live PostgreSQL server.
 * Statements go through db, which works on the raw libpq handle conn_, while Seen reads through a
 * separate session, so a test can tell committed rows from pending ones. Around that pair the
 * tests check transactions and recovery after a failed statement, parameter parsing and binding,
 * state private to a session, and connections that are either adopted or opened from parameters.
 * The table t_db is rebuilt before each test, so none relies on rows left by another.
 */
#include "DbTestSupport.h"

#include "platform/core/Exceptions.h"
#include "platform/db/MensagensServidor.h"
#include "platform/db/Query.h"

using platform::EDatabaseError;
using platform::db::Database;
using platform::db::Query;

namespace {

class DatabaseTest : public dbtest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Dropped first, so that a table left by an earlier test cannot make the CREATE fail.
        Exec("DROP TABLE IF EXISTS t_db");
        Exec("CREATE TABLE t_db (id integer PRIMARY KEY, nome varchar(20))");
    }
    // Sees committed rows only, as it does not use db's session. The value comes back as text,
    // which is why counts are compared with strings such as "0".
    static QString Seen(const char* sql) { return QString::fromStdString(korva::test::QueryValue(sql)); }
};

TEST_F(DatabaseTest, FailedStatementInsideTransactionUndoesOnlyItself)
{
    db.StartTransaction();
    Exec("INSERT INTO t_db VALUES (1, 'a')");
    try {
        // In PostgreSQL an error normally spoils the whole transaction until rollback. Row 2 and
        // the commit below can succeed only if this statement is undone by itself.
        Exec("INSERT INTO t_db VALUES (1, 'again')");
        FAIL() << "duplicate key accepted";
    } catch (const EDatabaseError& e) {
        // 23505 is PostgreSQL's unique_violation. The message is matched by its start because the
        // server goes on to name the constraint.
        EXPECT_EQ(e.SqlState(), "23505");
        EXPECT_TRUE(e.Message().startsWith("duplicate key value")) << e.Message().toStdString();
    }
    Exec("INSERT INTO t_db VALUES (2, 'b')");
    EXPECT_TRUE(db.InTransaction());
    EXPECT_EQ(Seen("SELECT count(*) FROM t_db"), "0");  // nothing visible outside yet
    db.Commit();
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(Seen("SELECT string_agg(nome, ',' ORDER BY id) FROM t_db"), "a,b");
}

TEST_F(DatabaseTest, OutsideTransactionEachStatementCommits)
{
    Exec("INSERT INTO t_db VALUES (1, 'a')");
    EXPECT_EQ(Seen("SELECT count(*) FROM t_db"), "1");
    EXPECT_THROW(Exec("INSERT INTO t_db VALUES (1, 'a')"), EDatabaseError);
    Exec("INSERT INTO t_db VALUES (2, 'b')");
    EXPECT_EQ(Seen("SELECT count(*) FROM t_db"), "2");
    // Idle means no transaction block is open: the failed insert must not leave one behind, or row
    // 2 would stay uncommitted.
    EXPECT_EQ(PQtransactionStatus(conn_), PQTRANS_IDLE);
}

TEST_F(DatabaseTest, RollbackUndoesTheTransaction)
{
    db.StartTransaction();
    Exec("INSERT INTO t_db VALUES (1, 'a')");
    db.Rollback();
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(Seen("SELECT count(*) FROM t_db"), "0");
}

TEST_F(DatabaseTest, TransactionLeftOpenByTheHostSurvivesAFailedStatement)
{
    // Opened with plain libpq, so db is never told about it: InTransaction stays false, yet a
    // failed statement must still be contained.
    PQclear(PQexec(conn_, "BEGIN"));
    PQclear(PQexec(conn_, "INSERT INTO t_db VALUES (1, 'host')"));
    Query q(&db);
    q.SQL().Add("SELECT nome FROM t_db WHERE id = 1 / :zero");
    q.ParamByName("zero")->SetAsInteger(0);
    EXPECT_THROW(q.Open(), EDatabaseError);
    // Without that containment the status would be PQTRANS_INERROR, and the COMMIT below would end
    // as a rollback, losing the 'host' row.
    EXPECT_EQ(PQtransactionStatus(conn_), PQTRANS_INTRANS);
    EXPECT_FALSE(db.InTransaction());  // the host's transaction is not ours
    PQclear(PQexec(conn_, "COMMIT"));
    EXPECT_EQ(Seen("SELECT nome FROM t_db"), "host");
}

TEST_F(DatabaseTest, StartTransactionRaisesWhenOneIsActive)
{
    db.StartTransaction();
    EXPECT_THROW(db.StartTransaction(), EDatabaseError);
    // The refused second start leaves the first transaction open, so it still has to be ended.
    EXPECT_TRUE(db.InTransaction());
    db.Rollback();
}

TEST_F(DatabaseTest, FailedCommitEndsTheTransaction)
{
    // A deferred foreign key is checked at commit. The insert of 99, which has no parent row in
    // t_db, is therefore accepted, and it is Commit that fails.
    Exec("CREATE TABLE IF NOT EXISTS t_db_ref (id integer REFERENCES t_db DEFERRABLE INITIALLY DEFERRED)");
    db.StartTransaction();
    Exec("INSERT INTO t_db_ref VALUES (99)");
    EXPECT_THROW(db.Commit(), EDatabaseError);
    // The server has already rolled back by now. If the flag stayed true, the next insert would be
    // taken as part of a transaction that no longer exists.
    EXPECT_FALSE(db.InTransaction());
    Exec("INSERT INTO t_db VALUES (1, 'after')");
    EXPECT_EQ(Seen("SELECT count(*) FROM t_db"), "1");
    // Must go before the next SetUp, whose DROP TABLE has no CASCADE and fails while a foreign key
    // refers to t_db.
    Exec("DROP TABLE t_db_ref");
}

TEST_F(DatabaseTest, CommitWorkCommitsSoFarAndTheTransactionGoesOn)
{
    db.StartTransaction();
    Exec("INSERT INTO t_db VALUES (1, 'kept')");
    // Row 1 becomes permanent here and a transaction is still open afterwards, so the later
    // Rollback takes back row 2 alone.
    db.CommitWork();
    EXPECT_TRUE(db.InTransaction());
    EXPECT_EQ(Seen("SELECT count(*) FROM t_db"), "1");
    Exec("INSERT INTO t_db VALUES (2, 'dropped')");
    db.Rollback();
    EXPECT_EQ(Seen("SELECT string_agg(nome, ',') FROM t_db"), "kept");
}

TEST_F(DatabaseTest, ErrorCarriesTheServersPrimaryMessageAndState)
{
    try {
        Exec("SELECT 1 / 0");
        FAIL();
    } catch (const EDatabaseError& e) {
        // The primary text alone, without the "ERROR:" prefix that libpq puts in its full message.
        EXPECT_EQ(e.Message(), "division by zero");
        EXPECT_EQ(e.SqlState(), "22012");
    }
}

TEST_F(DatabaseTest, EmptyStringIsStoredAsNull)
{
    Query q(&db);
    q.SQL().Add("INSERT INTO t_db (id, nome) VALUES (:id, :nome)");
    q.ParamByName("id")->SetAsInteger(1);
    // PostgreSQL itself keeps '' and NULL apart, so code that stores an empty text here must
    // expect to read NULL back.
    q.ParamByName("nome")->SetAsString("");
    q.ExecSQL();
    EXPECT_EQ(Seen("SELECT count(*) FROM t_db WHERE nome IS NULL"), "1");
}

TEST_F(DatabaseTest, ParameterUsedTwiceBindsOneValue)
{
    Query q(&db);
    // Names match without regard to case, so :a and :A are one parameter, and the :: of the cast
    // does not start another. Binding 41 gives x = 42 and y = "41".
    q.SQL().Add("SELECT :a::int + 1 AS x, :A AS y");
    EXPECT_EQ(q.Params().Count(), 1);
    q.ParamByName("a")->SetAsInteger(41);
    q.Open();
    EXPECT_EQ(q.FieldByName("x")->AsInteger(), 42);
    EXPECT_EQ(q.FieldByName("y")->AsString(), "41");
}

TEST_F(DatabaseTest, CastsLiteralsAndCommentsAreLeftAlone)
{
    Query q(&db);
    // Only :p is a parameter. The quoted ':x', the ::text cast and the text after -- must be
    // skipped, or Count would exceed 1.
    q.SQL().Add("SELECT ':x' AS lit, 5::text AS c, :p AS p -- :comment");
    ASSERT_EQ(q.Params().Count(), 1);
    q.ParamByName("P")->SetAsString("v");
    q.Open();
    EXPECT_EQ(q.FieldByName("LIT")->AsString(), ":x");
    EXPECT_EQ(q.FieldByName("C")->AsString(), "5");
    EXPECT_EQ(q.FieldByName("P")->AsString(), "v");
}

TEST_F(DatabaseTest, ParameterWhoseTypeTheServerCannotInferStillBinds)
{
    Query q(&db);
    // IS NULL gives the server nothing to infer a type from, and an untyped parameter would be
    // refused. Left unset it counts as null, so the one row matches; bound to "x" it matches none.
    q.SQL().Add("SELECT count(*) AS n FROM t_db WHERE :p IS NULL");
    Exec("INSERT INTO t_db VALUES (1, 'a')");
    q.Open();
    EXPECT_EQ(q.FieldByName("N")->AsInteger(), 1);
    q.Close();
    q.ParamByName("p")->SetAsString("x");
    q.Open();
    EXPECT_EQ(q.FieldByName("N")->AsInteger(), 0);
}

TEST_F(DatabaseTest, SessionScratchRowsArePrivateToTheConnection)
{
    PGconn* other = korva::test::Connect();
    Database db2(QStringLiteral("Other"));
    db2.SetHandle(other);
    Exec("INSERT INTO korva.clausula_in (chave, numero) VALUES (1, 10)");
    // Both sessions use the same chave on purpose: only the separation by session keeps 10 apart
    // from 20 and 21.
    db2.Execute("INSERT INTO korva.clausula_in (chave, numero) VALUES (1, 20), (1, 21)");
    EXPECT_EQ(Value("SELECT string_agg(numero::text, ',') FROM korva.clausula_in"), "10");
    auto r = db2.Execute("SELECT string_agg(numero::text, ',' ORDER BY numero) FROM korva.clausula_in");
    EXPECT_STREQ(PQgetvalue(r.get(), 0, 0), "20,21");
    db2.Execute("DELETE FROM korva.clausula_in");
    EXPECT_EQ(Value("SELECT count(*) FROM korva.clausula_in"), "1");
    // Detached before PQfinish, since an adopted handle stays the caller's to close and db2 must
    // not keep a pointer to a freed connection.
    db2.SetHandle(nullptr);
    PQfinish(other);
}

TEST_F(DatabaseTest, ServerClockIsPinnedForOneSessionOnly)
{
    // The last argument, false, makes the setting last for the session; with true it would end
    // with this statement's own transaction.
    Exec("SELECT set_config('korva.agora', '2026-01-31 10:00:00', false)");
    Query q(&db);
    q.SQL().Add("SELECT korva.agora() AS agora");
    q.Open();
    EXPECT_EQ(q.FieldByName("AGORA")->AsDateTime(), QDateTime(QDate(2026, 1, 31), QTime(10, 0)));
    EXPECT_NE(Seen("SELECT korva.agora()::text"), "2026-01-31 10:00:00");
}

TEST_F(DatabaseTest, AdoptedConnectionIsNeitherSetUpNorClosed)
{
    Database adopted(QStringLiteral("Adopted"));
    bool afterConnect = false;
    // Set before SetHandle, so that a call made during adoption would be noticed.
    adopted.AfterConnect = [&](Database&) { afterConnect = true; };
    adopted.SetHandle(conn_);
    EXPECT_TRUE(adopted.Connected());
    EXPECT_FALSE(afterConnect);
    adopted.SetHandle(nullptr);
    EXPECT_FALSE(adopted.Connected());
    EXPECT_EQ(PQstatus(conn_), CONNECTION_OK);
    Exec("SELECT 1");  // the host's session still works
}

TEST_F(DatabaseTest, OwnConnectionFromParamsRunsAfterConnect)
{
    Database own(QStringLiteral("Own"));
    // Each entry is NAME=value. The server value is a connection string with = signs of its own,
    // so only the first = ends the name. Of two entries with the same name the first wins: 7, not
    // 8.
    own.Params() << "LANGUAGE=1" << ("SERVER NAME=" + QString::fromStdString(korva::test::ConnInfo()))
                 << "DEFAULT COMPANY=7" << "DEFAULT COMPANY=8";
    EXPECT_EQ(own.ParamValue("default company"), "7");
    QString seenUser;
    // The callback already runs a statement, so the session must be usable before it is called.
    own.AfterConnect = [&](Database& d) {
        auto r = d.Execute("SELECT korva.usuario()");
        seenUser = QString::fromUtf8(PQgetvalue(r.get(), 0, 0));
    };
    own.Open();
    EXPECT_TRUE(own.Connected());
    EXPECT_EQ(seenUser, "POSTGRES");
    PGconn* handle = own.Handle();
    EXPECT_EQ(PQstatus(handle), CONNECTION_OK);
    own.Close();
    EXPECT_FALSE(own.Connected());
}

TEST_F(DatabaseTest, OwnConnectStartsTheSessionWithTheScratchCleanUp)
{
    // Swap the clean-up for one that leaves a trace, then put the original back.
    const QString original = Value("SELECT pg_get_functiondef('korva.limpa_sessao'::regproc)");
    Exec("CREATE TABLE IF NOT EXISTS t_db_calls (pid integer)");
    Exec("CREATE OR REPLACE PROCEDURE korva.limpa_sessao() LANGUAGE sql AS "
         "$$ INSERT INTO t_db_calls VALUES (pg_backend_pid()) $$");
    Database own(QStringLiteral("Own"));
    own.SetConnInfo(QString::fromStdString(korva::test::ConnInfo()));
    own.Open();
    auto pid = own.Execute("SELECT pg_backend_pid()");
    const QString backend = QString::fromUtf8(PQgetvalue(pid.get(), 0, 0));
    own.Close();
    // Restored before t_db_calls is dropped, because the replacement writes to that table.
    Exec(original);
    // A single pid, equal to that of own's session, shows that the clean-up ran once and on the
    // new connection; two runs would give "pid,pid".
    EXPECT_EQ(Value("SELECT string_agg(pid::text, ',') FROM t_db_calls"), backend);
    Exec("DROP TABLE t_db_calls");
}

// A connection refused is told in Portuguese by its cause; what the client
// library said (English) is kept only as the technical detail.
TEST_F(DatabaseTest, ConnectFailureRaisesDatabaseErrorInPortuguese)
{
    const QString servidor = QString::fromStdString(korva::test::ConnInfo());
    // The three causes share state 08001 and differ in the message. In the database case a dbname
    // is appended to the string, and libpq takes the last value of a repeated keyword.
    const struct {
        const char* nome;
        QStringList parametros;
        QString mensagem;
    } casos[] = {
        {"wrong login", {"SERVER NAME=" + servidor, "USER NAME=nobody_here", "PASSWORD=wrong"},
         QStringLiteral("Não foi possível conectar ao banco de dados: usuário ou senha inválidos.")},
        {"no such database", {"SERVER NAME=" + servidor + " dbname=korva_banco_que_nao_existe"},
         QStringLiteral("Não foi possível conectar: o banco de dados informado não existe.")},
        {"no server", {QStringLiteral("SERVER NAME=host=/caminho/que/nao/existe port=1")},
         QStringLiteral("Não foi possível conectar ao banco de dados: o servidor não respondeu. Verifique a rede e o "
                        "endereço do servidor.")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Database own(QStringLiteral("Own"));
        own.Params() << caso.parametros;
        try {
            own.Open();
            ADD_FAILURE() << "connected";
        } catch (const platform::db::EConexaoRecusada& recusa) {
            EXPECT_EQ(recusa.Message(), caso.mensagem);
            EXPECT_EQ(recusa.SqlState(), "08001");
            EXPECT_FALSE(recusa.Detalhe().isEmpty());
        }
        EXPECT_FALSE(own.Connected());
    }
}

TEST_F(DatabaseTest, FindsDatabaseByNameIgnoringCase)
{
    EXPECT_EQ(Database::Find("data_base"), &db);
    // An unknown name gives a null pointer, not an exception, so callers have to test the result.
    EXPECT_EQ(Database::Find("nothing"), nullptr);
}

TEST_F(DatabaseTest, CloseDataSetsClosesEveryRegisteredDataSet)
{
    Query q1(&db), q2(&db);
    q1.SQL().Add("SELECT 1 AS a");
    q2.SQL().Add("SELECT 2 AS b");
    q1.Open();
    q2.Open();
    // Closes the queries without closing the connection they run on.
    db.CloseDataSets();
    EXPECT_FALSE(q1.Active());
    EXPECT_FALSE(q2.Active());
    EXPECT_TRUE(db.Connected());
}

}  // namespace
