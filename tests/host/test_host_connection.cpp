#include "host/HostConnection.h"
#include "platform/db/Query.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "tests/support/SessaoEncerrada.h"
#include "tests/support/TestDatabase.h"
#include "platform/core/ConexaoPerdida.h"
#include "platform/db/SessaoPerdida.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

const QString kSenha = QStringLiteral("Segredo#Host1");

std::string Valor(PGconn* conexao, const char* sql)
{
    PGresult* resultado = PQexec(conexao, sql);
    EXPECT_EQ(PQresultStatus(resultado), PGRES_TUPLES_OK) << PQerrorMessage(conexao);
    std::string valor = PQntuples(resultado) > 0 ? PQgetvalue(resultado, 0, 0) : "";
    PQclear(resultado);
    return valor;
}

// The host's own login, with a password, handing its session over to a library.
class HostHandOver : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        korva::test::ExecSql(
            "DO $$ BEGIN"
            "  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'korva_teste_host') THEN"
            "    CREATE ROLE korva_teste_host LOGIN;"
            "  END IF;"
            "END $$;"
            "ALTER ROLE korva_teste_host LOGIN PASSWORD '" + kSenha.toStdString() + "';"
            "GRANT korva_user TO korva_teste_host;");
    }

    void SetUp() override { frame::LibInit(); }
    void TearDown() override { frame::LibExit(); }

    static HostConnection::Settings Login()
    {
        HostConnection::Settings login;
        login.host = QString::fromUtf8(qgetenv("KORVA_PGHOST"));
        login.port = QString::fromUtf8(qgetenv("KORVA_PGPORT"));
        login.database = QString::fromStdString(korva::test::DatabaseName());
        login.user = QStringLiteral("korva_teste_host");
        login.password = kSenha;
        login.language = 3;
        return login;
    }
};

TEST_F(HostHandOver, NoSessionRowCarriesThePasswordAndTheLibraryWorksWithoutIt)
{
    HostConnection host(Login());
    host.Open();
    platform::db::Transaction handOver = host.BeginHandOver();
    const QByteArray procura = "SELECT count(*) FROM korva.korva_session WHERE c_value = '" + kSenha.toUtf8()
                               + "' OR name LIKE '%PASSWORD%'";
    EXPECT_EQ(Valor(host.Handle(), procura.constData()), "0");
    EXPECT_EQ(Valor(host.Handle(), "SELECT c_value FROM korva.korva_session WHERE name = '*BDE*USER NAME'"),
              "korva_teste_host");

    frame::DBSync(nullptr, host.Handle(), nullptr);
    handOver.Commit();

    auto& banco = DataModule_Library->Database1;
    EXPECT_EQ(banco.Handle(), host.Handle());
    EXPECT_EQ(banco.ParamValue(QStringLiteral("USER NAME")), "korva_teste_host");
    EXPECT_EQ(banco.ParamValue(QStringLiteral("LANGUAGE")), "3");
    EXPECT_TRUE(banco.ParamValue(QStringLiteral("PASSWORD")).isEmpty());
    platform::db::Query usuario(&banco);
    usuario.SQL().Add(QStringLiteral("SELECT korva.usuario() AS u"));
    usuario.Open();
    EXPECT_EQ(usuario.FieldByName(QStringLiteral("U"))->AsString(), "KORVA_TESTE_HOST");
    EXPECT_EQ(Valor(host.Handle(), "SELECT count(*) FROM korva.korva_session"), "0");
    banco.SetHandle(nullptr);
}

// The server ends the session under the library: the library says so in
// Portuguese, the host sees the session lost and connects again, handing the
// new session over, and the library works on it.
TEST_F(HostHandOver, SessaoEncerradaOHospedeiroReconectaEABibliotecaVolta)
{
    HostConnection host(Login());
    host.Open();
    {
        platform::db::Transaction handOver = host.BeginHandOver();
        frame::DBSync(nullptr, host.Handle(), nullptr);
        handOver.Commit();
    }
    auto& banco = DataModule_Library->Database1;
    const std::string primeira = Valor(host.Handle(), "SELECT pg_backend_pid()");
    korva::test::EncerraSessao(banco);

    platform::db::Query usuario(&banco);
    usuario.SQL().Add(QStringLiteral("SELECT korva.usuario() AS u"));
    try {
        usuario.Open();
        ADD_FAILURE() << "the dead session answered";
    } catch (const platform::EConexaoPerdida& perda) {
        EXPECT_EQ(perda.Message(), platform::EConexaoPerdida::Mensagem());
    }
    EXPECT_TRUE(host.Lost());

    host.Reconnect([&] {
        platform::db::Transaction handOver = host.BeginHandOver();
        frame::DBSync(nullptr, host.Handle(), nullptr);
        handOver.Commit();
    });
    EXPECT_FALSE(host.Lost());
    EXPECT_FALSE(platform::db::SessaoPerdida(banco));
    EXPECT_EQ(banco.Handle(), host.Handle());
    EXPECT_NE(Valor(host.Handle(), "SELECT pg_backend_pid()"), primeira);
    usuario.Open();
    EXPECT_EQ(usuario.FieldByName(QStringLiteral("U"))->AsString(), "KORVA_TESTE_HOST");
    EXPECT_EQ(Valor(host.Handle(), "SELECT count(*) FROM korva.korva_session"), "0");
    usuario.Close();
    banco.SetHandle(nullptr);
}

}  // namespace
