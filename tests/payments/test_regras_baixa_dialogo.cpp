#include "src/payments/RegrasBaixaDialogo.h"
#include "src/payments/RegrasLinhaBaixa.h"
#include "src/payments/ValoresBaixa.h"

#include <gtest/gtest.h>

namespace {

using namespace korva::pagamento;
using platform::Decimal;

Decimal D(const char* texto) { return Decimal::Parse(QString::fromLatin1(texto)); }

// Real 1 national, dollar 2 first foreign, euro 3 configured nowhere.
MoedasConfiguradas Config(qint64 me1 = 2, qint64 me2 = 0, bool internacional = false)
{
    return {1, me1, me2, internacional};
}

TEST(MoedaConta, TabelaDeAceite)
{
    struct Caso {
        qint64 conta, titulo;
        MoedasConfiguradas m;
        bool aceita;
    } casos[] = {
        {1, 1, Config(), true},              // national account
        {2, 1, Config(), true},              // first foreign currency
        {3, 1, Config(), false},             // a third currency for a national title
        {3, 2, Config(2, 0, true), true},    // international accounts, foreign title
        {3, 2, Config(2, 0, false), false},  // the title is in a configured currency
        {3, 2, Config(0, 0), true},          // nothing foreign configured, title not national
        {3, 3, Config(), true},              // title outside the configured currencies
        {3, 1, Config(0, 0, true), false},   // national title, international flag does not help
    };
    for (const Caso& c : casos)
        EXPECT_EQ(MoedaContaAceita(c.conta, c.titulo, c.m), c.aceita) << c.conta << " " << c.titulo;
}

TEST(MoedaConta, RecalculoEmTrocaDeConta)
{
    // Another currency than the last account: always.
    EXPECT_TRUE(RecalculaAoTrocarConta(2, 1, 1, Config()));
    // Same national currency, national title: nothing.
    EXPECT_FALSE(RecalculaAoTrocarConta(1, 1, 1, Config()));
    // Same national currency, a title in an unconfigured currency: recomputed.
    EXPECT_TRUE(RecalculaAoTrocarConta(1, 1, 3, Config()));
    // Same foreign currency: nothing.
    EXPECT_FALSE(RecalculaAoTrocarConta(2, 2, 3, Config()));
}

TEST(MoedaConta, DecisaoDoCambio)
{
    EXPECT_EQ(DecideCambio(1, 2, Config()), DecisaoCambio::Unitario);
    EXPECT_EQ(DecideCambio(2, 1, Config()), DecisaoCambio::DoTitulo);
    EXPECT_EQ(DecideCambio(3, 1, Config(0, 0)), DecisaoCambio::Unitario);
    EXPECT_EQ(DecideCambio(1, 3, Config(0, 0)), DecisaoCambio::DoTitulo);
    EXPECT_EQ(DecideCambio(1, 1, Config(0, 0)), DecisaoCambio::Inalterado);
}

TEST(MoedaConta, CambioFechadoFicaFixoComADataDoContrato)
{
    const CambioTitulo fechado = CambioDoTitulo(D("5.25"), QDate(2024, 5, 15), D("5"), QStringLiteral("03/06/2024"));
    EXPECT_EQ(fechado.taxa, D("5.25"));
    EXPECT_FALSE(fechado.editavel);
    EXPECT_EQ(fechado.rotulo, QStringLiteral("Fechamento Câmbio(15/05/2024)"));
    const CambioTitulo aberto = CambioDoTitulo(D("0"), std::nullopt, D("5"), QStringLiteral("03/06/2024"));
    EXPECT_EQ(aberto.taxa, D("5"));
    EXPECT_TRUE(aberto.editavel);
    EXPECT_EQ(aberto.rotulo, QStringLiteral("Valor Câmbio(03/06/2024)"));
}

TEST(Totais, LegendaLidaDeVolta)
{
    EXPECT_EQ(LeValorFormatado(QStringLiteral("1.234.567,89")), D("1234567.89"));
    EXPECT_EQ(LeValorFormatado(QStringLiteral("0,00")), D("0"));
    EXPECT_EQ(LeValorFormatado(QStringLiteral("200,00")), D("200"));
    EXPECT_EQ(LeValorFormatado(QString()), D("0"));
    EXPECT_EQ(FormataValor(D("1234567.89")), QStringLiteral("1.234.567,89"));
}

TEST(Totais, CompensacaoELiquido)
{
    // Receivables worth more than the titles: the titles' total, nothing left.
    EXPECT_EQ(TotalACompensar(D("1500"), D("1000")), D("1000"));
    EXPECT_EQ(LiquidoAposCompensacao(D("1000"), D("1000")), D("0"));
    EXPECT_EQ(TotalACompensar(D("400"), D("1000")), D("400"));
    EXPECT_EQ(LiquidoAposCompensacao(D("1000"), D("400")), D("600"));
    // Nothing chosen.
    EXPECT_EQ(TotalACompensar(D("0"), D("1000")), D("0"));
    EXPECT_EQ(LiquidoAposCompensacao(D("1000"), D("0")), D("1000"));
}

TEST(Totais, OkDeEncontroDeContasSoComLiquidoZero)
{
    EXPECT_FALSE(OkLiberado(QStringLiteral("CD"), QStringLiteral("1.000,00")));
    EXPECT_TRUE(OkLiberado(QStringLiteral("CD"), QStringLiteral("0,00")));
    EXPECT_TRUE(OkLiberado(QStringLiteral("B"), QStringLiteral("1.000,00")));
}

TEST(Campos, HistoricoEEspecie)
{
    const QString soDebito = QStringLiteral("ATENÇÃO: Apenas é permitido informar histórico bancário que possua espécie "
                                            "de tipo 'Débito' ou \"Demonstrativo\". Por favor verifique!");
    EXPECT_EQ(RecusaHistorico(std::nullopt, 0), soDebito);
    EXPECT_EQ(RecusaHistorico(QStringLiteral("C"), 0), soDebito);
    EXPECT_EQ(RecusaHistorico(QStringLiteral("D"), 1),
              QStringLiteral("ATENÇÃO: Não é permitido informar histórico bancário que gera crédito indefinido. Por "
                             "favor verifique!"));
    EXPECT_FALSE(RecusaHistorico(QStringLiteral("D"), 0));
    EXPECT_FALSE(RecusaHistorico(QStringLiteral("M"), 0));

    EXPECT_FALSE(RecusaEspecie(QStringLiteral("D"), false));
    EXPECT_FALSE(RecusaEspecie(QStringLiteral("M"), true));
    EXPECT_EQ(RecusaEspecie(QStringLiteral("M"), false),
              QStringLiteral("ATENÇÃO: Apenas é permitido informar Espécie de tipo 'Débito'. Por favor verifique!"));
    EXPECT_EQ(RecusaEspecie(QStringLiteral("D"), true),
              QStringLiteral("ATENÇÃO: Apenas é permitido informar Espécie de tipo 'Demonstrativo'. Por favor "
                             "verifique!"));
    EXPECT_TRUE(RecusaEspecie(std::nullopt, false));
}

// The dialog's recomputation of a row.
EncargosTitulo Titulo()
{
    EncargosTitulo t;
    t.valorAberto = D("1000");
    t.valor = D("1000");
    return t;
}

const QDate kBase(2024, 6, 3);

TEST(RecalculoDialogo, DolarACincoReais)
{
    EncargosTitulo t = Titulo();
    t.taxaAberto = D("0.2");  // 1 real = 0,20 dollar at 5,00
    const auto v = CalculaValoresDialogo(t, {}, kBase, kBase, kBase);
    EXPECT_EQ(v.Liquido(), D("200"));
    EXPECT_EQ(FormataValor(v.Liquido()), QStringLiteral("200,00"));
}

TEST(RecalculoDialogo, JurosComDespesasSemTaxaDeBoletoDescontoFixoSoma)
{
    EncargosTitulo t = Titulo();
    t.juros = D("4");
    t.despesas = D("6");
    t.taxaBoleto = D("2.50");
    t.abatimento = D("10");
    t.dataDesconto = QDate(2024, 6, 5);
    t.tipoDesconto = QStringLiteral("V");
    t.desconto = D("15");
    DistribuicaoEncargos f;
    f.outros1 = f.mora2 = true;  // interest does not follow mora here
    f.abatimento1 = f.descontoAte1 = true;
    const auto v = CalculaValoresDialogo(t, f, kBase, kBase, kBase);
    EXPECT_EQ(v.acrescimo1, D("10"));
    EXPECT_EQ(v.acrescimo2, D("0"));
    EXPECT_EQ(v.desconto1, D("25"));  // rebate plus the fixed discount
    EXPECT_EQ(v.Liquido(), D("985"));

    // The early discount is held against the date given: past it, none.
    const auto tarde = CalculaValoresDialogo(t, f, QDate(2024, 6, 6), kBase, kBase);
    EXPECT_EQ(tarde.desconto1, D("10"));
}

TEST(RecalculoDialogo, DescontoDiarioNuncaNegativo)
{
    EncargosTitulo t = Titulo();
    t.descontoDiario = D("1");
    t.vencimentoOriginal = QDate(2024, 6, 10);
    DistribuicaoEncargos f;
    f.descontoDiario1 = true;
    // Seven days before the due date.
    EXPECT_EQ(CalculaValoresDialogo(t, f, kBase, kBase, kBase).desconto1, D("7"));
    // Base date after the due date, write-off date before it: no negative discount.
    const auto v = CalculaValoresDialogo(t, f, QDate(2024, 6, 9), QDate(2024, 6, 9), QDate(2024, 6, 12));
    EXPECT_EQ(v.desconto1, D("0"));
    EXPECT_EQ(v.Liquido(), D("1000"));
}

}  // namespace
