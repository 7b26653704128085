// Bradesco's CNAB 240 launch forms: the position in the sorted list gives the
// code; PIX entries clear what a PIX does not use.
#include "src/payables/FormaLancamentoBradesco.h"
#include "tests/foundation/ImprimeQString.h"
#include "tests/payables/LinhaEmMapa.h"

#include <gtest/gtest.h>

using namespace korva::titulo_pagar;

namespace {

// Plays the supplier's record: CHAVE_PIX returns a key, and any other column reads as "01".
QString Fornecedor(const QString& coluna)
{
    return coluna == u"CHAVE_PIX" ? QStringLiteral("+5511999999999") : QStringLiteral("01");
}

// The codes follow no arithmetic from the position (17 gives "47", 18 gives "45"), so inserting or
// re-sorting an entry shifts the code of every later position.
TEST(FormaLancamentoBradesco, PosicaoNaListaOrdenadaDaOCodigo)
{
    const struct {
        int posicao;
        const char* codigo;
    } casos[] = {{0, "99"}, {17, "47"}, {18, "45"}, {25, "27"}, {31, "25"}, {32, "26"}};
    for (const auto& caso : casos) {
        LinhaEmMapa linha;
        EscolheFormaLancamentoBradescoCnab240(caso.posicao, linha, false, Fornecedor);
        EXPECT_EQ(linha.colunas["MODALIDADE_PAGAMENTO"], QString::fromLatin1(caso.codigo)) << caso.posicao;
    }
    LinhaEmMapa fora;
    // The list has 33 entries, 0 to 32, so 33 is the first position outside it. It must leave the
    // row untouched.
    EscolheFormaLancamentoBradescoCnab240(33, fora, true, Fornecedor);
    EXPECT_TRUE(fora.colunas.isEmpty());
}

TEST(FormaLancamentoBradesco, TextosGuardamBrancoETabulacao)
{
    const QList<FormaLancamento>& formas = FormasLancamentoBradescoCnab240();
    // ASSERT stops the test here if the size is wrong, before the indexes below could run past the
    // end.
    ASSERT_EQ(formas.size(), 33);
    // The trailing blank and tab are part of the text, and entry 16 has neither. Trimming the list
    // would break these comparisons.
    EXPECT_EQ(formas[0].texto, QStringLiteral("Cadastro de favorecidos \t"));
    EXPECT_EQ(formas[1].texto, QStringLiteral("Cartão Salário\t"));
    EXPECT_EQ(formas[16].texto, QStringLiteral("Pagamento de Títulos de Outros Bancos"));
    EXPECT_EQ(formas[19].texto, QStringLiteral("TED - Mesma Titularidade \t"));
}

TEST(FormaLancamentoBradesco, PixLimpaOFavorecidoEOParametroInssSoFicaNoDarf)
{
    LinhaEmMapa linha;
    linha.colunas = {{"CODIGO_BANCO_FORNECEDOR", "237"}, {"CONTA_CORRENTE_FORNECEDOR", "123"},
                     {"PIX_QRCODE", "000201"},          {"CODIGO_PARAMETRO_PAG_INSS", "2100"},
                     {"ID_PARAMETRO_PAGAMENTO_INSS", "4"}};
    // The row has no key yet, so the supplier's is filled in, while the bank, account, QR code and
    // INSS values left from an earlier form are cleared.
    EXPECT_TRUE(EscolheFormaLancamentoBradescoCnab240(18, linha, true, Fornecedor).mostraPaginaPix);
    EXPECT_EQ(linha.colunas["CHAVE_PIX"], "+5511999999999");
    EXPECT_EQ(linha.colunas["TIPO_CHAVE"], "01");
    EXPECT_TRUE(linha.colunas["CODIGO_BANCO_FORNECEDOR"].isEmpty());
    EXPECT_TRUE(linha.colunas["CONTA_CORRENTE_FORNECEDOR"].isEmpty());
    EXPECT_TRUE(linha.colunas["PIX_QRCODE"].isEmpty());
    EXPECT_TRUE(linha.colunas["CODIGO_PARAMETRO_PAG_INSS"].isEmpty());
    EXPECT_EQ(linha.colunas["FINALIDADE_DOC"], "01");

    // Moving on to position 17 on the same row drops the key that position 18 had filled in.
    EscolheFormaLancamentoBradescoCnab240(17, linha, false, Fornecedor);
    EXPECT_TRUE(linha.colunas["CHAVE_PIX"].isEmpty());

    linha.colunas = {{"CODIGO_PARAMETRO_PAG_INSS", "2100"}, {"CHAVE_PIX", "minha@chave"}};
    EscolheFormaLancamentoBradescoCnab240(22, linha, false, Fornecedor);  // DARF Normal, "16"
    EXPECT_EQ(linha.colunas["CODIGO_PARAMETRO_PAG_INSS"], "2100");
    // The key survives both calls: position 22 did not clear it, and position 18 did not replace
    // it with the supplier's "+5511999999999".
    EscolheFormaLancamentoBradescoCnab240(18, linha, false, Fornecedor);
    EXPECT_EQ(linha.colunas["CHAVE_PIX"], "minha@chave");  // a key on the row stays
}

}  // namespace
