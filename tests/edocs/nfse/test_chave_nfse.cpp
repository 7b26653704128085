// The key dialog over a stand-in of the manager's NFS-e table, reached through
// ODBC (psqlODBC) as the manager's own: the typed key written only to the
// rejected RPS, a short key refused, a failed write or an unreachable source
// leaving the dialog open and the row unchanged.
#include "platform/db/Database.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/nfse/ConexaoEdocNFSe.h"
#include "src/edocs/nfse/GravadorChaveNFSe.h"
#include "src/edocs/nfse/U_eDocSetaChaveNFSe.h"
#include "tests/edocs/nfse/OdbcDeTeste.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

using korva::edoc::nfse::GravadorChaveNFSeOdbc;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Runs the key dialog against a table rebuilt before each fixture test: RPS 12 is REJEITADA, RPS
// 13 is AUTORIZADA. ConfirmaChave fills a dialog and presses OK, the dialog writes through
// gravador_ over ODBC, and Linha reads the row back by another route, so the expectations look at
// what reached the table. banco_ is a further connection, used to plant a database failure. The
// plain TEST cases at the end need no table: they check which connection strings are accepted and
// how the string is read from the settings.
class ChaveNFSeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Row 12 starts with empty protocol, date and number and with 'X' as verification code, so
        // a write shows up in every column the tests read. Row 13 is filled in and must survive
        // untouched.
        korva::test::ExecSql(R"SQL(
DROP TABLE IF EXISTS "TspdNFSe";
CREATE TABLE "TspdNFSe" (nrps text, situacao text, nprotocolo text, dtautorizacao date, nnota text,
                         codverificacao text);
INSERT INTO "TspdNFSe" VALUES ('12', 'REJEITADA', NULL, NULL, NULL, 'X'),
                              ('13', 'AUTORIZADA', 'P13', '2024-01-02', '13', 'V13');)SQL");
        banco_.SetConnInfo(QString::fromStdString(korva::test::ConnInfo()));
        banco_.Open();
    }

    // concat_ws skips NULL arguments, so the untouched row 12 reads "REJEITADA;X" with no gaps.
    // The coalesce keeps the last field in place: a cleared code leaves a trailing ";".
    static std::string Linha(const char* nrps)
    {
        return korva::test::QueryValue(std::string("SELECT concat_ws(';', situacao, nprotocolo, dtautorizacao, nnota, "
                                                   "coalesce(codverificacao, '')) FROM \"TspdNFSe\" WHERE nrps = '")
                                       + nrps + "'");
    }

    // Types the key for NFS-e Numero and presses OK on a shown dialog.
    bool ConfirmaChave(const QString& Chave, const QString& Numero)
    {
        TF_eDocSetaChaveNFSe dialogo(gravador_);
        dialogo.edNFSe->setText(Numero);
        dialogo.edChave->setText(Chave);
        // The dialog has to be shown before OK is pressed, because the result is its visibility:
        // true means it stayed open (refused or failed), false means it closed. Without show() the
        // result would be false whatever happened.
        dialogo.show();
        dialogo.B_OKClick();
        return dialogo.isVisible();
    }

    platform::db::Database banco_{QStringLiteral("EdocNFSe")};
    GravadorChaveNFSeOdbc gravador_{teste_edoc::ConexaoOdbcDoBancoDeTeste()};
};

TEST_F(ChaveNFSeTest, ChaveAplicadaSomenteNaRejeitada)
{
    ScriptedDialogs dialogos;
    // Eight characters are enough for a key; the next test shows seven refused.
    EXPECT_FALSE(ConfirmaChave(QStringLiteral("ABCD-XYZ"), QStringLiteral("12")));
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Ok, chave aplicada!")});
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // The protocol is the key, "_", the day as dd/MM/yyyy and a fixed tail. The day also goes to
    // dtautorizacao, the RPS number to nnota, and the old 'X' is cleared, hence the final ";".
    EXPECT_EQ(Linha("12"), (QStringLiteral("ENVIADA;ABCD-XYZ_") + hoje + QStringLiteral(" 00:00:00_1_2705101;")
                            + QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(";12;"))
                               .toStdString());

    // A row not in "REJEITADA" keeps what it had.
    const std::string antes = Linha("13");
    // The dialog closes here too: a write that matches no rejected row is not treated as a
    // failure.
    EXPECT_FALSE(ConfirmaChave(QStringLiteral("EFGH-IJKL"), QStringLiteral("13")));
    EXPECT_EQ(Linha("13"), antes);
}

TEST_F(ChaveNFSeTest, ChaveCurtaOuSemNumeroRecusada)
{
    ScriptedDialogs dialogos;
    EXPECT_TRUE(ConfirmaChave(QStringLiteral("ABCD-XY"), QStringLiteral("12")));
    // The key is long enough here and the number is missing, yet the message is the same one about
    // the key.
    EXPECT_TRUE(ConfirmaChave(QStringLiteral("ABCD-XYZW"), QString()));
    EXPECT_EQ(dialogos->Texts(), (QStringList{"Informe a chave!", "Informe a chave!"}));
    EXPECT_EQ(Linha("12"), "REJEITADA;X");
}

TEST_F(ChaveNFSeTest, ChaveDigitadaEmMaiusculas)
{
    TF_eDocSetaChaveNFSe dialogo(gravador_);
    dialogo.edChave->setFocus();
    dialogo.edChave->insert(QStringLiteral("abcd"));
    // The signal is emitted by hand with the field's present text, so the dialog's reaction to
    // typing runs without a real keyboard.
    emit dialogo.edChave->textEdited(dialogo.edChave->text());
    EXPECT_EQ(dialogo.edChave->text(), u"ABCD");
    // The number field is closed to the clerk; the other tests can still fill it, since setText
    // works on a disabled field.
    EXPECT_FALSE(dialogo.edNFSe->isEnabled());
}

TEST_F(ChaveNFSeTest, FalhaNaGravacaoMantemDialogoENadaGravado)
{
    ScriptedDialogs dialogos;
    // The failure must be planted before OK is pressed. It stays until the end of the test and
    // does not hinder the reading in Linha.
    korva::test::FalhaInjetada falha(banco_, QStringLiteral("\"TspdNFSe\""));
    EXPECT_TRUE(ConfirmaChave(QStringLiteral("ABCD-XYZW"), QStringLiteral("12")));
    // Exactly one text: the error must not be followed by the success message.
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_TRUE(dialogos->Texts()[0].contains(QStringLiteral("gravação recusada"))) << dialogos->Texts()[0].toStdString();
    EXPECT_EQ(Linha("12"), "REJEITADA;X");
}

TEST_F(ChaveNFSeTest, ConexaoConfiguradaGravaNaTabelaDoManager)
{
    // The preference's connection string reaches the manager's own database
    // (here the test database, whose unqualified "TspdNFSe" is the manager's).
    korva::edoc::nfse::ConexaoEdocNFSe conexao(teste_edoc::ConexaoOdbcDoBancoDeTeste());
    // The result is the number of rows changed. With the day passed in, the stored text is fixed:
    // 10/05/2024 inside the protocol, 2024-05-10 in the date column.
    EXPECT_EQ(conexao.Gravador().GravaChave(QStringLiteral("ABCD-XYZW"), QStringLiteral("12"), QDate(2024, 5, 10)), 1);
    EXPECT_EQ(Linha("12"), "ENVIADA;ABCD-XYZW_10/05/2024 00:00:00_1_2705101;2024-05-10;12;");
}

TEST_F(ChaveNFSeTest, FonteInalcancavelMantemDialogoENadaGravado)
{
    ScriptedDialogs dialogos;
    // Construction with an unknown source goes through; the error appears when the key is written.
    GravadorChaveNFSeOdbc semFonte(QStringLiteral("DSN=FonteQueNaoExiste"));
    TF_eDocSetaChaveNFSe dialogo(semFonte);
    dialogo.edNFSe->setText(QStringLiteral("12"));
    dialogo.edChave->setText(QStringLiteral("ABCD-XYZW"));
    dialogo.show();
    dialogo.B_OKClick();
    EXPECT_TRUE(dialogo.isVisible());
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_TRUE(dialogos->Texts()[0].contains(QStringLiteral("Não foi possível conectar à fonte de dados EdocNFSe")))
        << dialogos->Texts()[0].toStdString();
    EXPECT_EQ(Linha("12"), "REJEITADA;X");
}

TEST(ConexaoEdocNFSe, SenhaNaConexaoRecusada)
{
    // Both keywords, PWD and Password, are refused, and the second string has spaces around "=",
    // so a plain search for "PWD=" would not be enough.
    for (const char* conexao : {"DSN=EdocNFSe;PWD=segredo", "Driver={PostgreSQL Unicode};Password = segredo"})
        EXPECT_THROW(korva::edoc::nfse::ConexaoEdocNFSe{QString::fromLatin1(conexao)}, std::exception) << conexao;
    EXPECT_NO_THROW(korva::edoc::nfse::ConexaoEdocNFSe{QStringLiteral("DSN=EdocNFSe")});
}

TEST(ConexaoOdbcEdocNFSe, FonteDasPreferenciasOuAPadrao)
{
    QTemporaryDir pasta;
    // setPath does not affect QSettings objects that already exist, so it comes before the first
    // one. It also keeps the tester's own preferences out of the result.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta.path());
    QSettings preferencias(QStringLiteral("Marvessa"), QStringLiteral("preferencias"));
    EXPECT_EQ(korva::edoc::nfse::ConexaoOdbcEdocNFSe(), QStringLiteral("DSN=EdocNFSe"));
    // The spaces around the value must be trimmed: "  DSN=Outra  " comes back as "DSN=Outra".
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
    // QFile does not create folders, so the one QSettings expects for this organisation is made
    // first.
    QDir().mkpath(pasta.path() + QStringLiteral("/Marvessa"));
    QFile arquivo(pasta.path() + QStringLiteral("/Marvessa/preferencias.conf"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("\n[EdocNFSe]\nConexao=\"Driver={PostgreSQL Unicode};Servername=/var/run;Port=5432;"
                  "Database=korva_demo;Username=postgres;ConnSettings=SET search_path TO korva_nfe\"\n");
    // Closing flushes the written bytes, so the reading below finds the whole line.
    arquivo.close();
    EXPECT_EQ(korva::edoc::nfse::ConexaoOdbcEdocNFSe(),
              QStringLiteral("Driver={PostgreSQL Unicode};Servername=/var/run;Port=5432;Database=korva_demo;"
                             "Username=postgres;ConnSettings=SET search_path TO korva_nfe"));
}

}  // namespace
