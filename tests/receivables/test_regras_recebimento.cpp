// The settlement's rules without a database: roads, defaults of a work row,
// the kind ban's message, gross and net, totals.
#include "src/receivables/RegrasRecebimentoTitulo.h"

#include <gtest/gtest.h>

namespace {

using namespace korva::recebimento;
using platform::Decimal;

Decimal D(const char* t) { return Decimal::Parse(QString::fromLatin1(t)); }

// The amounts are chosen so that 500.00 + 10.00 + 3.40 = 513.40 differs from the updated 523.40; a
// net computed from its parts would be noticed. The discount is a percentage, 10% of the open
// 500.00 being 50.00, while the rebate is an amount.
TituloPendente Titulo()
{
    TituloPendente t;
    t.sequencialTituloReceber = 7;
    t.valorAberto = D("500.00");
    t.valorAtualizado = D("523.40");
    t.valorMulta = D("10.00");
    t.valorMora = D("3.40");
    t.diasAtraso = 4;
    t.dataDesconto = QDate(2024, 5, 10);
    t.desconto = D("10");
    t.abatimento = D("7.00");
    return t;
}

// The first letter decides, in either case: "b " is still Banco and "CD" is Cheque. Empty text and
// letters without a road give Invalido.
TEST(RegrasRecebimento, RoteiroPorLetra)
{
    const struct {
        const char* tipo;
        Roteiro roteiro;
    } casos[] = {{"D", Roteiro::Direto},   {"F", Roteiro::Direto},    {"N", Roteiro::Direto},
                 {"B", Roteiro::Banco},    {"C", Roteiro::Cheque},    {"V", Roteiro::Conversao},
                 {"b ", Roteiro::Banco},   {"CD", Roteiro::Cheque},   {"A", Roteiro::Invalido},
                 {"", Roteiro::Invalido},  {"T", Roteiro::Invalido}};
    for (const auto& c : casos)
        EXPECT_EQ(RoteiroDoTipo(QString::fromLatin1(c.tipo)), c.roteiro) << c.tipo;
    EXPECT_TRUE(MensagemTipoInvalido().startsWith(QStringLiteral("Tipo de baixa inválida !\r")));
}

// Which flag puts what where; only a late title takes fine and interest.
TEST(RegrasRecebimento, ValoresPadraoPorParametro)
{
    struct Caso {
        const char* nome;
        // A plain function pointer is enough because the lambdas capture nothing. Each one
        // switches on just the flags its case is about, and the rest keep their defaults.
        void (*liga)(ParametrosRecebimento&);
        int diasAtraso;
        QDate dataBase;
        const char *a1, *a2, *d1, *d2;
    };
    // The first date equals the dataDesconto set in Titulo, so the pair tests the edge: on the day
    // itself the discount still counts, one day later it is gone. The rebate has no such limit.
    const QDate ate(2024, 5, 10), depois(2024, 5, 11);
    // Flags add up and do not exclude each other. Fine and interest in field 1 give 10.00 + 3.40 =
    // 13.40, and interest is entered again in field 2 when its flag is on there too. Likewise
    // discount and rebate together in field 2 give 50.00 + 7.00 = 57.00.
    const Caso casos[] = {
        {"só multa em 1", [](ParametrosRecebimento& p) { p.acrescimo1Multa = true; }, 4, ate, "10.00", "0", "0", "0"},
        {"multa sem atraso", [](ParametrosRecebimento& p) { p.acrescimo1Multa = true; p.acrescimo2Mora = true; }, 0,
         ate, "0", "0", "0", "0"},
        {"multa e mora em 1, mora em 2",
         [](ParametrosRecebimento& p) { p.acrescimo1Multa = p.acrescimo1Mora = p.acrescimo2Mora = true; }, 4, ate,
         "13.40", "3.40", "0", "0"},
        {"multa em 2", [](ParametrosRecebimento& p) { p.acrescimo2Multa = true; }, 1, ate, "0", "10.00", "0", "0"},
        {"desconto até a data", [](ParametrosRecebimento& p) { p.desconto1DescontoAte = true; }, 0, ate, "0", "0",
         "50.00", "0"},
        {"desconto um dia depois", [](ParametrosRecebimento& p) { p.desconto1DescontoAte = true; }, 0, depois, "0",
         "0", "0", "0"},
        {"abatimento sem data", [](ParametrosRecebimento& p) { p.desconto2Abatimento = true; }, 0, depois, "0", "0",
         "0", "7.00"},
        {"desconto e abatimento em 2",
         [](ParametrosRecebimento& p) { p.desconto2DescontoAte = p.desconto2Abatimento = true; }, 0, ate, "0", "0",
         "0", "57.00"},
        {"nada ligado", [](ParametrosRecebimento&) {}, 4, ate, "0", "0", "0", "0"},
    };
    for (const auto& c : casos) {
        ParametrosRecebimento p;
        // The accounts are copied to the row whichever flags are on, even in the case where none
        // is and the amounts stay zero.
        p.contaAcrescimo1 = QStringLiteral("3.1");
        p.contaDesconto2 = QStringLiteral("4.2");
        c.liga(p);
        TituloPendente t = Titulo();
        t.diasAtraso = c.diasAtraso;
        const LinhaRecebimento l = ValoresPadrao(t, p, 12, c.dataBase);
        EXPECT_EQ(l.acrescimo1, D(c.a1)) << c.nome;
        EXPECT_EQ(l.acrescimo2, D(c.a2)) << c.nome;
        EXPECT_EQ(l.desconto1, D(c.d1)) << c.nome;
        EXPECT_EQ(l.desconto2, D(c.d2)) << c.nome;
        // The net is the updated value, not recomputed from the others.
        EXPECT_EQ(l.valorLiquido, D("523.40")) << c.nome;
        EXPECT_EQ(l.valorBruto, D("500.00")) << c.nome;
        EXPECT_EQ(l.codigoTipoBaixa, 12);
        EXPECT_EQ(l.data, c.dataBase);
        EXPECT_EQ(l.contaAcrescimo1, QStringLiteral("3.1"));
        EXPECT_EQ(l.contaDesconto2, QStringLiteral("4.2"));
    }
}

TEST(RegrasRecebimento, DescontoSemDataContaComoVencido)
{
    ParametrosRecebimento p;
    p.desconto1DescontoAte = true;
    TituloPendente t = Titulo();
    t.dataDesconto = QDate();
    // The base date lies far before any deadline in these tests, so the zero can only come from
    // the missing date. An invalid QDate sorts before every valid one.
    EXPECT_EQ(ValoresPadrao(t, p, 1, QDate(2000, 1, 1)).desconto1, D("0"));
}

// A full return keeps the title's key but brings in no amounts and no accounts.
TEST(RegrasRecebimento, DevolucaoIntegralZeraTudo)
{
    const LinhaRecebimento l = LinhaDevolucaoIntegral(7, 3, QDate(2024, 5, 10));
    EXPECT_EQ(l.sequencialTituloReceber, 7);
    EXPECT_TRUE(l.valorBruto.IsZero() && l.valorLiquido.IsZero() && l.acrescimo1.IsZero() && l.desconto2.IsZero());
    EXPECT_TRUE(l.contaAcrescimo1.isEmpty() && l.contaDesconto2.isEmpty());
}

// An empty list means there is nothing to object to and yields no message; otherwise the titles
// are joined by commas into a single one.
TEST(RegrasRecebimento, MensagemDoTipoProibido)
{
    EXPECT_FALSE(MensagemTipoProibido({}).has_value());
    EXPECT_EQ(*MensagemTipoProibido({QStringLiteral("100/01"), QStringLiteral("100/02")}),
              QStringLiteral("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): "
                             "100/01, 100/02!"));
}

// The enum names the value that was typed, which is kept while the other is recalculated in place:
// 100.00 + 2.50 - 1.00 = 101.50.
TEST(RegrasRecebimento, BrutoELiquidoIdaEVolta)
{
    LinhaRecebimento l;
    l.valorBruto = D("100.00");
    l.acrescimo1 = D("2.50");
    l.desconto1 = D("1.00");
    AtualizaValor(l, ValorDigitado::Bruto);
    EXPECT_EQ(l.valorLiquido, D("101.50"));
    // Clearing the gross value first ensures that the 100.00 below is worked back from the net,
    // 101.50 - 2.50 + 1.00, and is not left over from before.
    l.valorBruto = D("0");
    AtualizaValor(l, ValorDigitado::Liquido);
    EXPECT_EQ(l.valorBruto, D("100.00"));
}

TEST(RegrasRecebimento, TotalEmDuasCasas)
{
    std::vector<LinhaRecebimento> linhas(3);
    linhas[0].valorLiquido = D("101.50");
    linhas[1].valorLiquido = D("200.00");
    linhas[2].valorLiquido = D("50.00");
    EXPECT_EQ(TotalLiquido(linhas), D("351.50"));
    EXPECT_EQ(FormataTotal(TotalLiquido(linhas)), QStringLiteral("351,50"));
    // The sum is now 1234868.505, and its half cent must go up to 51.
    linhas[2].valorLiquido = D("1234567.005");
    EXPECT_EQ(FormataTotal(TotalLiquido(linhas)), QStringLiteral("1.234.868,51"));
    EXPECT_EQ(FormataTotal(TotalLiquido({})), QStringLiteral("0,00"));
}

// Two dates compare by calendar, so 2 May is not before 10 April although its text sorts first.
// Numbers compare by value, putting 9 before 10, but T10 and T9 are text, where 1 precedes 9.
// Letter case is ignored, and equal cells give false, as a sort's ordering requires.
TEST(RegrasRecebimento, CelulasOrdenamComoDataValorOuTexto)
{
    struct Caso {
        const char *a, *b;
        bool antes;
    } casos[] = {{"02/05/2024", "10/04/2024", false}, {"100,00", "1.000,00", true}, {"9", "10", true},
                 {"abc", "ABD", true}, {"T10", "T9", true}, {"", "1,00", true}, {"5,00", "5,00", false}};
    for (const auto& c : casos)
        EXPECT_EQ(CelulaAntes(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.antes) << c.a << " " << c.b;
    // The result lists original row positions, not values: 100,00 at position 1 comes first. The
    // vector needs its own parentheses because the macro would split its arguments at the commas
    // inside the braces.
    EXPECT_EQ(OrdemDasLinhas({QStringLiteral("500,00"), QStringLiteral("100,00"), QStringLiteral("500,00")}),
              (std::vector<int>{1, 0, 2}));  // ties keep their order
}

}  // namespace
