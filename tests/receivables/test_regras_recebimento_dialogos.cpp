// The rules of receipts by bank, cheques and conversion and of the
// promissory note's texts, without a window.
#include "src/receivables/RegrasNotaPromissoria.h"
#include "src/receivables/RegrasRecebimentoBanco.h"
#include "src/receivables/RegrasRecebimentoCheque.h"
#include "src/receivables/RegrasRecebimentoConversao.h"

#include <gtest/gtest.h>

using namespace korva::recebimento;
using platform::Decimal;

namespace {

Decimal D(const char* texto) { return Decimal::Parse(QString::fromLatin1(texto)); }

TEST(ValoresLinhaRecebimento, BrutoDaOLiquidoELiquidoDaOBruto)
{
    // The fields run gross, two additions, two discounts, net. AtualizaValor returns the completed
    // row, and the value named as typed comes back unchanged.
    ValoresLinha v{D("100.00"), D("2.50"), D("0"), D("1.00"), D("0"), D("0")};
    const ValoresLinha porBruto = AtualizaValor(v, TotalDigitado::Bruto);
    EXPECT_EQ(porBruto.liquido, D("101.50"));
    EXPECT_EQ(porBruto.bruto, D("100.00"));

    ValoresLinha l{D("0"), D("2.50"), D("0"), D("1.00"), D("0"), D("101.50")};
    const ValoresLinha porLiquido = AtualizaValor(l, TotalDigitado::Liquido);
    EXPECT_EQ(porLiquido.bruto, D("100.00"));
    EXPECT_EQ(porLiquido.liquido, D("101.50"));

    // Four different amounts show that each field is used with the right sign: 10 + 1 + 2 - 3 - 4
    // = 6.
    ValoresLinha todos{D("10"), D("1"), D("2"), D("3"), D("4"), D("0")};
    EXPECT_EQ(AtualizaValor(todos, TotalDigitado::Bruto).liquido, D("6"));
}

// Only the first gap is reported, additions before discounts: with addition 2 and discount 1 both
// lacking an account, the message is about addition 2. One cent already requires an account, zero
// or a negative amount does not, and an account made of blanks counts as missing.
TEST(ValoresLinhaRecebimento, ValorAcimaDeZeroSemContaERecusadoNaOrdem)
{
    struct Caso {
        const char *a1, *a2, *d1, *d2;
        ContasLinha contas;
        std::optional<QString> esperado;
    } casos[] = {
        {"0", "0", "0.00", "0", {}, std::nullopt},
        {"0", "0", "0.01", "0", {}, QStringLiteral("Falta Conta Desconto 1 !")},
        {"0", "0", "0.01", "0", {{}, {}, QStringLiteral("3101"), {}}, std::nullopt},
        {"1", "1", "1", "1", {}, QStringLiteral("Falta Conta Acréscimo 1 !")},
        {"0", "1", "1", "0", {}, QStringLiteral("Falta Conta Acréscimo 2 !")},
        {"0", "0", "0", "5", {QStringLiteral("1"), {}, {}, QStringLiteral("  ")},
         QStringLiteral("Falta Conta Desconto 2 !")},
        {"-1", "0", "0", "0", {}, std::nullopt},
    };
    for (const auto& c : casos) {
        // Gross and net are fillers that do not even fit together, since only the four amounts
        // between them matter to this check.
        const ValoresLinha v{D("10"), D(c.a1), D(c.a2), D(c.d1), D(c.d2), D("0")};
        EXPECT_EQ(ContaFaltando(v, c.contas), c.esperado) << c.a1 << c.a2 << c.d1 << c.d2;
    }
}

TEST(ValoresLinhaRecebimento, TotalDoMovimentoSomaOsLiquidos)
{
    EXPECT_EQ(TotalLiquido({D("101.50"), D("200.00"), D("50.00")}), D("351.50"));
    EXPECT_EQ(TotalLiquido({}), D("0"));
    EXPECT_EQ(FormataTotal(D("1351.5")), QStringLiteral("1.351,50"));
}

// Differences below the cent are tolerated, as with 351.501 against 351.499, but a whole cent is
// enough to refuse.
TEST(RecebimentoCheques, ValoresConferemAteOsCentavos)
{
    EXPECT_TRUE(ValoresConferem(D("351.50"), D("351.50")));
    EXPECT_TRUE(ValoresConferem(D("351.501"), D("351.499")));
    EXPECT_FALSE(ValoresConferem(D("351.50"), D("351.49")));
    EXPECT_EQ(kValoresChequeDiferentes,
              QStringLiteral("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\n"
                             "Processamento Cancelado."));
}

// The first argument counts the titles, the second the cheques already entered. A single title may
// still take another cheque after three, while two titles may take only their first.
TEST(RecebimentoCheques, VariosTitulosLevamUmChequeSo)
{
    EXPECT_TRUE(PermiteAdicionarCheque(1, 0));
    EXPECT_TRUE(PermiteAdicionarCheque(1, 3));
    EXPECT_TRUE(PermiteAdicionarCheque(2, 0));
    EXPECT_FALSE(PermiteAdicionarCheque(2, 1));
}

// What is left of 1530.00 after 1000.00 is 530.00. Once the new titles reach 1600.00 the rest
// would be -70.00, and zero is proposed instead.
TEST(RecebimentoConversao, NovoTituloPropoeORestoNuncaNegativo)
{
    EXPECT_EQ(ValorNovoTitulo(D("1530.00"), {}), D("1530.00"));
    EXPECT_EQ(ValorNovoTitulo(D("1530.00"), {D("1000.00")}), D("530.00"));
    EXPECT_EQ(ValorNovoTitulo(D("1530.00"), {D("1000.00"), D("600.00")}), D("0"));
    // The totals are compared to the cent, so 0.004 too much passes and 0.01 too little does not.
    EXPECT_TRUE(TotaisConversaoConferem(D("1530.004"), D("1530.00")));
    EXPECT_FALSE(TotaisConversaoConferem(D("1530.00"), D("1529.99")));
}

// A thousand is written as "mil" without a leading "um", and the day and year are spelled out too,
// not only the amount. Months count from 1, so 12 is December.
TEST(NotaPromissoria, ValorEVencimentoPorExtenso)
{
    EXPECT_EQ(ValorPorExtenso(D("1234.50")), QStringLiteral("mil duzentos e trinta e quatro reais e cinquenta centavos"));
    EXPECT_EQ(VencimentoPorExtenso(QDate(2024, 3, 5)),
              QStringLiteral("cinco dia(s) do mês de março do ano de dois mil e vinte e quatro"));
    EXPECT_EQ(NomeMes(12), QStringLiteral("dezembro"));
}

// Every character one unit wide: the width is the length.
double Largura(const QString& s) { return s.size(); }

TEST(NotaPromissoria, LinhasQuebradasPorPalavraEAsteriscosAteABorda)
{
    // Each further asterisk takes two units, a space and the sign. The nine characters of "mil
    // reais" leave room for five, ending at 19 of 20; a sixth would need 21. The empty second line
    // is filled the same way.
    const DuasLinhas curtas = DuasLinhasComAsteriscos(QStringLiteral("mil reais"), 20, Largura);
    EXPECT_EQ(curtas.linha1, QStringLiteral("mil reais * * * * *"));
    EXPECT_EQ(curtas.linha2, QStringLiteral("* * * * * * * * * *"));

    // "trinta" does not fit after "vinte e" on a line of 12: it starts line 2.
    const DuasLinhas longas = DuasLinhasComAsteriscos(QStringLiteral("vinte e trinta e um"), 12, Largura);
    EXPECT_EQ(longas.linha1, QStringLiteral("vinte e * *"));
    EXPECT_EQ(longas.linha2, QStringLiteral("trinta e um"));

    // A word wider than the line is broken at its edge.
    const DuasLinhas palavra = DuasLinhasComAsteriscos(QStringLiteral("abcdefghijklmno"), 10, Largura);
    EXPECT_EQ(palavra.linha1, QStringLiteral("abcdefghij"));
    EXPECT_EQ(palavra.linha2, QStringLiteral("klmno * *"));
}

}  // namespace
