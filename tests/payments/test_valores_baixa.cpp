/*
 * Checks how CalculaValoresBaixa turns a title's charges, a set of flags and a payment date into a
 * gross value, two slots of surcharges and discounts, and a net value. The flags decide which
 * slot, if any, a charge lands in. The tests start from a plain title of 1000, set only the fields
 * under test and compare exact decimals.
 */
#include "src/payments/ValoresBaixa.h"

#include <gtest/gtest.h>

namespace {

using korva::pagamento::CalculaValoresBaixa;
using korva::pagamento::DistribuicaoEncargos;
using korva::pagamento::EncargosTitulo;
using platform::Decimal;

Decimal D(const char* texto) { return Decimal::Parse(QString::fromLatin1(texto)); }

const QDate kBase(2024, 6, 3);

// 1.000,00 in reais, no charges.
EncargosTitulo Titulo()
{
    EncargosTitulo t;
    t.valorAberto = D("1000");
    t.valor = D("1000");
    return t;
}

TEST(ValoresBaixa, AcrescimosPorFlag)
{
    EncargosTitulo atrasado = Titulo();
    atrasado.diasAtraso = 3;
    atrasado.multa = D("20");
    atrasado.mora = D("3");  // 1,00 a day for three days
    atrasado.despesas = D("5");
    atrasado.taxaBoleto = D("2.50");
    DistribuicaoEncargos f;
    f.multa1 = f.mora1 = f.outros2 = true;
    const auto v = CalculaValoresBaixa(atrasado, f, kBase);
    EXPECT_EQ(v.bruto, D("1000"));
    // The late fee enters as the total already held in mora, not multiplied by diasAtraso: 20 + 3
    // = 23.
    EXPECT_EQ(v.acrescimo1, D("23"));
    // One flag brings in both the expenses and the slip fee: 5 + 2.50 = 7.50.
    EXPECT_EQ(v.acrescimo2, D("7.50"));
    EXPECT_EQ(v.Liquido(), D("1030.50"));

    // Not late: fine and late fee stay out, interest still follows the late-fee flag.
    EncargosTitulo emDia = atrasado;
    emDia.diasAtraso = 0;
    emDia.juros = D("4");
    const auto w = CalculaValoresBaixa(emDia, f, kBase);
    // The copy still holds a fine of 20 and a late fee of 3, so a result of exactly 4 proves both
    // were left out.
    EXPECT_EQ(w.acrescimo1, D("4"));
    EXPECT_EQ(w.acrescimo2, D("7.50"));

    // Flags off: nothing.
    const auto z = CalculaValoresBaixa(atrasado, DistribuicaoEncargos{}, kBase);
    EXPECT_EQ(z.Liquido(), D("1000"));
}

TEST(ValoresBaixa, DescontosAntecipados)
{
    struct Caso {
        const char* nome;
        const char* tipo;
        const char* desconto;
        std::optional<QDate> limite;
        const char* esperado;
    } casos[] = {
        // A fixed discount replaces the rebate of its slot.
        {"fixo", "V", "50", QDate(2024, 6, 10), "50"},
        // A percentage adds to it: 10 + 5 % of 1.000.
        {"percentual", "P", "5", QDate(2024, 6, 10), "60"},
        {"no limite", "V", "50", kBase, "50"},
        {"um dia depois do limite", "V", "50", kBase.addDays(-1), "10"},
        {"sem data limite", "V", "50", std::nullopt, "10"},
    };
    DistribuicaoEncargos f;
    f.abatimento1 = f.descontoAte1 = true;
    for (const Caso& c : casos) {
        EncargosTitulo t = Titulo();
        t.abatimento = D("10");
        t.tipoDesconto = QString::fromLatin1(c.tipo);
        t.desconto = D(c.desconto);
        t.dataDesconto = c.limite;
        // The limit day itself still counts. Once it has passed, or when there is none, the slot
        // falls back to the rebate of 10 instead of dropping to 0.
        EXPECT_EQ(CalculaValoresBaixa(t, f, kBase).desconto1, D(c.esperado)) << c.nome;
    }
}

TEST(ValoresBaixa, DescontoDiarioAteOVencimentoOriginal)
{
    DistribuicaoEncargos f;
    f.descontoDiario2 = true;
    const struct {
        std::optional<QDate> vencimento;
        // Five days early at 2 a day gives 10. Paying on the due date, after it or without one
        // earns nothing.
        const char* esperado;
    } casos[] = {
        {kBase.addDays(5), "10"},
        {kBase, "0"},
        {kBase.addDays(-1), "0"},
        {std::nullopt, "0"},
    };
    for (const auto& c : casos) {
        EncargosTitulo t = Titulo();
        t.descontoDiario = D("2");
        t.vencimentoOriginal = c.vencimento;
        const auto v = CalculaValoresBaixa(t, f, kBase);
        EXPECT_EQ(v.desconto2, D(c.esperado));
        EXPECT_EQ(v.desconto1, D("0"));
    }
}

TEST(ValoresBaixa, BrutoDoAbertoOuDoValorConvertido)
{
    EncargosTitulo t = Titulo();
    t.valorAberto = D("400");
    t.taxaAberto = D("5");
    t.taxaValor = D("2");
    t.multa = D("10");
    t.diasAtraso = 1;
    DistribuicaoEncargos f;
    f.multa1 = true;
    auto v = CalculaValoresBaixa(t, f, kBase);
    // A non-zero open value is converted with its own rate, 400 x 5 = 2000, and taxaValor plays no
    // part.
    EXPECT_EQ(v.bruto, D("2000"));
    // The fine is converted with the same rate as the gross: 10 x 5 = 50.
    EXPECT_EQ(v.acrescimo1, D("50"));
    // Open value 0 (waiting for an electronic-payment return): the face value.
    t.valorAberto = D("0");
    v = CalculaValoresBaixa(t, f, kBase);
    EXPECT_EQ(v.bruto, D("2000"));
    t.valor = D("300");
    // The fallback above, 1000 x 2, also gives 2000, the same as the open value did. Changing the
    // face value to 300 tells the two routes apart: 300 x 2 = 600.
    EXPECT_EQ(CalculaValoresBaixa(t, f, kBase).bruto, D("600"));
}

}  // namespace
