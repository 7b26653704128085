// The arithmetic and choices of the instructions given to a return's titles,
// without a window or a database.
#include "src/receivables/RegrasInstrucaoDevolucao.h"

#include <gtest/gtest.h>

using namespace korva::titulo_receber;
using platform::Decimal;

namespace {

Decimal D(const char* texto) { return Decimal::Parse(QString::fromLatin1(texto)); }

// Despite the name, the value is rounded rather than cut: 1.2349 has 4 as its third decimal and
// stays at 1.23, while 1.2399 has 9 there and becomes 1.24. A 5 moves away from zero on both
// sides, so -1.235 gives -1.24.
TEST(RegrasInstrucaoDevolucao, TruncarKeepsTwoDecimalsAndTheThirdDecidesTheCent)
{
    // The expected values are compared as text, so the two decimals must be written out: "10" has
    // to come back as "10.00".
    const std::pair<const char*, const char*> casos[] = {
        {"1.235", "1.24"}, {"1.2349", "1.23"}, {"1.2399", "1.24"}, {"2.675", "2.68"},
        {"10", "10.00"},   {"0.005", "0.01"},  {"0.0049", "0.00"}, {"-1.235", "-1.24"}};
    for (const auto& [valor, esperado] : casos)
        EXPECT_EQ(Truncar(D(valor)).ToString(), QLatin1String(esperado)) << valor;
}

TEST(RegrasInstrucaoDevolucao, TheComplementProposedByTheReturn)
{
    struct Caso {
        const char* nome;
        ContextoDevolucao devolucao;
        TituloProposta titulo;
        const char* esperado;
    };
    // Discount and ICMS ST add up to 90.00 here. An open value of 100.00 covers that and 90.00 is
    // proposed; an open value of 80.00 does not, and is proposed itself.
    ContextoDevolucao integral;
    integral.integral = true;
    integral.totalDesconto2 = D("80.00");
    integral.totalValorIcmsSt = D("10.00");
    // The copy keeps the 80.00 and 10.00 but drops the full-return flag, so type 3 alone must lead
    // to the same rule.
    ContextoDevolucao bonificacao = integral;
    bonificacao.integral = false;
    bonificacao.tipoDevolucao = 3;
    ContextoDevolucao parcial;
    parcial.totalGeral = D("45.10");
    // The full-return flag is on as well, yet the grouped rule must win. With a rebate of 30.00
    // and a discount of 80.00, a title of 100.00 cannot hold both and gets 100.00 - 30.00 = 70.00;
    // one of 200.00 can, and gets the discount of 80.00.
    ContextoDevolucao agrupado;
    agrupado.pedidoAgrupado = 1;
    agrupado.integral = true;
    agrupado.totalDesconto = D("80.00");
    // This starts as a full return too, so the expected 1.24 shows that composition O is decided
    // before that rule and that 1.235 is rounded to the cent.
    ContextoDevolucao composicao = integral;
    composicao.composicao = QStringLiteral("O");
    composicao.descontoSobrepreco = D("1.235");
    const Caso casos[] = {
        {"open value below the discount and ICMS ST", integral, {D("100"), D("0"), D("80.00")}, "80.00"},
        {"open value covers them", integral, {D("100"), D("0"), D("100.00")}, "90.00"},
        {"a bonus return takes the same rule", bonificacao, {D("100"), D("0"), D("95.00")}, "90.00"},
        {"partial return: the returned total", parcial, {D("100"), D("0"), D("100")}, "45.10"},
        {"grouped: value below rebate and discount", agrupado, {D("100.00"), D("30.00"), D("100")}, "70.00"},
        {"grouped: value covers them", agrupado, {D("200.00"), D("30.00"), D("200")}, "80.00"},
        {"composition O: the overprice discount", composicao, {D("100"), D("0"), D("1")}, "1.24"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(TextoComplemento(ComplementoProposto(caso.devolucao, caso.titulo)), QLatin1String(caso.esperado))
            << caso.nome;
}

TEST(RegrasInstrucaoDevolucao, AComplementIsAPlainNumberWithTwoDecimals)
{
    EXPECT_EQ(TextoComplemento(D("1234.5")), QStringLiteral("1234.50"));
    EXPECT_EQ(TextoComplemento(D("70")), QStringLiteral("70.00"));
}

// The result is a column name, empty when the return's type brings no instruction. For types 0 and
// 1 the full-return flag and the electronic flag choose among four columns, but a weight break on
// type 0 leads to the classification columns instead.
TEST(RegrasInstrucaoDevolucao, TheInstructionANewCollectionKindBrings)
{
    struct Caso {
        int tipo;
        bool integral, quebra, eletronica;
        const char* coluna;
    };
    const Caso casos[] = {
        {6, false, false, true, "classificacao_com_envio"},  {0, false, true, false, "classificacao_sem_envio"},
        {0, true, false, true, "codigo_instrucao_integral"}, {1, true, false, false, "instrucao_integral_deposito"},
        {1, false, false, true, "codigo_instrucao_parcial"}, {0, false, false, false, "instrucao_parcial_deposito"},
        {8, true, false, true, "devolucao_outra_venda_c_envio"},
        {8, false, false, false, "devolucao_outra_venda_s_envio"},
        {3, true, false, true, ""},                           {2, false, false, false, ""},
    };
    for (const Caso& caso : casos) {
        ContextoDevolucao d;
        d.tipoDevolucao = caso.tipo;
        d.integral = caso.integral;
        d.quebraPeso = caso.quebra;
        EXPECT_EQ(ColunaInstrucaoDaEspecie(d, caso.eletronica), QLatin1String(caso.coluna)) << caso.tipo;
    }
}

// The starting context passes, and each lambda spoils one condition, so a false result can be
// blamed on that condition alone.
TEST(RegrasInstrucaoDevolucao, OnlyAFullReturnOfAPlainOrderChecksItsTotalOnClosing)
{
    ContextoDevolucao d;
    d.integral = true;
    EXPECT_TRUE(ConfereTotalAoFechar(d));
    d.tipoDevolucao = 1;
    EXPECT_TRUE(ConfereTotalAoFechar(d));
    // The unary plus turns each lambda into a plain function pointer. Without it every lambda has
    // its own type and the braced list could not be deduced.
    for (auto muda : {+[](ContextoDevolucao& c) { c.integral = false; }, +[](ContextoDevolucao& c) { c.tipoDevolucao = 3; },
                      +[](ContextoDevolucao& c) { c.pedidoAgrupado = 1; },
                      +[](ContextoDevolucao& c) { c.composicao = QStringLiteral("O"); }}) {
        // A fresh copy per round keeps one change from leaking into the next.
        ContextoDevolucao outro = d;
        muda(outro);
        EXPECT_FALSE(ConfereTotalAoFechar(outro));
    }
    EXPECT_EQ(DivergenciaTotalDevolucao(D("100.00"), D("120.00")),
              QStringLiteral("Valor da Instrução (R$ 100,00) não confere com o Valor Total da Devolução (R$ 120,00). "
                             "Deseja Continuar!"));
    // Equality is by value, not by written digits: 1234.5 and 1234.50 agree, and agreement is
    // reported as an empty text.
    EXPECT_EQ(DivergenciaTotalDevolucao(D("1234.5"), D("1234.50")), QString());
}

// A dot groups thousands when a comma follows, as in 1.234,56, but is the decimal mark when it
// stands alone, as in 12.5. A refused text is reported through recusa.
TEST(RegrasInstrucaoDevolucao, ANumericComplementIsANonNegativeNumber)
{
    EXPECT_EQ(LeComplementoNumerico(QStringLiteral("1.234,56")).valor, D("1234.56"));
    EXPECT_EQ(LeComplementoNumerico(QStringLiteral("12.5")).valor, D("12.5"));
    EXPECT_EQ(LeComplementoNumerico(QStringLiteral("-3")).recusa, QStringLiteral("Não são permitidos valores negativos!"));
    EXPECT_FALSE(LeComplementoNumerico(QStringLiteral("abc")).recusa.isEmpty());
}

}  // namespace
