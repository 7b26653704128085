// The freight letters' emission records and the second-copy users, on the database.
#include "src/edocs/cte_impressao/EmissoesCartaFrete.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/SessaoConcorrente.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using korva::edoc::cte_impressao::EmissoesCartaFrete;

namespace {

// Letters 70 and 71 of CT-e 7; the server's clock pinned.
class EmissoesCartaFreteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        conexao_ = korva::test::Connect();
        banco_.SetHandle(conexao_);
        banco_.Execute(QStringLiteral("SELECT set_config('korva.agora', '2024-05-10 10:00:00', false)"));
        banco_.Execute(QStringLiteral("TRUNCATE korva_fis.cte_carta_frete_emissao, korva_fis.parametros_usuario_2via, "
                                      "korva_fis.cte_carta_frete CASCADE"));
        banco_.Execute(QStringLiteral("INSERT INTO korva_fis.cte_carta_frete (sequencial_carta_frete, id_cte) "
                                      "VALUES (70, 7), (71, 7)"));
    }
    void TearDown() override
    {
        banco_.SetHandle(nullptr);
        PQfinish(conexao_);
    }
    QString Valor(const char* sql) { return QString::fromStdString(korva::test::QueryValue(sql)); }

    PGconn* conexao_ = nullptr;
    platform::db::Database banco_{QStringLiteral("Data_Base")};
    EmissoesCartaFrete emissoes_{banco_};
};

TEST_F(EmissoesCartaFreteTest, UmaEmissaoPorCartaComUsuarioEHoraDoServidor)
{
    EXPECT_FALSE(emissoes_.Impressa(70));
    emissoes_.Registra({70, 71});
    EXPECT_TRUE(emissoes_.Impressa(70));
    EXPECT_TRUE(emissoes_.Impressa(71));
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
        korva::test::FalhaInjetada falha(banco_, QStringLiteral("korva_fis.cte_carta_frete_emissao"),
                                         korva::test::NaEnesimaLinha(2));
        EXPECT_THROW(emissoes_.Registra({70, 71}), std::exception);
    }
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fis.cte_carta_frete_emissao"), QStringLiteral("0"));
    EXPECT_FALSE(emissoes_.Impressa(70));
}

// Two clerks print letter 70 for the first time: the other's print holds the
// letter while this one records; this one is refused, writes nothing, and the
// letter keeps the other's single emission.
TEST_F(EmissoesCartaFreteTest, DuasPrimeirasImpressoesDaMesmaCartaSoUmaRegistra)
{
    korva::test::SessaoConcorrente outro;
    outro.Executa("BEGIN; SELECT 1 FROM korva_fis.cte_carta_frete WHERE sequencial_carta_frete = 70 FOR UPDATE; "
                  "INSERT INTO korva_fis.cte_carta_frete_emissao (id_cte_carta_frete_emissao, id_cte_carta_frete, usuario, "
                  "data) VALUES (9001, 70, 'OUTRO', korva.agora())");
    outro.AoBloquear(korva::test::PidDe(banco_), "COMMIT");
    try {
        emissoes_.RegistraPrimeiraImpressao({71, 70});
        ADD_FAILURE() << "a letter already printed was recorded again";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Atenção! A carta frete 70 já foi impressa por outro usuário. "
                                                             "Selecione o CTe novamente para reimprimi-la."));
    }
    EXPECT_EQ(outro.Aguarda(), "");
    EXPECT_TRUE(outro.ViuBloqueio()) << "the record did not wait for the other clerk's letter";
    EXPECT_EQ(Valor("SELECT string_agg(id_cte_carta_frete || '|' || usuario, ';' ORDER BY id_cte_carta_frete_emissao) "
                    "FROM korva_fis.cte_carta_frete_emissao"),
              QStringLiteral("70|OUTRO"));

    // Letters nobody printed yet are recorded once each.
    banco_.Execute(QStringLiteral("DELETE FROM korva_fis.cte_carta_frete_emissao"));
    emissoes_.RegistraPrimeiraImpressao({71, 70});
    EXPECT_EQ(Valor("SELECT string_agg(id_cte_carta_frete::text, ',' ORDER BY id_cte_carta_frete) "
                    "FROM korva_fis.cte_carta_frete_emissao"),
              QStringLiteral("70,71"));
}

TEST_F(EmissoesCartaFreteTest, SegundaViaPeloUsuarioSemEspacos)
{
    EXPECT_FALSE(emissoes_.PermiteSegundaVia());
    banco_.Execute(QStringLiteral("INSERT INTO korva_fis.parametros_usuario_2via (usuario) VALUES ('OUTRO')"));
    EXPECT_FALSE(emissoes_.PermiteSegundaVia());
    banco_.Execute(QStringLiteral("INSERT INTO korva_fis.parametros_usuario_2via (usuario) VALUES ('POSTGRES  ')"));
    EXPECT_TRUE(emissoes_.PermiteSegundaVia());
}

}  // namespace
