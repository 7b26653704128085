/*
 * Checks that GravaLogAuditoria stores its rows over a connection of its own, apart from the
 * caller's. The fixture lends an open libpq connection to banco_, turns auditing on in the
 * configuration table and sets the list-window flag; the tests then call the function and read the
 * log back with QueryValue. QueryValue works in another session and sees committed rows only,
 * which is how an audit row already stored is told from a caller's row still pending.
 */
#include "src/foundation/data/LogAuditoria.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "tests/foundation/ImprimeQString.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

using namespace korva;
using korva::test::ExecSql;
using korva::test::QueryValue;

namespace {

// The shared connection outside any transaction, as a window sees it between
// saves. Rows written here are committed, so each test clears them.
class LogAuditoria : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Auditing is on when ativa_log_auditoria is 0, not 1, so this row is the state in which
        // logging works.
        ExecSql("DELETE FROM korva.log_korva; DELETE FROM korva.config_korva; DELETE FROM korva.parameters;"
                "INSERT INTO korva.config_korva (id, ativa_log_auditoria) VALUES (1, 0)");
        conexao_ = korva::test::Connect();
        banco_.SetHandle(conexao_);
        // The flag lives outside the fixture, so TearDown has to clear it or it would carry over
        // into later tests.
        DefineJanelaListaCriada(true);
    }

    void TearDown() override
    {
        DefineJanelaListaCriada(false);
        // The fixture owns the connection. banco_ outlives TearDown, so it must let go of the
        // handle before PQfinish frees it.
        banco_.SetHandle(nullptr);
        PQfinish(conexao_);
        ExecSql("DELETE FROM korva.log_korva; DELETE FROM korva.config_korva; DELETE FROM korva.parameters");
    }

    // Joins the log into one string, rows parted by ';' in id order. A NULL in one of the four
    // columns makes that row's text NULL, and string_agg then leaves the row out.
    static std::string Linhas()
    {
        return QueryValue("SELECT string_agg(usuario || '|' || form || '|' || action || '|' || observacao, ';'"
                          " ORDER BY id_log_korva) FROM korva.log_korva");
    }

    platform::db::Database banco_{QStringLiteral("Data_Base")};
    PGconn* conexao_ = nullptr;
};

TEST_F(LogAuditoria, GravaUsuarioFormAcaoETexto)
{
    GravaLogAuditoria("Nota 123 excluída", "EXCLUSAO", "TF_Nota_Entrada_Novo");
    EXPECT_EQ(Linhas(), QueryValue("SELECT upper(session_user)") + "|TF_Nota_Entrada_Novo|EXCLUSAO|Nota 123 excluída");
    EXPECT_EQ(QueryValue("SELECT count(*) FROM korva.log_korva WHERE data IS NOT NULL"), "1");
}

TEST_F(LogAuditoria, SoComAuditoriaAtivaEJanelaDeLista)
{
    struct Caso {
        const char* configuracao;
        bool janelaLista;
        bool grava;
    };
    // Only the value 0 together with the list window writes a row; 1, 2, NULL and a missing
    // configuration row all turn auditing off.
    const Caso casos[] = {
        {"UPDATE korva.config_korva SET ativa_log_auditoria = 0", true, true},
        {"UPDATE korva.config_korva SET ativa_log_auditoria = 1", true, false},
        {"UPDATE korva.config_korva SET ativa_log_auditoria = 2", true, false},
        {"UPDATE korva.config_korva SET ativa_log_auditoria = NULL", true, false},
        {"DELETE FROM korva.config_korva", true, false},
        {"UPDATE korva.config_korva SET ativa_log_auditoria = 0", false, false},
    };
    for (const Caso& caso : casos) {
        // Starts each case from one row with value 0; otherwise the UPDATE that comes after the
        // DELETE case would find no row to change.
        ExecSql("DELETE FROM korva.log_korva; DELETE FROM korva.config_korva;"
                "INSERT INTO korva.config_korva (id, ativa_log_auditoria) VALUES (1, 0)");
        ExecSql(caso.configuracao);
        DefineJanelaListaCriada(caso.janelaLista);
        GravaLogAuditoria("texto", "ACAO", "TF_X");
        EXPECT_EQ(QueryValue("SELECT count(*) FROM korva.log_korva"), caso.grava ? "1" : "0")
            << caso.configuracao << " / janela de lista " << caso.janelaLista;
    }
}

TEST_F(LogAuditoria, UsuarioKorvaNaoEhAuditado)
{
    // CREATE ROLE has no IF NOT EXISTS and roles are shared by the whole cluster, so the block
    // swallows the error for a role that is already there or is being created by another session.
    ExecSql("DO $$ BEGIN CREATE ROLE korva NOLOGIN IN ROLE korva_user;"
            " EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END $$");
    // Unlike SET ROLE, this changes session_user, the name that the log records. The reset below
    // is needed for the last call, which must be audited again.
    banco_.Execute(QStringLiteral("SET SESSION AUTHORIZATION korva"));
    GravaLogAuditoria("texto", "ACAO", "TF_X");
    banco_.Execute(QStringLiteral("RESET SESSION AUTHORIZATION"));
    EXPECT_EQ(QueryValue("SELECT count(*) FROM korva.log_korva"), "0");
    GravaLogAuditoria("texto", "ACAO", "TF_X");
    EXPECT_EQ(QueryValue("SELECT count(*) FROM korva.log_korva"), "1");
}

TEST_F(LogAuditoria, NaoConfirmaNemDesfazOTrabalhoDoChamador)
{
    platform::db::Transaction transacao(banco_);
    banco_.Execute(QStringLiteral("INSERT INTO korva.parameters (name) VALUES ('pendente')"));
    GravaLogAuditoria("durante a transação", "ALTERACAO", "TF_X");
    // The audit row is already committed; the caller's row is still pending.
    EXPECT_EQ(QueryValue("SELECT count(*) FROM korva.log_korva"), "1");
    EXPECT_EQ(QueryValue("SELECT count(*) FROM korva.parameters"), "0");
    EXPECT_TRUE(banco_.InTransaction());
    // Discards the caller's row only; the audit row was committed in another session and stays.
    transacao.Rollback();
    EXPECT_EQ(QueryValue("SELECT count(*) FROM korva.log_korva"), "1");
    EXPECT_EQ(QueryValue("SELECT count(*) FROM korva.parameters"), "0");
}

TEST_F(LogAuditoria, FalhaDaAuditoriaNaoAtrapalhaOChamador)
{
    platform::db::Transaction transacao(banco_);
    banco_.Execute(QStringLiteral("INSERT INTO korva.parameters (name) VALUES ('pendente')"));
    // FORM holds 100 characters: the insert fails on the server.
    EXPECT_NO_THROW(GravaLogAuditoria("texto", "ACAO", QString(300, u'F')));
    EXPECT_EQ(QueryValue("SELECT count(*) FROM korva.log_korva"), "0");
    EXPECT_TRUE(banco_.InTransaction());
    // A failed statement on this connection would abort the transaction, and the commit would then
    // keep nothing. The surviving row shows that the failing insert ran elsewhere.
    transacao.Commit();
    EXPECT_EQ(QueryValue("SELECT count(*) FROM korva.parameters"), "1");
}

// A login with a password: the audit connection logs in as the same user.
TEST_F(LogAuditoria, SegundaConexaoComOMesmoLoginESenha)
{
    // The process id keeps the roles of parallel runs apart.
    const std::string papel = "t_auditoria_" + std::to_string(getpid());
    ExecSql("CREATE ROLE " + papel + " LOGIN PASSWORD 'segredo' IN ROLE korva_user");
    {
        PGconn* conexao = PQconnectdb(korva::test::ConnInfoFor(papel, "segredo").c_str());
        ASSERT_EQ(PQstatus(conexao), CONNECTION_OK) << PQerrorMessage(conexao);
        banco_.SetHandle(conexao);
        GravaLogAuditoria("com senha", "ACAO", "TF_X");
        // Back to the fixture's connection before the temporary one is closed, so banco_ is not
        // left with a freed handle.
        banco_.SetHandle(conexao_);
        PQfinish(conexao);
    }
    EXPECT_EQ(QueryValue("SELECT usuario FROM korva.log_korva"), "T_AUDITORIA_" + std::to_string(getpid()));
    // TearDown clears tables only, so the role has to be dropped here.
    ExecSql("DROP ROLE " + papel);
}

}  // namespace
