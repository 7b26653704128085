/*
 * Tests the rules behind the settlement-type screen as plain functions: which types a currency
 * allows, which panel a type opens, how an entry is classified, and when totals, currency and
 * account let the user go on. Most tests run a small table or a few boundary values, often one
 * cent either side of a limit. No state is shared between them.
 */
#include "src/settlement/RegrasTipoBaixaLiquidacao.h"

#include <gtest/gtest.h>

using namespace korva::liquidacao::tipos;
using platform::Decimal;

TEST(RegrasTipoBaixa, FiltroPelaMoedaDosTitulos)
{
    // national 1, foreign 2 and 3; 9 is none of them
    struct Caso {
        qint64 indice;
        bool contaInternacional;
        FiltroTipos esperado;
    };
    // Index 1 allows everything with either account kind. Index 2 does so only while the account
    // is not international. Codes outside the three, 0 and 9, fall back to bank only.
    const Caso casos[] = {
        {1, false, FiltroTipos::Todos},   {1, true, FiltroTipos::Todos},
        {2, false, FiltroTipos::Todos},   {2, true, FiltroTipos::SoBanco},
        {3, true, FiltroTipos::SoBanco},  {9, false, FiltroTipos::SoBanco},
        {0, false, FiltroTipos::SoBanco},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.indice);
        EXPECT_EQ(FiltroDaMoeda(c.indice, 1, 2, 3, c.contaInternacional), c.esperado);
    }
    EXPECT_EQ(TextoFiltro(FiltroTipos::Todos),
              QStringLiteral("AND t.tipo  IN ('C', 'B', 'N', 'D', 'F', 'V', 'P', 'R', 'CD') "));
    // Compared with the full list, this one drops 'R' and 'CD'. The leading AND and the trailing
    // space belong to the expected text, which continues a WHERE clause.
    EXPECT_EQ(TextoFiltro(FiltroTipos::SemCompensacao),
              QStringLiteral("AND t.tipo  IN ('C', 'B', 'N', 'D', 'F', 'V', 'P') "));
    EXPECT_EQ(TextoFiltro(FiltroTipos::SoBanco), QStringLiteral("AND t.tipo  = 'B' "));
}

TEST(RegrasTipoBaixa, PainelPelaLetra)
{
    struct Caso {
        const char* tipo;
        bool graos;
        Painel painel;
    };
    // The grains flag matters for "D": with it the grains panel opens, without it none does. "F"
    // has no panel even with the flag set, and "V" and "P" share one.
    const Caso casos[] = {
        {"B", false, Painel::Banco},        {"C", false, Painel::Cheque},
        {"V", false, Painel::Conversao},    {"P", false, Painel::Conversao},
        {"D", true, Painel::Graos},         {"D", false, Painel::Nenhum},
        {"R", false, Painel::Retencao},     {"CD", false, Painel::TitulosPagar},
        {"N", false, Painel::Cancelamento}, {"F", true, Painel::Nenhum},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(PainelDoTipo(QString::fromLatin1(c.tipo), c.graos), c.painel);
    }
}

TEST(RegrasTipoBaixa, LancamentoPelaChaveEValor)
{
    // Key 0 means not stored yet. Then any non-zero value, negative included, is a new entry and
    // zero is nothing; with a stored key, zero means removal.
    EXPECT_EQ(ClassificaLancamento(0, Decimal()), Lancamento::Nenhum);
    EXPECT_EQ(ClassificaLancamento(0, Decimal::FromCents(1)), Lancamento::Novo);
    EXPECT_EQ(ClassificaLancamento(0, Decimal::FromCents(-100)), Lancamento::Novo);
    EXPECT_EQ(ClassificaLancamento(7, Decimal::FromCents(500)), Lancamento::Alterado);
    EXPECT_EQ(ClassificaLancamento(7, Decimal::FromCents(0)), Lancamento::Removido);
}

TEST(RegrasTipoBaixa, PainelFechadoSoSemDetalhesESemValor)
{
    // Both conditions are needed: a single cent of value, or a false first argument, keeps the
    // panel open.
    EXPECT_TRUE(PainelTravado(true, Decimal()));
    EXPECT_FALSE(PainelTravado(true, Decimal::FromCents(1)));
    EXPECT_FALSE(PainelTravado(false, Decimal()));
}

TEST(RegrasTipoBaixa, DocumentoDoRecebimentoBanco)
{
    // With the flag false, a third argument of 1 keeps the title's own document and 2 gives
    // "DIVERSOS". With it true the number passed is used as text, even when the third argument is
    // 3.
    EXPECT_EQ(DocumentoRecebimentoBanco(false, 0, 1, QStringLiteral("NF-10/1")), QStringLiteral("NF-10/1"));
    EXPECT_EQ(DocumentoRecebimentoBanco(false, 0, 2, QStringLiteral("NF-10/2")), QStringLiteral("DIVERSOS"));
    EXPECT_EQ(DocumentoRecebimentoBanco(true, 4711, 1, QStringLiteral("NF-10/1")), QStringLiteral("4711"));
    EXPECT_EQ(DocumentoRecebimentoBanco(true, 4712, 3, QStringLiteral("NF-10/3")), QStringLiteral("4712"));
}

TEST(RegrasTipoBaixa, MoedaConferidaSoEmCancelamentoConversaoEPromissoria)
{
    // 100.00. The check needs a type from this list, a value other than zero and the last flag
    // set; dropping either of the latter two turns it off.
    const Decimal cem = Decimal::FromCents(10000);
    for (const char* tipo : {"N", "V", "P"}) {
        SCOPED_TRACE(tipo);
        EXPECT_TRUE(ConfereMoeda(QString::fromLatin1(tipo), cem, true));
        EXPECT_FALSE(ConfereMoeda(QString::fromLatin1(tipo), cem, false));
        EXPECT_FALSE(ConfereMoeda(QString::fromLatin1(tipo), Decimal(), true));
    }
    // The value and the flag that trigger the check above have no effect for these types.
    for (const char* tipo : {"B", "C", "D", "F", "R", "CD"})
        EXPECT_FALSE(ConfereMoeda(QString::fromLatin1(tipo), cem, true)) << tipo;
    EXPECT_EQ(MensagemMoedaDiferente(),
              QStringLiteral("Atenção! A moeda do cancelamento deve ser igual a moeda do(s) título(s) "
                             "selecionado(s)!"));
}

TEST(RegrasTipoBaixa, OkSoComTotaisIguaisAoCentavo)
{
    const Decimal titulos = Decimal::Parse(u"1530.00");
    // Equality is required in both directions: one cent short or one cent over keeps OK disabled.
    EXPECT_TRUE(OkHabilitado(Decimal::Parse(u"1530.00"), titulos));
    EXPECT_TRUE(OkHabilitado(Decimal::Parse(u"1530"), titulos));  // scale does not matter
    EXPECT_FALSE(OkHabilitado(Decimal::Parse(u"1529.99"), titulos));
    EXPECT_FALSE(OkHabilitado(Decimal::Parse(u"1530.01"), titulos));
    // The currency stays editable while the amount is zero or negative, and locks from one cent
    // up.
    EXPECT_TRUE(MoedaRecebimentoEditavel(Decimal()));
    EXPECT_TRUE(MoedaRecebimentoEditavel(Decimal::FromCents(-1)));
    EXPECT_FALSE(MoedaRecebimentoEditavel(Decimal::FromCents(1)));
}

TEST(RegrasTipoBaixa, CompensacaoLimitadaAoMenorTotal)
{
    // The smaller of the two totals wins, on whichever side it stands.
    EXPECT_EQ(ValorCompensacao(Decimal::Parse(u"800.00"), Decimal::Parse(u"1530.00")), Decimal::Parse(u"800.00"));
    EXPECT_EQ(ValorCompensacao(Decimal::Parse(u"2000.00"), Decimal::Parse(u"1530.00")), Decimal::Parse(u"1530.00"));
}

TEST(RegrasTipoBaixa, ContaDoRecebimentoBanco)
{
    // Field order is number, sequence, history code.
    const Conta padrao{QStringLiteral("123-4"), 10, 55};
    const Conta transacao{QStringLiteral("999-0"), 20, 77};
    // The default account wins even though the currencies, 2 and 1, differ.
    EXPECT_EQ(ContaRecebimentoBanco(padrao, transacao, 2, 1)->sequencial, 10);

    // no default: the transaction's account when its currency is the transaction's
    const auto mesmaMoeda = ContaRecebimentoBanco(std::nullopt, transacao, 1, 1);
    ASSERT_TRUE(mesmaMoeda);
    EXPECT_EQ(mesmaMoeda->sequencial, 20);
    EXPECT_EQ(mesmaMoeda->numero, QStringLiteral("999-0"));
    // The transaction's history code 77 is not carried over; only its number and sequence are.
    EXPECT_EQ(mesmaMoeda->codigoHistorico, 0);

    EXPECT_FALSE(ContaRecebimentoBanco(std::nullopt, transacao, 2, 1));
    EXPECT_FALSE(ContaRecebimentoBanco(std::nullopt, std::nullopt, 1, 1));
    // A present but blank account counts as no account, even with matching currencies.
    EXPECT_FALSE(ContaRecebimentoBanco(Conta{}, Conta{}, 1, 1));
}
