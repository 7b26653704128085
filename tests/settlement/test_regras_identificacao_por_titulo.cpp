/*
 * Pins down how total surcharges and discounts are spread over the credits that pay a title, and
 * which inputs are refused. Tables of cases feed DivideCreditos with the amounts used, in order,
 * and the four totals. The result is tested for a refusal text before its parts are read. One
 * table compares the parts field by field with worked values, another checks general rules on
 * awkward roundings, and both end in ConfereBalancoESomas. The other tests cover the sum to the
 * cent, a short last credit and the conditions for using an amount and for saving.
 */
#include "src/settlement/RegrasIdentificacaoPorTitulo.h"

#include <gtest/gtest.h>

#include <vector>

using namespace korva::liquidacao::credito::portitulo;
using platform::Decimal;

namespace {

Decimal D(const char* texto) { return Decimal::Parse(QString::fromUtf8(texto)); }

// Amounts are given as text so that a case holds exact decimals such as 39.99, which a double
// cannot represent. List order is credit order, and the division depends on it.
std::vector<Decimal> Ds(std::initializer_list<const char*> textos)
{
    std::vector<Decimal> v;
    for (const char* t : textos)
        v.push_back(D(t));
    return v;
}

// Every part balances (gross + surcharges - discounts = net), and the parts
// add up to the totals divided.
void ConfereBalancoESomas(const Divisao& d, const Acrescimos& totais, const char* nome)
{
    Acrescimos soma;
    // With no parts this loop checks nothing, so callers compare the number of parts first.
    for (std::size_t i = 0; i < d.partes.size(); ++i) {
        const Parte& p = d.partes[i];
        EXPECT_EQ(p.bruto + p.acrescimo1 + p.acrescimo2 - p.desconto1 - p.desconto2, p.liquido)
            << nome << " crédito " << i;
        soma.acrescimo1 += p.acrescimo1;
        soma.acrescimo2 += p.acrescimo2;
        soma.desconto1 += p.desconto1;
        soma.desconto2 += p.desconto2;
    }
    // No tolerance here: three shares of 3.33 would leave 0.01 of a 10.00 surcharge unassigned and
    // fail.
    EXPECT_EQ(soma.acrescimo1, totais.acrescimo1) << nome;
    EXPECT_EQ(soma.acrescimo2, totais.acrescimo2) << nome;
    EXPECT_EQ(soma.desconto1, totais.desconto1) << nome;
    EXPECT_EQ(soma.desconto2, totais.desconto2) << nome;
}

}  // namespace

TEST(RegrasIdentificacaoPorTitulo, SomaExataAoCentavo)
{
    struct Caso {
        std::vector<Decimal> usados;
        const char* liquido;
        bool confere;
    };
    const Caso casos[] = {
        {Ds({"60.00", "39.99"}), "100.00", false},
        {Ds({"60.00", "40.00"}), "100.00", true},
        {Ds({"60.00", "40.01"}), "100.00", false},
        {Ds({"100.004"}), "100.00", true},  // both taken to cents
        {{}, "0", true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(SomaConfere(c.usados, D(c.liquido)), c.confere) << c.liquido;
}

// With two surcharges a short credit is split between them. For 6.00 and 4.00 over two credits the
// shares are 3.00 and 2.00, but the 2.00 credit gives 1.00 to each, so the last takes 5.00 and
// 3.00. A share below half the credit is not exceeded: for 2.00 and 100.00, the 20.00 credit gives
// 1.00 and then 19.00.
TEST(RegrasIdentificacaoPorTitulo, DivisaoDosAcrescimosPelosCreditos)
{
    struct Caso {
        const char* nome;
        std::vector<Decimal> usados;
        // Filled by position: surcharge 1, surcharge 2, discount 1, discount 2. Reordering the
        // fields of Acrescimos would still compile here and move amounts to another slot.
        Acrescimos totais;
        std::vector<Parte> esperado;  // bruto, liquido, a1, a2, d1, d2
    };
    // Gross is worked back from net, as in 50.00 + 0.33 + 0.01 = 50.34. A credit below its share
    // gives what it has: of 12.00 over three, the 2.00 credit covers 2.00 of its 4.00, and the
    // missing 2.00 raises the next two shares to 5.00.
    const Caso casos[] = {
        {"dois créditos, acréscimo 1 de 10,00",
         Ds({"40.00", "60.00"}),
         {D("10.00"), {}, {}, {}},
         {{D("35.00"), D("40.00"), D("5.00"), {}, {}, {}}, {D("55.00"), D("60.00"), D("5.00"), {}, {}, {}}}},
        {"três créditos: 3,33, 3,33 e 3,34",
         Ds({"30.00", "30.00", "40.00"}),
         {D("10.00"), {}, {}, {}},
         {{D("26.67"), D("30.00"), D("3.33"), {}, {}, {}},
          {D("26.67"), D("30.00"), D("3.33"), {}, {}, {}},
          {D("36.66"), D("40.00"), D("3.34"), {}, {}, {}}}},
        {"um crédito leva tudo",
         Ds({"1030.00"}),
         {D("30.00"), {}, {}, {}},
         {{D("1000.00"), D("1030.00"), D("30.00"), {}, {}, {}}}},
        {"descontos divididos e o resto ao último",
         Ds({"50.00", "50.00", "50.00"}),
         {{}, {}, D("1.00"), D("0.02")},
         {{D("50.34"), D("50.00"), {}, {}, D("0.33"), D("0.01")},
          {D("50.34"), D("50.00"), {}, {}, D("0.33"), D("0.01")},
          {D("50.34"), D("50.00"), {}, {}, D("0.34"), D("0.00")}}},
        {"crédito menor que a sua parte: o que falta passa aos seguintes",
         Ds({"2.00", "50.00", "60.00"}),
         {D("12.00"), {}, {}, {}},
         {{D("0.00"), D("2.00"), D("2.00"), {}, {}, {}},
          {D("45.00"), D("50.00"), D("5.00"), {}, {}, {}},
          {D("55.00"), D("60.00"), D("5.00"), {}, {}, {}}}},
        {"com o segundo acréscimo, metade do crédito em cada um",
         Ds({"2.00", "100.00"}),
         {D("6.00"), D("4.00"), {}, {}},
         {{D("0.00"), D("2.00"), D("1.00"), D("1.00"), {}, {}},
          {D("92.00"), D("100.00"), D("5.00"), D("3.00"), {}, {}}}},
        {"com os dois acréscimos, o 1 não passa da sua parte e o 2 leva o resto do crédito",
         Ds({"20.00", "82.00"}),
         {D("2.00"), D("100.00"), {}, {}},
         {{D("0.00"), D("20.00"), D("1.00"), D("19.00"), {}, {}},
          {D("0.00"), D("82.00"), D("1.00"), D("81.00"), {}, {}}}},
    };
    for (const auto& c : casos) {
        const Divisao d = DivideCreditos(c.usados, c.totais);
        ASSERT_TRUE(d.recusa.isEmpty()) << c.nome;
        // ASSERT leaves the test on a mismatch, because the loop below indexes esperado by the
        // position of the part.
        ASSERT_EQ(d.partes.size(), c.esperado.size()) << c.nome;
        for (std::size_t i = 0; i < d.partes.size(); ++i) {
            const Parte& p = d.partes[i];
            const Parte& e = c.esperado[i];
            EXPECT_EQ(p.bruto, e.bruto) << c.nome << " crédito " << i;
            EXPECT_EQ(p.liquido, e.liquido) << c.nome << " crédito " << i;
            EXPECT_EQ(p.acrescimo1, e.acrescimo1) << c.nome << " crédito " << i;
            EXPECT_EQ(p.acrescimo2, e.acrescimo2) << c.nome << " crédito " << i;
            EXPECT_EQ(p.desconto1, e.desconto1) << c.nome << " crédito " << i;
            EXPECT_EQ(p.desconto2, e.desconto2) << c.nome << " crédito " << i;
        }
        ConfereBalancoESomas(d, c.totais, c.nome);
    }
}

TEST(RegrasIdentificacaoPorTitulo, NenhumaParteNegativaEAsPartesSomamOsTotais)
{
    struct Caso {
        const char* nome;
        std::vector<Decimal> usados;
        Acrescimos totais;
    };
    const Caso casos[] = {
        {"acréscimo 1 pequeno, acréscimo 2 grande", Ds({"20.00", "82.00"}), {D("2.00"), D("100.00"), {}, {}}},
        {"acréscimo 2 pequeno, acréscimo 1 grande", Ds({"20.00", "82.00"}), {D("100.00"), D("2.00"), {}, {}}},
        {"três créditos, o do meio curto", Ds({"5.00", "6.00", "200.00"}), {D("3.00"), D("30.00"), {}, {}}},
        // 0,05 / 7 = 0,01 por crédito: seis já levariam 0,06.
        {"desconto arredondado para cima",
         Ds({"10.00", "10.00", "10.00", "10.00", "10.00", "10.00", "10.00"}),
         {{}, {}, D("0.05"), D("0.05")}},
        {"acréscimo arredondado para cima com um crédito curto",
         Ds({"0.01", "10.00", "10.00", "10.00", "10.00", "10.00", "10.00"}),
         {D("0.05"), {}, {}, {}}},
    };
    for (const auto& c : casos) {
        const Divisao d = DivideCreditos(c.usados, c.totais);
        ASSERT_TRUE(d.recusa.isEmpty()) << c.nome;
        ASSERT_EQ(d.partes.size(), c.usados.size()) << c.nome;
        for (std::size_t i = 0; i < d.partes.size(); ++i) {
            const Parte& p = d.partes[i];
            // Signs are checked on their own because balance and sums can both hold with a
            // negative part: six discounts of 0.01 and a last one of -0.01 still add up to 0.05.
            for (const Decimal& v : {p.bruto, p.acrescimo1, p.acrescimo2, p.desconto1, p.desconto2})
                EXPECT_FALSE(v.IsNegative()) << c.nome << " crédito " << i << ": " << v.ToString().toStdString();
            // Net is never changed by the division; it stays the amount used from that credit, in
            // the same position.
            EXPECT_EQ(p.liquido, c.usados[i]) << c.nome << " crédito " << i;
        }
        ConfereBalancoESomas(d, c.totais, c.nome);
    }
}

TEST(RegrasIdentificacaoPorTitulo, UltimoCreditoSemASuaParteERecusado)
{
    // The last credit (c = N) has no credit after it to take the shortfall.
    for (const auto& usados : {Ds({"50.00", "3.00"}), Ds({"2.00", "3.00"})}) {
        // Of 10.00 over two credits, the last owes 5.00 in the first list and has 3.00. In the
        // second list the first credit gives 2.00, leaving 8.00 for a last credit of 3.00.
        const Divisao d = DivideCreditos(usados, {D("10.00"), {}, {}, {}});
        EXPECT_EQ(d.recusa, kUltimoCreditoInsuficiente);
        EXPECT_TRUE(d.partes.empty());
    }
}

TEST(RegrasIdentificacaoPorTitulo, ValorUsadoEGravacaoRecusados)
{
    // The first amount may equal the second but not exceed it.
    EXPECT_FALSE(ValorUsadoAceito(D("100.00"), D("80.00")));
    EXPECT_TRUE(ValorUsadoAceito(D("80.00"), D("80.00")));
    EXPECT_TRUE(ValorUsadoAceito(D("50.00"), D("80.00")));
    // Zero as first argument is refused as a missing document, zero as second as missing credits;
    // an empty optional lets the saving go on.
    EXPECT_EQ(RecusaGravacao(0, 2), kSemDocumento);
    EXPECT_EQ(RecusaGravacao(7, 0), kSemCreditos);
    EXPECT_FALSE(RecusaGravacao(7, 1).has_value());
}
