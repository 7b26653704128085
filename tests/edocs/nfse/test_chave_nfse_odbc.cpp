// The key written through the ODBC data source (psqlODBC here), aimed at a
// stand-in of the manager's NFS-e table in the test's own database: only the
// rejected RPS changes, a refused write leaves every row as it was, and a
// source that cannot be reached is an error, not a silent success.
#include "platform/db/Database.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/nfse/GravadorChaveNFSeOdbc.h"
#include "src/edocs/nfse/U_eDocSetaChaveNFSe.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>

using korva::edoc::nfse::GravadorChaveNFSeOdbc;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Tests the ODBC writer mostly without the dialog: GravaChave returns the number of rows changed
// or throws std::runtime_error. The helpers build a connection string to the test database from
// the KORVA_PG* environment, the fixture rebuilds the two-row table and holds a writer on that
// string, and Linha reads a row back outside ODBC. One test puts the real dialog on top of the
// writer, and the last two check how the connection string is read from the settings.
std::string Ambiente(const char* Nome, const char* Padrao)
{
    const char* valor = std::getenv(Nome);
    // A variable that is set but empty counts as unset, so KORVA_PGPORT="" still gives 5432.
    return valor && *valor ? valor : Padrao;
}

QString ConexaoDoBancoDeTeste()
{
    // With none of the variables set, this gives an empty Servername, Port=5432 and
    // Username=postgres.
    return QString::fromStdString("Driver={PostgreSQL Unicode};Servername=" + Ambiente("KORVA_PGHOST", "")
                                  + ";Port=" + Ambiente("KORVA_PGPORT", "5432") + ";Database="
                                  + korva::test::DatabaseName() + ";Username=" + Ambiente("KORVA_PGUSER", "postgres"));
}

// The writer is built anew with the fixture for each test, so no test inherits another's ODBC
// connection or rows.
class ChaveNFSeOdbcTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        korva::test::ExecSql(R"SQL(
DROP TABLE IF EXISTS "TspdNFSe";
CREATE TABLE "TspdNFSe" (nrps text, situacao text, nprotocolo text, dtautorizacao date, nnota text,
                         codverificacao text);
INSERT INTO "TspdNFSe" VALUES ('12', 'REJEITADA', NULL, NULL, NULL, 'X'),
                              ('13', 'AUTORIZADA', 'P13', '2024-01-02', '13', 'V13');)SQL");
    }

    // A NULL verification code reads as '<nulo>' here, which tells it apart from an empty one.
    // NULLs in the other columns are skipped by concat_ws, so the untouched row 12 reads
    // "REJEITADA;X".
    static std::string Linha(const char* nrps)
    {
        return korva::test::QueryValue(std::string("SELECT concat_ws(';', situacao, nprotocolo, dtautorizacao, nnota, "
                                                   "coalesce(codverificacao, '<nulo>')) FROM \"TspdNFSe\" WHERE nrps = '")
                                       + nrps + "'");
    }

    GravadorChaveNFSeOdbc gravador_{ConexaoDoBancoDeTeste()};
};

TEST_F(ChaveNFSeOdbcTest, GravaSomenteNaRejeitada)
{
    // Day 20 cannot pass for a month, so a swap of day and month in the stored text would show.
    const QDate dia(2026, 12, 20);
    EXPECT_EQ(gravador_.GravaChave(QStringLiteral("ABCD-XYZ"), QStringLiteral("12"), dia), 1);
    // The trailing ";" with nothing after it proves that the code was set to an empty string, not
    // to NULL.
    EXPECT_EQ(Linha("12"), "ENVIADA;ABCD-XYZ_20/12/2026 00:00:00_1_2705101;2026-12-20;12;");

    const std::string antes = Linha("13");
    // An RPS that is not rejected gives 0 rows and no exception; a caller that needs to know must
    // look at the count.
    EXPECT_EQ(gravador_.GravaChave(QStringLiteral("EFGH-IJKL"), QStringLiteral("13"), dia), 0);
    EXPECT_EQ(Linha("13"), antes);
}

TEST_F(ChaveNFSeOdbcTest, GravacaoRecusadaNaoMudaNada)
{
    // The failure is planted through a separate connection, yet it has to hit the writer's own
    // ODBC session, so it must act in the database and not in this object.
    platform::db::Database banco(QStringLiteral("falha"));
    banco.SetConnInfo(QString::fromStdString(korva::test::ConnInfo()));
    banco.Open();
    korva::test::FalhaInjetada falha(banco, QStringLiteral("\"TspdNFSe\""));
    EXPECT_THROW(gravador_.GravaChave(QStringLiteral("ABCD-XYZ"), QStringLiteral("12"), QDate(2026, 12, 20)),
                 std::runtime_error);
    EXPECT_EQ(Linha("12"), "REJEITADA;X");
}

TEST_F(ChaveNFSeOdbcTest, FonteInalcancavelEErro)
{
    // The constructor stands outside the try: an unknown source is expected to raise in
    // GravaChave, not here.
    GravadorChaveNFSeOdbc semFonte(QStringLiteral("DSN=FonteQueNaoExiste"));
    try {
        semFonte.GravaChave(QStringLiteral("ABCD-XYZ"), QStringLiteral("12"), QDate(2026, 12, 20));
        // FAIL records the failure and returns from the test, so a missing exception cannot slip
        // through to the checks below.
        FAIL() << "a source that does not exist must raise";
    } catch (const std::runtime_error& e) {
        // Just the start of the message is compared, leaving room for further detail after it. It
        // is decoded as UTF-8 because of the accents.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
            QStringLiteral("Não foi possível conectar à fonte de dados EdocNFSe")))
            << e.what();
    }
    EXPECT_EQ(Linha("12"), "REJEITADA;X");
}

// The real dialog over the ODBC source: the clerk's key reaches the table.
TEST_F(ChaveNFSeOdbcTest, DialogoAplicaAChavePelaFonte)
{
    ScriptedDialogs dialogos;
    TF_eDocSetaChaveNFSe dialogo(gravador_);
    dialogo.edNFSe->setText(QStringLiteral("12"));
    // The key is given in lower case and accepted. Only the status is read back below, so this
    // test does not settle the letter case of the stored key.
    dialogo.edChave->setText(QStringLiteral("abcd-xyz"));
    dialogo.show();
    dialogo.B_OKClick();
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Ok, chave aplicada!")});
    EXPECT_EQ(korva::test::QueryValue("SELECT situacao FROM \"TspdNFSe\" WHERE nrps = '12'"), "ENVIADA");
}

TEST(ConexaoOdbcEdocNFSe, FonteDasPreferenciasOuAPadrao)
{
    QTemporaryDir pasta;
    // The settings are redirected to a temporary folder before any QSettings object exists, as
    // setPath has no effect on earlier ones. The first reading therefore finds no value and gives
    // the default source.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta.path());
    QSettings preferencias(QStringLiteral("Marvessa"), QStringLiteral("preferencias"));
    EXPECT_EQ(korva::edoc::nfse::ConexaoOdbcEdocNFSe(), QStringLiteral("DSN=EdocNFSe"));
    // The two spaces on either side must not reach the driver.
    preferencias.setValue(QStringLiteral("EdocNFSe/Conexao"), QStringLiteral("  DSN=Outra  "));
    preferencias.sync();
    EXPECT_EQ(korva::edoc::nfse::ConexaoOdbcEdocNFSe(), QStringLiteral("DSN=Outra"));
}

// The host's start script writes the demo's connection string by hand, quoted,
// because its semicolons and braces must reach the driver whole.
TEST(ConexaoOdbcEdocNFSe, LinhaEscritaPeloInicioDoHost)
{
    QTemporaryDir pasta;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta.path());
    // The folder and file name must match what QSettings derives from organisation and
    // application; otherwise the default source would come back.
    QDir().mkpath(pasta.path() + QStringLiteral("/Marvessa"));
    QFile arquivo(pasta.path() + QStringLiteral("/Marvessa/preferencias.conf"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("\n[EdocNFSe]\nConexao=\"Driver={PostgreSQL Unicode};Servername=/var/run;Port=5432;"
                  "Database=korva_demo;Username=postgres\"\n");
    // The file is closed first so that its content is on disk when the settings are read.
    arquivo.close();
    EXPECT_EQ(korva::edoc::nfse::ConexaoOdbcEdocNFSe(),
              QStringLiteral("Driver={PostgreSQL Unicode};Servername=/var/run;Port=5432;Database=korva_demo;"
                             "Username=postgres"));
}

}  // namespace
