/*
 * Feeds raw cheque readings to CortaLinhaCmc7, checks the digits it keeps and the fields it cuts
 * from fixed positions, and then checks which lengths TamanhoCodigoBarraChequeValido accepts.
 */
#include "src/foundation/core/LinhaCmc7.h"

#include <gtest/gtest.h>

using korva::CortaLinhaCmc7;

namespace {

TEST(LinhaCmc7, LinhaDoLeitorDaBancoAgenciaChequeEConta)
{
    // 8 digits "<" 10 digits ">" 12 digits, as a reader sends it.
    const auto r = CortaLinhaCmc7(QStringLiteral("23712340<0180012345>700123456789"));
    EXPECT_EQ(r.linha, QStringLiteral("237123400180012345700123456789"));
    EXPECT_TRUE(r.Completa());
    // Counting from 0 in the joined digits, the bank is 0 to 2, the agency 3 to 6, the cheque 11
    // to 16 and the account 23 to 28.
    EXPECT_EQ(*r.banco, QStringLiteral("237"));
    EXPECT_EQ(*r.agencia, QStringLiteral("1234"));
    EXPECT_EQ(*r.cheque, QStringLiteral("001234"));
    EXPECT_EQ(*r.conta, QStringLiteral("345678"));
    // The other framing marks go too.
    EXPECT_EQ(CortaLinhaCmc7(QStringLiteral("!12?Çç3:")).linha, QStringLiteral("123"));
}

TEST(LinhaCmc7, TextoCurtoCortaAteOndeAlcanca)
{
    struct Caso {
        const char* lida;
        bool banco, agencia, cheque, conta;
    };
    // The lengths sit on the field ends: 2 digits are one short of a bank, 7 just complete the
    // agency, 17 the cheque and 29 the account. A field that is cut short stays empty, while those
    // before it are still filled.
    const Caso casos[] = {
        {"", false, false, false, false},
        {"23", false, false, false, false},
        {"2371234", true, true, false, false},
        {"23712340018001234", true, true, true, false},
        {"2371234001800123457001234567", true, true, true, false},  // 28: the account needs 29
        {"23712340018001234570012345678", true, true, true, true},
    };
    for (const Caso& c : casos) {
        const auto r = CortaLinhaCmc7(QString::fromLatin1(c.lida));
        SCOPED_TRACE(c.lida);
        EXPECT_EQ(r.banco.has_value(), c.banco);
        EXPECT_EQ(r.agencia.has_value(), c.agencia);
        EXPECT_EQ(r.cheque.has_value(), c.cheque);
        EXPECT_EQ(r.conta.has_value(), c.conta);
    }
}

TEST(LinhaCmc7, CodigoDeBarraVazioOuDe30)
{
    // Empty passes, and so does 30; 29 and 31 pin the limit from both sides.
    EXPECT_TRUE(korva::TamanhoCodigoBarraChequeValido(QString()));
    EXPECT_TRUE(korva::TamanhoCodigoBarraChequeValido(QString(30, QLatin1Char('1'))));
    EXPECT_FALSE(korva::TamanhoCodigoBarraChequeValido(QString(29, QLatin1Char('1'))));
    EXPECT_FALSE(korva::TamanhoCodigoBarraChequeValido(QString(31, QLatin1Char('1'))));
}

}  // namespace
