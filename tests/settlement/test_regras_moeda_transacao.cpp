/*
 * Tests the decision taken when a currency is typed for a transaction. DecideMudanca receives the
 * typed text, the currency row read for it (or none) and a context, and answers with a refusal or
 * with what to apply: whether the exchange fields show and which rate to set. The tests follow
 * that path from the refusals, through the unchanged currency, to the choice of rate.
 */
#include "src/settlement/RegrasMoedaTransacao.h"

#include <gtest/gtest.h>

using namespace korva::liquidacao::moeda;
using platform::Decimal;

namespace {

// Reais 1 national, dollars 2 foreign, euros 3 neither.
MoedaLida Moeda(qint64 codigo, const char* valorIndice = "5.25")
{
    MoedaLida m;
    m.codigo = codigo;
    m.nacional = 1;
    m.estrangeira1 = 2;
    m.valorIndice = Decimal::Parse(QString::fromLatin1(valorIndice));
    return m;
}

}  // namespace

TEST(RegrasMoedaTransacao, RecusasNaOrdemDasChecagens)
{
    ContextoMudanca c;
    // Differs from the codes typed below, so the unchanged-currency case can't stand in for a
    // refusal.
    c.ultimaAplicada = 1;
    Mudanca m = DecideMudanca(QStringLiteral("  "), std::nullopt, c);
    EXPECT_EQ(m.recusa, QStringLiteral("Moeda Inválida"));
    EXPECT_TRUE(m.aviso);
    EXPECT_FALSE(m.aplica);

    // A code with no row read for it. Unlike blank text, this refusal doesn't carry the warning
    // flag.
    m = DecideMudanca(QStringLiteral("9"), std::nullopt, c);
    EXPECT_EQ(m.recusa, QStringLiteral("A moeda selecionada não existe !"));
    EXPECT_FALSE(m.aviso);

    m = DecideMudanca(QStringLiteral("3"), Moeda(3), c);
    EXPECT_EQ(m.recusa, QStringLiteral("A moeda selecionada não pode ser utilizada para recebimento !"));
    // international-currency mode takes any currency
    c.internacional = true;
    EXPECT_EQ(DecideMudanca(QStringLiteral("3"), Moeda(3), c).recusa, std::nullopt);
}

TEST(RegrasMoedaTransacao, AMesmaMoedaNaoAplicaNada)
{
    ContextoMudanca c;
    // Equal to the typed code 2. Without this match a foreign currency would take the 5.25 index
    // rate, as the table in the next test shows.
    c.ultimaAplicada = 2;
    const Mudanca m = DecideMudanca(QStringLiteral("2"), Moeda(2), c);
    EXPECT_EQ(m.recusa, std::nullopt);
    EXPECT_FALSE(m.aplica);
    EXPECT_EQ(m.tcValor, std::nullopt);
}

TEST(RegrasMoedaTransacao, TaxaECambioPorModoEMoeda)
{
    struct Caso {
        const char* nome;
        bool internacional, cancelamento;
        qint64 moeda, indiceTitulo;
        bool mostraCambio;
        std::optional<Decimal> tcValor;
    };
    // Three distinct rates, so the result tells which source was used: fixed 1, the selection or
    // the index.
    const Decimal um(1), selecao = Decimal::Parse(u"4.10"), indice = Decimal::Parse(u"5.25");
    const Caso casos[] = {
        {"normal, nacional", false, false, 1, 2, false, um},
        {"normal, estrangeira: valor do índice na data", false, false, 2, 1, true, indice},
        {"internacional, nacional com título de fora: taxa da seleção", true, false, 1, 3, true, selecao},
        // no selection window behind a cancellation: the stored rate stays
        {"internacional, cancelamento", true, true, 1, 3, true, std::nullopt},
        {"internacional, nacional com título em dólar", true, false, 1, 2, false, um},
        {"internacional, outra moeda", true, false, 3, 3, false, um},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        ContextoMudanca c;
        c.internacional = k.internacional;
        c.cancelamento = k.cancelamento;
        c.indiceTituloAtual = k.indiceTitulo;
        c.tcValorSelecao = selecao;
        // Matches no currency in the table, so every case counts as a change.
        c.ultimaAplicada = 99;
        const Mudanca m = DecideMudanca(QString::number(k.moeda), Moeda(k.moeda), c);
        EXPECT_TRUE(m.aplica);
        EXPECT_EQ(m.mostraCambio, k.mostraCambio);
        EXPECT_EQ(m.tcValor, k.tcValor);
    }
}
