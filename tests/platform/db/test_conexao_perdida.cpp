// A session the server ended: the data layer says so once in Portuguese,
// never touches the dead connection again, lets transactions and cached
// rows go without a second error, and works again on a new session.
#include "DbTestSupport.h"

#include "platform/core/ConexaoPerdida.h"
#include "platform/db/SessaoPerdida.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSQL.h"
#include "tests/support/SessaoEncerrada.h"

#include <functional>

using platform::EConexaoPerdida;
using platform::db::Query;
using platform::db::Transaction;

namespace {

class ConexaoPerdida : public dbtest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        Exec("DROP TABLE IF EXISTS t_perda");
        Exec("CREATE TABLE t_perda (id integer PRIMARY KEY, nome varchar(30))");
        Exec("INSERT INTO t_perda VALUES (1, 'um')");
    }
    void TearDown() override
    {
        db.SetHandle(nullptr);
        if (nova_)
            PQfinish(nova_);
        DbTest::TearDown();
    }
    // Runs the query expecting the lost connection; its detail.
    static QString EsperaPerda(const std::function<void()>& acao)
    {
        try {
            acao();
            ADD_FAILURE() << "no error";
        } catch (const EConexaoPerdida& perda) {
            EXPECT_EQ(perda.Message(), EConexaoPerdida::Mensagem());
            EXPECT_EQ(perda.SqlState(), "08006");
            return perda.Detalhe();
        } catch (const std::exception& outro) {
            ADD_FAILURE() << outro.what();
        }
        return {};
    }

    PGconn* nova_ = nullptr;
};

TEST_F(ConexaoPerdida, UmaMensagemEmPortuguesENadaMaisEnviado)
{
    Query q(&db);
    q.SQL().Add("SELECT nome FROM t_perda");
    korva::test::EncerraSessao(db);

    const QString detalhe = EsperaPerda([&] { q.Open(); });
    EXPECT_FALSE(detalhe.isEmpty());
    EXPECT_TRUE(platform::db::SessaoPerdida(db));
    EXPECT_TRUE(EConexaoPerdida::Mensagem().startsWith("A conexão com o banco de dados foi perdida."));

    // Later calls are refused here: no statement reaches the dead connection.
    const auto antes = PQstatus(conn_);
    EXPECT_TRUE(EsperaPerda([&] { q.Open(); }).isEmpty());
    EXPECT_TRUE(EsperaPerda([&] { Exec("SELECT 1"); }).isEmpty());
    EXPECT_EQ(PQstatus(conn_), antes);
}

TEST_F(ConexaoPerdida, TransacaoECacheTerminamSemSegundoErro)
{
    platform::db::UpdateSQL upd;
    upd.ModifySQL << "UPDATE t_perda SET nome = :nome WHERE id = :old_id";
    Query q(&db);
    q.SQL().Add("SELECT id, nome FROM t_perda");
    q.SetCachedUpdates(true);
    q.UpdateObject = &upd;
    q.Open();
    q.Edit();
    q.FieldByName("NOME")->SetAsString("novo");
    q.Post();
    {
        Transaction transacao(db);
        Exec("UPDATE t_perda SET nome = 'na transação' WHERE id = 1");
        korva::test::EncerraSessao(db);
        EsperaPerda([&] { q.ApplyUpdates(); });
        EXPECT_FALSE(transacao.Active());
        EXPECT_FALSE(db.InTransaction());
        EXPECT_NO_THROW(transacao.Rollback());
    }
    EXPECT_NO_THROW(db.Rollback());
    // The window drops its edits and closes without asking the server.
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_NO_THROW(q.CancelUpdates());
    EXPECT_EQ(q.FieldByName("NOME")->AsString(), "um");
    EXPECT_NO_THROW(q.Close());
}

TEST_F(ConexaoPerdida, NovaSessaoAdotadaVoltaATrabalhar)
{
    korva::test::EncerraSessao(db);
    EsperaPerda([&] { Exec("SELECT 1"); });
    const auto sessao = platform::db::NumeroDaSessao(db);

    nova_ = korva::test::Connect();
    db.SetHandle(nova_);
    EXPECT_FALSE(platform::db::SessaoPerdida(db));
    EXPECT_NE(platform::db::NumeroDaSessao(db), sessao);
    EXPECT_EQ(Value("SELECT nome FROM t_perda WHERE id = 1"), "um");
}

}  // namespace
