/*
 * Exercises three value rules for a settled title without a database or a form: deriving gross
 * from net or net from gross, choosing the account that goes with a value, and suggesting the
 * amount that closes a gap. Inputs are decimals parsed from text, and the last two rules run over
 * tables of cases.
 */
#include "src/settlement/RegrasLiquidacaoTituloModifica.h"

#include <gtest/gtest.h>

using namespace korva::liquidacao::modifica;
using platform::Decimal;

namespace {

Decimal D(const char* texto) { return Decimal::Parse(QString::fromLatin1(texto)); }

}  // namespace

TEST(RegrasLiquidacaoModifica, ValorTipadoDecideOOutro)
{
    // Net comes out as 100 + 5 + 2 - 1 = 106, so the third and fourth amounts add and the fifth
    // subtracts.
    ValoresTitulo v{D("100"), D("0"), D("5"), D("2"), D("1"), D("0")};
    const ValoresTitulo bruto = RecalculaValores(v, ModoValor::Bruto);
    EXPECT_EQ(bruto.liquido, D("106"));
    EXPECT_EQ(bruto.bruto, D("100")) << "the typed value stays";

    // The same extras undone from the net side: 106 - 5 - 2 + 1 = 100. Gross starts at 0, so it
    // can only come from the calculation.
    v = {D("0"), D("106"), D("5"), D("2"), D("1"), D("0")};
    const ValoresTitulo liquido = RecalculaValores(v, ModoValor::Liquido);
    EXPECT_EQ(liquido.bruto, D("100"));
    EXPECT_EQ(liquido.liquido, D("106"));
}

TEST(RegrasLiquidacaoModifica, ContaPadraoSoParaValorSemConta)
{
    struct Caso {
        const char* nome;
        const char* valor;
        std::optional<qint64> conta;
        // 0 stands for no default account.
        qint64 padrao;
        std::optional<qint64> esperada;
        bool confere;
    };
    const Caso casos[] = {
        {"valor sem conta toma a padrão", "2.50", std::nullopt, 3101, 3101, true},
        {"sem padrão fica 0 e é conferida", "2.50", std::nullopt, 0, 0, true},
        {"valor com conta a mantém", "2.50", 4101, 3101, 4101, false},
        {"zero limpa a conta", "0", 4101, 3101, std::nullopt, false},
    };
    for (const Caso& c : casos) {
        const ContaSugerida r = SugereContaPadrao(D(c.valor), c.conta, c.padrao);
        EXPECT_EQ(r.conta, c.esperada) << c.nome;
        EXPECT_EQ(r.confere, c.confere) << c.nome;
    }
}

TEST(RegrasLiquidacaoModifica, LiquidoSugereADiferencaParaOAberto)
{
    struct Caso {
        const char* liquido;
        const char* aberto;
        const char* rotulo;
        const char* valor;
    };
    // The sign picks the label: 990 is 40 below 1030, a discount; 1234.56 is 1233.56 above 1, an
    // addition. Equal amounts leave both texts empty, whatever their scale.
    const Caso casos[] = {
        {"990", "1030", "Desconto Sugerido", "40,00"},
        {"1234.56", "1", "Acréscimo Sugerido", "1.233,56"},
        {"500", "500.00", "", ""},
    };
    for (const Caso& c : casos) {
        const Sugestao s = SugestaoPeloLiquido(D(c.liquido), D(c.aberto));
        EXPECT_EQ(s.rotulo, QString::fromUtf8(c.rotulo)) << c.liquido;
        EXPECT_EQ(s.valor, QString::fromUtf8(c.valor)) << c.liquido;
    }
}
