/*
 * Checks how a title is valued on the credit date and how typed keys, search filters and barcodes
 * are read. ValoresDoTitulo starts from the open value, places fine, interest, discount and rebate
 * in the slots chosen by the flags, and then evens the net to the updated value through surcharge
 * 1 or discount 1. The valuation tests share one credit date, and some start from the late title
 * built by Atrasado. The remaining tests call small independent functions that return an empty
 * optional when there is nothing usable.
 */
#include "src/settlement/RegrasIdentificacaoTitulo.h"

#include <gtest/gtest.h>

using namespace korva::liquidacao::credito;
using platform::Decimal;

namespace {

Decimal D(const char* s) { return Decimal::Parse(QString::fromLatin1(s)); }

const QDate kCredito(2024, 3, 9);

// The amounts agree on purpose: 1000.00 + 20.00 + 10.00 = 1030.00, so with both flags set nothing
// is left to even out. Tests change one field of this title to open a gap.
TituloAValorar Atrasado()
{
    TituloAValorar t;
    t.aberto = D("1000.00");
    t.atualizado = D("1030.00");
    t.multa = D("20.00");
    t.mora = D("10.00");
    t.diasAtraso = 5;
    return t;
}

TEST(RegrasIdentificacaoTitulo, SemParametrosADiferencaDoAtualizadoViraAcrescimoOuDesconto)
{
    struct Caso {
        const char *aberto, *atualizado, *acrescimo1, *desconto1;
    };
    const Caso casos[] = {
        {"1000.00", "1030.00", "30.00", "0"},  // late: all in surcharge 1
        {"1000.00", "980.00", "0", "20.00"},   // below the open value: discount 1
        {"1000.00", "1000.00", "0", "0"},
    };
    for (const auto& c : casos) {
        TituloAValorar t;
        t.aberto = D(c.aberto);
        t.atualizado = D(c.atualizado);
        // Days late and a fine are set although no flag is, to show that the fine is not
        // separated: the 30.00 goes whole to surcharge 1.
        t.diasAtraso = 3;
        t.multa = D("20.00");
        const auto v = ValoresDoTitulo(t, {}, kCredito);
        EXPECT_EQ(v.bruto, D(c.aberto)) << c.atualizado;
        EXPECT_EQ(v.acrescimo1, D(c.acrescimo1)) << c.atualizado;
        EXPECT_EQ(v.desconto1, D(c.desconto1)) << c.atualizado;
        EXPECT_EQ(v.acrescimo2, Decimal());
        EXPECT_EQ(v.desconto2, Decimal());
        EXPECT_EQ(v.liquido, D(c.atualizado)) << c.atualizado;
    }
}

TEST(RegrasIdentificacaoTitulo, MultaEMoraVaoAosAcrescimosDeSuasBandeiras)
{
    ParametrosRecebimento p;
    p.multa1 = true;
    p.mora2 = true;
    const auto v = ValoresDoTitulo(Atrasado(), p, kCredito);
    EXPECT_EQ(v.acrescimo1, D("20.00"));
    EXPECT_EQ(v.acrescimo2, D("10.00"));
    EXPECT_EQ(v.liquido, D("1030.00"));

    // Not late: the flags give nothing, the whole difference is surcharge 1.
    auto emDia = Atrasado();
    emDia.diasAtraso = 0;
    const auto w = ValoresDoTitulo(emDia, p, kCredito);
    EXPECT_EQ(w.acrescimo1, D("30.00"));
    EXPECT_EQ(w.acrescimo2, Decimal());

    // The updated value below what the flags computed: discount 1 evens it.
    auto menor = Atrasado();
    menor.atualizado = D("1025.00");
    // Gross plus both surcharges gives 1030.00, so 5.00 must come off to reach 1025.00; the
    // surcharges themselves are not reduced.
    const auto x = ValoresDoTitulo(menor, p, kCredito);
    EXPECT_EQ(x.acrescimo1, D("20.00"));
    EXPECT_EQ(x.acrescimo2, D("10.00"));
    EXPECT_EQ(x.desconto1, D("5.00"));
    EXPECT_EQ(x.liquido, D("1025.00"));
}

TEST(RegrasIdentificacaoTitulo, DescontoSoComDataDeDescontoNaOuAposADataDoCredito)
{
    ParametrosRecebimento p;
    p.descontoAte2 = true;
    p.abatimento1 = true;
    struct Caso {
        QDate dataDesconto;
        const char* desconto2;
    };
    // 5% of 1000.00 gives the 50.00, and with the 20.00 rebate the net is already 930.00. When the
    // date rules the percentage out, discount 1 has to cover that 50.00 as well, which is why the
    // check on it below is a minimum.
    const Caso casos[] = {
        {kCredito, "50.00"},             // on the credit date
        {kCredito.addDays(1), "50.00"},  // after
        {kCredito.addDays(-1), "0"},     // before: none
        {QDate(), "0"},                  // no discount date: none
    };
    for (const auto& c : casos) {
        TituloAValorar t;
        t.aberto = D("1000.00");
        t.atualizado = D("930.00");
        t.percentualDesconto = D("5");
        t.abatimento = D("20.00");
        t.dataDesconto = c.dataDesconto;
        const auto v = ValoresDoTitulo(t, p, kCredito);
        EXPECT_EQ(v.desconto2, D(c.desconto2)) << c.dataDesconto.toString().toStdString();
        // The rebate always, and discount 1 evens the net to the updated value.
        EXPECT_EQ(v.bruto + v.acrescimo1 + v.acrescimo2 - v.desconto1 - v.desconto2, D("930.00"));
        EXPECT_EQ(v.liquido, D("930.00"));
        EXPECT_GE(v.desconto1, D("20.00"));
    }
}

}  // namespace

namespace {

// Spaces around the number are dropped, but a letter, comma, exponent or doubled sign rejects the
// whole text instead of yielding the digits before it.
TEST(RegrasIdentificacaoTitulo, ChaveDigitadaSoNumeroInteiro)
{
    EXPECT_EQ(ChaveDigitada(QStringLiteral(" 6110 ")), 6110);
    for (const char* texto : {"61a0", "", "6,1", "1e3", "--1"})
        EXPECT_FALSE(ChaveDigitada(QLatin1String(texto))) << texto;
}

// The flag picks which of the two clients is used, with no fallback to the other: a missing first
// one stays missing even when 200 is at hand. A client of 0 counts as none.
TEST(RegrasIdentificacaoTitulo, PesquisaFiltraPeloClienteDoAdiantamentoOuDaPrimeiraIdentificacao)
{
    EXPECT_EQ(ClienteDaPesquisaTitulos(true, 100, 200), 100);
    EXPECT_EQ(ClienteDaPesquisaTitulos(true, std::nullopt, 200), std::nullopt);
    EXPECT_EQ(ClienteDaPesquisaTitulos(false, 100, 200), 200);
    EXPECT_EQ(ClienteDaPesquisaTitulos(false, 100, 0), std::nullopt);
}

}  // namespace

namespace {

// The position counts from 1: position 4 with size 8 skips "341" and takes the next eight
// characters. Eleven characters are just enough (3 + 8); ten give no number rather than a shorter
// one.
TEST(RegrasIdentificacaoTitulo, NumeroDoBancoNoCodigoDeBarrasPelaPosicaoETamanho)
{
    EXPECT_EQ(NumeroTituloBancoNoCodigo(QStringLiteral("3410001234599"), 4, 8), QStringLiteral("00012345"));
    EXPECT_EQ(NumeroTituloBancoNoCodigo(QStringLiteral("34100012345"), 4, 8), QStringLiteral("00012345"));
    EXPECT_FALSE(NumeroTituloBancoNoCodigo(QStringLiteral("3410001234"), 4, 8));  // too short
    EXPECT_FALSE(NumeroTituloBancoNoCodigo(QStringLiteral("3410001234599"), 0, 0));  // no settings
}

}  // namespace
