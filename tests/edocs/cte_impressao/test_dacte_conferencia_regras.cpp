// The window-free rules of the DACTE conference's bands.
#include "src/edocs/cte_impressao/RegrasDacte.h"
#include "src/edocs/cte_impressao/SQLDacteConferencia.h"

#include <gtest/gtest.h>

using namespace korva::edoc::cte_impressao;

// Checks the DACTE band rules as plain function calls, with no window or database. Literal keys
// and vehicles go in and the returned fields, order or list key are compared, so the tests share
// no state and can run in any order.
TEST(RegrasDacteConferencia, BandaDeDocumentosPelaChave)
{
    const struct {
        const char* chave;
        bool descricao, cpfEmitente, chaveVisivel;
    } casos[] = {
        {"", true, true, false},
        {"   ", true, true, false},
        {"51240522333444000155550010000001231000001230", false, false, true},
    };
    for (const auto& c : casos) {
        const CamposDocumentoDacte campos = CamposDocumento(QString::fromLatin1(c.chave));
        EXPECT_EQ(campos.descricao, c.descricao) << c.chave;
        EXPECT_EQ(campos.cpfEmitente, c.cpfEmitente) << c.chave;
        EXPECT_EQ(campos.chave, c.chaveVisivel) << c.chave;
    }
}

TEST(RegrasDacteConferencia, VeiculosDistintosComUFERNTRC)
{
    // Four rows give three vehicles: the repeated REB1A23 is dropped, and the type 03 row moves
    // from second place to the front, ahead of the type 00 rows.
    const auto ordem = OrdenaVeiculos({{QStringLiteral("00"), QStringLiteral("REB1A23"), QStringLiteral("MT"),
                                        QStringLiteral("87654321")},
                                       {QStringLiteral("03"), QStringLiteral("CAV2B34"), QStringLiteral("MT"), QString()},
                                       {QStringLiteral("00"), QStringLiteral("REB1A23"), QStringLiteral("MT"),
                                        QStringLiteral("87654321")},
                                       {QStringLiteral("00"), QStringLiteral("REB9Z99"), QStringLiteral("PR"), QString()}});
    ASSERT_EQ(ordem.size(), 3);
    EXPECT_EQ(ordem[0].placa, QStringLiteral("CAV2B34"));
    EXPECT_EQ(ordem[1].placa, QStringLiteral("REB1A23"));
    EXPECT_EQ(ordem[1].uf, QStringLiteral("MT"));
    EXPECT_EQ(ordem[1].rntrcProprietario, QStringLiteral("87654321"));
    EXPECT_EQ(ordem[2].placa, QStringLiteral("REB9Z99"));
}

TEST(RegrasDacteConferencia, ChaveDaListaPorTipoDeCTe)
{
    // These are the same keys that the window test fills through NaChave: 5 for the electronic
    // CT-e, 25 for the manual one.
    EXPECT_EQ(ChaveConferenciaDacte(false), 5);
    EXPECT_EQ(ChaveConferenciaDacte(true), 25);
}
