// A save of a shared row checks that it is still the row the window read: a
// row another session changed since is refused, named, and nothing is
// written. The other clerk is a session of its own (its name and user set on
// the test's connection), so the whole test rolls back.
#include "src/records/invoice/RegistroNotaEntrada.h"
#include "src/records/tabela/TabelaRegistro.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "tests/records/RegistroFixture.h"

using namespace korva::registros;

namespace {

const QString kAlterado = QStringLiteral("O registro foi alterado por outro usuário. Feche e abra novamente.");

class VersaoRegistroTest : public RegistroFixture {
protected:
    void SetUp() override
    {
        RegistroFixture::SetUp();
        Sql(QStringLiteral(R"SQL(
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, situacao,
    observacoes, quantidade_volumes, placa_veiculo, valor_total) VALUES (700, 98, 700, '1', 'A', 'original', 1, 'AAA1111', 100);
CREATE ROLE teste_versao_joana;
GRANT korva_user TO teste_versao_joana
)SQL"));
        PreparaAtualizacaoNotaEntrada(atualizacao_);
        notas_.UpdateObject = &atualizacao_;
        notas_.SetCachedUpdates(true);
        Sessao(QStringLiteral("A"));
    }

    // Which clerk the next statements come from: the session's name (and,
    // for the other clerk, the user).
    void Sessao(const QString& nome)
    {
        Executa(QStringLiteral("SELECT set_config('korva.id_sessao', '%1', false)").arg(nome));
    }

    // The other clerk's statement, committed as far as this session can tell.
    void OutroUsuario(const QString& sql)
    {
        Sessao(QStringLiteral("B"));
        Executa(QStringLiteral("SET SESSION AUTHORIZATION teste_versao_joana"));
        Executa(sql);
        Executa(QStringLiteral("RESET SESSION AUTHORIZATION"));
        Sessao(QStringLiteral("A"));
    }

    void Abre()
    {
        notas_.Close();
        notas_.SQL().SetText(QStringLiteral("SELECT N.*, CAST(0 AS numeric(1)) IMPRIME_NOTA FROM korva_mat.nota_entrada N "
                                            "WHERE N.sequencial_nota_entrada = 700"));
        notas_.Open();
    }

    void Altera(const char* campo, const QString& valor)
    {
        notas_.Edit();
        notas_.FieldByName(QLatin1String(campo))->SetAsString(valor);
        notas_.Post();
    }

    // The window's save: the apply in a transaction, the cache settled after.
    void Grava()
    {
        platform::db::Transaction transacao(banco_);
        notas_.ApplyUpdates();
        transacao.Commit();
        notas_.CommitUpdates();
    }

    QString Recusa()
    {
        try {
            Grava();
        } catch (const platform::Exception& e) {
            return e.Message();
        }
        return {};
    }

    QString Gravada(const char* colunas)
    {
        return Valor(QStringLiteral("SELECT concat_ws('|', %1) FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 700")
                         .arg(QLatin1String(colunas)));
    }

    platform::db::Query notas_{&banco_};
    platform::db::UpdateSQL atualizacao_;
};

// Clerk B saves observation and volumes, then A saves the plate from its
// stale read: refused with B named, B's values stay, nothing of A's written,
// and A's edit is still in the window to keep.
TEST_F(VersaoRegistroTest, StaleHeaderIsRefusedNamingWhoChangedIt)
{
    Abre();
    OutroUsuario(QStringLiteral("UPDATE korva_mat.nota_entrada SET observacoes = 'de B', quantidade_volumes = 9 "
                                "WHERE sequencial_nota_entrada = 700"));
    Altera("PLACA_VEICULO", QStringLiteral("BBB2222"));
    EXPECT_EQ(Recusa(), kAlterado + QStringLiteral(" Alterado por: TESTE_VERSAO_JOANA."));
    EXPECT_EQ(Gravada("observacoes, quantidade_volumes, placa_veiculo"), "de B|9.000|AAA1111");
    EXPECT_TRUE(notas_.UpdatesPending());
    EXPECT_EQ(notas_.FieldByName("PLACA_VEICULO")->AsString(), "BBB2222");
}

// A stale save never reopens a closed invoice nor clears who wrote its
// divergences off; the same for an invoice reopened meanwhile.
TEST_F(VersaoRegistroTest, StaleSaveNeverReopensOrClosesTheInvoice)
{
    const struct {
        const char* nome;
        const char* inicial;
        const char* outro;
        const char* esperado;
    } casos[] = {
        {"closed by B", "situacao = 'A', usuario_baixa_divergencia = NULL",
         "situacao = 'F', usuario_baixa_divergencia = 'JOANA'", "F|JOANA"},
        {"reopened by B", "situacao = 'F', usuario_baixa_divergencia = 'MARIA'",
         "situacao = 'A', usuario_baixa_divergencia = NULL", "A"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET %1").arg(QLatin1String(caso.inicial)));
        Abre();
        OutroUsuario(QStringLiteral("UPDATE korva_mat.nota_entrada SET %1 WHERE sequencial_nota_entrada = 700")
                         .arg(QLatin1String(caso.outro)));
        Altera("PLACA_VEICULO", QStringLiteral("CCC3333"));
        EXPECT_TRUE(Recusa().startsWith(kAlterado));
        EXPECT_EQ(Gravada("situacao, usuario_baixa_divergencia"), QLatin1String(caso.esperado));
        EXPECT_EQ(Gravada("placa_veiculo"), "AAA1111");
        notas_.CancelUpdates();
    }
}

// The window's own saves follow one another without a new read; another
// clerk's change between them still stops the next one, even when this
// session changed the row again after it.
TEST_F(VersaoRegistroTest, OwnLaterSavesPassButNotOverAnotherClerksChange)
{
    Abre();
    Altera("PLACA_VEICULO", QStringLiteral("DDD4444"));
    Grava();
    Altera("OBSERVACOES", QStringLiteral("segunda"));
    Grava();
    EXPECT_EQ(Gravada("placa_veiculo, observacoes"), "DDD4444|segunda");

    OutroUsuario(QStringLiteral("UPDATE korva_mat.nota_entrada SET quantidade_volumes = 5 WHERE sequencial_nota_entrada = 700"));
    Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET valor_total = 200 WHERE sequencial_nota_entrada = 700"));
    Altera("OBSERVACOES", QStringLiteral("terceira"));
    EXPECT_TRUE(Recusa().startsWith(kAlterado));
    EXPECT_EQ(Gravada("observacoes, quantidade_volumes"), "segunda|5.000");

    // Read again, the save goes through.
    notas_.CancelUpdates();
    Abre();
    Altera("OBSERVACOES", QStringLiteral("terceira"));
    Grava();
    EXPECT_EQ(Gravada("observacoes, quantidade_volumes"), "terceira|5.000");
}

// An update that changes nothing is no change: it leaves the version alone.
TEST_F(VersaoRegistroTest, UpdateThatChangesNothingKeepsTheVersion)
{
    Abre();
    OutroUsuario(QStringLiteral("UPDATE korva_mat.nota_entrada SET observacoes = observacoes WHERE sequencial_nota_entrada = 700"));
    Altera("PLACA_VEICULO", QStringLiteral("EEE5555"));
    Grava();
    EXPECT_EQ(Gravada("placa_veiculo, versao_registro, usuario_versao"), "EEE5555|1|POSTGRES");
}

// The machinery: every update of a versioned table carries the check, the
// insert and the read-back leave the version to the server.
TEST(EsquemaVersionado, UpdateCarriesTheCheckInsertDoesNotWriteTheVersion)
{
    EsquemaTabela esquema(QStringLiteral("korva_x.t"), QStringLiteral("ID"), Nomes({"A"}));
    EXPECT_FALSE(esquema.Versionada());
    EXPECT_FALSE(esquema.TextoAlteracao(Nomes({"A"})).contains(QLatin1String("confere_versao")));
    esquema.ComVersao();
    EXPECT_TRUE(esquema.Versionada());
    EXPECT_TRUE(esquema.TextoAlteracao(Nomes({"A"})).contains(
        QLatin1String("AND korva.confere_versao(VERSAO_REGISTRO, sessao_versao, base_versao_sessao, usuario_versao, "
                      "CAST(:OLD_VERSAO_REGISTRO AS bigint))")));
    EXPECT_FALSE(esquema.TextoInsercao().contains(QLatin1String("VERSAO_REGISTRO")));
    EXPECT_THROW(esquema.TextoAlteracao(Nomes({"VERSAO_REGISTRO"})), platform::Exception);
}

}  // namespace
