// The demo manifests, loaded as on a new installation, build their text.
#include "src/edocs/GeradorTX2MDFe.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "tests/support/TestDatabase.h"
#include "tests/edocs/TabelasEsquema.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

// Empties the database, loads the demo scripts into it once for the suite, and checks the rows in
// three ways: the status texts of a view, the groups written for one full manifest, and the
// mandatory fields of each typed manifest that has a key. The suite's setup loads through a
// connection of its own. Each test then opens another, which it hands to the global Data_Base()
// after LibInit, and the generators read through that.
class DemoMDFe : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The backslash makes the underscore literal, so only tables whose names start with "db_"
        // are left out. CASCADE also empties the tables that refer to a truncated one, so the loop
        // can take them in any order.
        korva::test::ExecSql(R"SQL(DO $$
DECLARE t record;
BEGIN
    FOR t IN SELECT schemaname, tablename FROM pg_tables
              WHERE schemaname LIKE 'korva%' AND tablename NOT LIKE 'db\_%' LOOP
        EXECUTE format('TRUNCATE %I.%I CASCADE', t.schemaname, t.tablename);
    END LOOP;
END
$$)SQL");
        PGconn* conexao = korva::test::Connect();
        // The last argument, false, keeps the setting for the whole session and not just the
        // transaction. It belongs to this connection alone, which is why SetUp sets it again on
        // its own.
        PQclear(PQexec(conexao, "SELECT set_config('korva.agora', '2026-03-10 10:00:00', false)"));
        const QDir demo(QStringLiteral(KORVA_FIXTURES_DIR "/../../db/demo"));
        // Sorted by name, so a script may rely on rows loaded by those before it.
        for (const QString& nome : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            QFile arquivo(demo.filePath(nome));
            ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
            // The whole script goes in one call and only the last statement's result comes back.
            // PGRES_COMMAND_OK therefore also requires a script to end in a command without rows:
            // a closing SELECT would fail here.
            PGresult* resultado = PQexec(conexao, arquivo.readAll().constData());
            EXPECT_EQ(PQresultStatus(resultado), PGRES_COMMAND_OK) << nome.toStdString() << PQerrorMessage(conexao);
            PQclear(resultado);
        }
        PQfinish(conexao);
    }

    void SetUp() override
    {
        conexao_ = korva::test::Connect();
        frame::LibInit();
        Data_Base().SetHandle(conexao_);
        Data_Base().Execute(QStringLiteral("SELECT set_config('korva.agora', '2026-03-10 10:00:00', false)"));
    }
    void TearDown() override
    {
        frame::LibExit();
        PQfinish(conexao_);
    }

    PGconn* conexao_ = nullptr;
};

TEST_F(DemoMDFe, ManifestosEmCadaSituacao)
{
    // Entries come in id order, 11851 first and 11856 last. A null in any of the four columns
    // makes its entry null, which string_agg skips, so a missing description shows up as a shorter
    // list.
    EXPECT_EQ(korva::test::QueryValue("SELECT string_agg(situacao_mdfe || ':' || situacao_fechamento || ':' || "
                                      "descricao_situacao || ':' || descricao_forma_emissao, ', ' ORDER BY id_mdfe) "
                                      "FROM korva_fis.v_mdfe WHERE id_mdfe BETWEEN 11851 AND 11856"),
              "D:F:Digitado:Normal, P:F:Em Processamento:Normal, A:F:Autorizado:Normal, E:F:Encerrado:Normal, "
              "C:F:Cancelado:Contingência, D:A:Digitado:Normal");
}

TEST_F(DemoMDFe, ManifestoCompletoEscreveTodosOsGrupos)
{
    korva::edoc::GeradorTX2MDFe gerador(Data_Base(), {});
    korva::edoc::TMDFe m;
    m.id_mdfe = 11851;
    gerador.gerarTX2MDFe(m, 1);
    EXPECT_EQ(m.chave_acesso.size(), 44);
    // The list is searched for whole lines, case included: "incluirinfCT" is not satisfied by
    // "incluirinfCTe", so each group has to be there itself.
    for (const char* linha : {"incluirinfCTe", "incluirinfCT", "incluirinfNFe", "incluirinfNF", "incluirlacres",
                              "incluirveicReboque", "incluirdisp", "INCLUIRINFCIOT", "incluirseg", "INCLUIRNAVER",
                              "incluirinfPag", "incluirComp", "incluirinfPrazo", "PIX_215=financeiro@pantanal.com.br",
                              "codBanco_191=001", "cMun_35=5103403"})
        EXPECT_TRUE(m.MDFe.contains(QLatin1String(linha))) << linha;
    EXPECT_FALSE(m.MDFe.contains(QStringLiteral("INCLUIRINFCONTRATANTE")));
    EXPECT_EQ(m.MDFe.count(QStringLiteral("incluirinfMunDescarga")), 2);
}

// The demo's typed manifests (those with a key) miss nothing the published MDF-e 3.00 layout
// (and its road modal) makes mandatory.
TEST_F(DemoMDFe, ManifestosSegundoOEsquema)
{
    using namespace teste_edoc::esquema;
    const QString motivo = MotivoParaPular(PastaPadroes(), ArquivosMDFe());
    if (!motivo.isEmpty())
        GTEST_SKIP() << motivo.toStdString();
    Esquema esquema;
    QString erro;
    ASSERT_TRUE(esquema.Carrega(PastaPadroes(), ArquivosMDFe(), &erro)) << erro.toStdString();
    korva::edoc::GeradorTX2MDFe gerador(Data_Base(), {});
    // With no matching manifest the aggregate is null. The assertion on ids below keeps the loop
    // from passing without having checked anything.
    const QString ids = QString::fromStdString(korva::test::QueryValue(
        "SELECT string_agg(id_mdfe::text, ',' ORDER BY id_mdfe) FROM korva_fis.mdfe WHERE situacao_mdfe = 'D' "
        "AND chave_acesso IS NOT NULL"));
    ASSERT_FALSE(ids.isEmpty());
    for (const QString& id : ids.split(QLatin1Char(','))) {
        SCOPED_TRACE(id.toStdString());
        korva::edoc::TMDFe m;
        m.id_mdfe = id.toInt();
        gerador.gerarTX2MDFe(m, 1);
        const QStringList faltas = Confere(esquema, TabelaMDFe(), LeTX2(m.MDFe));
        // On failure the missing fields are printed first, then the manifest's full text.
        EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString() << "\n"
                                      << m.MDFe.join(QLatin1Char('\n')).toStdString();
    }
}

}  // namespace
