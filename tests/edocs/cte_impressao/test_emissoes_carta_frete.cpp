// The freight letters' emission records and the second-copy users, on the database.
#include "src/edocs/cte_impressao/EmissoesCartaFrete.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/SessaoConcorrente.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using korva::edoc::cte_impressao::EmissoesCartaFrete;

namespace {

// Letters 70 and 71 of CT-e 7; the server's clock pinned.
class EmissoesCartaFreteTest : public ::testing::Test {
protected:
    // Every test starts with no emissions, no second-copy users and just the two letters, so the
    // exact counts and strings below hold whatever ran before.
    void SetUp() override
    {
        conexao_ = korva::test::Connect();
        banco_.SetHandle(conexao_);
        // The last argument false makes the setting last for the whole session, not just one
        // transaction, so later statements on this connection still see the pinned time.
        banco_.Execute(QStringLiteral("SELECT set_config('korva.agora', '2024-05-10 10:00:00', false)"));
        // CASCADE also empties tables that refer to these by foreign key; without it TRUNCATE
        // would refuse to run if such a table were left out of the list.
        banco_.Execute(QStringLiteral("TRUNCATE korva_fis.cte_carta_frete_emissao, korva_fis.parametros_usuario_2via, "
                                      "korva_fis.cte_carta_frete CASCADE"));
        banco_.Execute(QStringLiteral("INSERT INTO korva_fis.cte_carta_frete (sequencial_carta_frete, id_cte) "
                                      "VALUES (70, 7), (71, 7)"));
    }
    void TearDown() override
    {
        // The handle is withdrawn before PQfinish frees the connection, because banco_ is a member
        // and is destroyed only after TearDown.
        banco_.SetHandle(nullptr);
        PQfinish(conexao_);
    }
    QString Valor(const char* sql) { return QString::fromStdString(korva::test::QueryValue(sql)); }

    PGconn* conexao_ = nullptr;
    // Declared before emissoes_, which is built from it: members are initialised in declaration
    // order.
    platform::db::Database banco_{QStringLiteral("Data_Base")};
    EmissoesCartaFrete emissoes_{banco_};
};

TEST_F(EmissoesCartaFreteTest, UmaEmissaoPorCartaComUsuarioEHoraDoServidor)
{
    EXPECT_FALSE(emissoes_.Impressa(70));
    emissoes_.Registra({70, 71});
    EXPECT_TRUE(emissoes_.Impressa(70));
    EXPECT_TRUE(emissoes_.Impressa(71));
    // Ordering by the emission's own id shows that the rows were written in the order passed, 70
    // then 71.
    EXPECT_EQ(Valor("SELECT string_agg(id_cte_carta_frete || '|' || usuario || '|' || data, ';' "
                    "ORDER BY id_cte_carta_frete_emissao) FROM korva_fis.cte_carta_frete_emissao"),
              QStringLiteral("70|POSTGRES|2024-05-10 10:00:00;71|POSTGRES|2024-05-10 10:00:00"));
    // A real second copy records again.
    emissoes_.Registra({70});
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fis.cte_carta_frete_emissao WHERE id_cte_carta_frete = 70"),
              QStringLiteral("2"));
}

TEST_F(EmissoesCartaFreteTest, FalhaNaSegundaCartaNaoGravaNenhuma)
{
    {
        // The failure is set for the second row, so the first insert has no fault of its own. Zero
        // rows afterwards show that both letters stand or fall together. The block ends the
        // injection before the table is checked.
        korva::test::FalhaInjetada falha(banco_, QStringLiteral("korva_fis.cte_carta_frete_emissao"),
                                         korva::test::NaEnesimaLinha(2));
        EXPECT_THROW(emissoes_.Registra({70, 71}), std::exception);
    }
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fis.cte_carta_frete_emissao"), QStringLiteral("0"));
    EXPECT_FALSE(emissoes_.Impressa(70));
}

// Two clerks print the same letter for the first time: the second waits for
// the first's lock, finds the letter printed and records nothing, so one
// original only goes to the carrier.
TEST_F(EmissoesCartaFreteTest, DoisEscriturariosNaPrimeiraImpressao)
{
    // This second connection plays the other clerk. Its transaction stays open, holding the row
    // lock on letter 70 and an emission that is not visible to others yet.
    PGconn* outro = korva::test::Connect();
    PQclear(PQexec(outro, "BEGIN; SELECT 1 FROM korva_fis.cte_carta_frete WHERE sequencial_carta_frete = 70 FOR UPDATE; "
                          "INSERT INTO korva_fis.cte_carta_frete_emissao (id_cte_carta_frete_emissao, id_cte_carta_frete, "
                          "usuario, data) VALUES (900, 70, 'OUTRO', localtimestamp)"));
    // The commit comes 400 ms later, leaving time for the call below to meet the lock. Until the
    // join, only this thread uses the connection.
    std::thread confirma([outro] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        PQclear(PQexec(outro, "COMMIT"));
    });
    try {
        // The second argument maps letter ids to printed numbers, so the message names number 12
        // and not id 70.
        emissoes_.RegistraPrimeiras({71, 70}, {{70, 12}, {71, 7}});
        ADD_FAILURE() << "the second first print was recorded";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Atenção! A Carta Frete Nº 12 já foi impressa por outro usuário. Utilize a reimpressão."));
    }
    // The join comes before PQfinish because the thread may still be using the connection.
    confirma.join();
    PQfinish(outro);
    // Letter 71 was free, but it has no row either: one letter already printed cancels the whole
    // call.
    EXPECT_EQ(Valor("SELECT string_agg(id_cte_carta_frete || '|' || usuario, ';') FROM korva_fis.cte_carta_frete_emissao"),
              QStringLiteral("70|OUTRO"));
    // Letters nobody printed are recorded as before.
    emissoes_.RegistraPrimeiras({71});
    EXPECT_TRUE(emissoes_.Impressa(71));
}

TEST_F(EmissoesCartaFreteTest, SegundaViaPeloUsuarioSemEspacos)
{
    EXPECT_FALSE(emissoes_.PermiteSegundaVia());
    banco_.Execute(QStringLiteral("INSERT INTO korva_fis.parametros_usuario_2via (usuario) VALUES ('OUTRO')"));
    EXPECT_FALSE(emissoes_.PermiteSegundaVia());
    // The stored name has trailing spaces and still matches the session's user, while the row for
    // OUTRO above gave no permission.
    banco_.Execute(QStringLiteral("INSERT INTO korva_fis.parametros_usuario_2via (usuario) VALUES ('POSTGRES  ')"));
    EXPECT_TRUE(emissoes_.PermiteSegundaVia());
}

}  // namespace
