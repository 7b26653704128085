// The rules of the detail window's further pages: receipt history, currency
// summary rows, boleto buttons, comments and the invoice guard of boletos.
#include "src/receivables/RegrasPaginasTitulo.h"

#include <gtest/gtest.h>

using namespace korva::titulo_receber;
using platform::Decimal;

namespace {

// The settlement date is set one day after the row's date so that a test can tell whether
// HistoricoRecebimento keeps or drops it. The kind is left empty, which lets the tests see what
// each source fills in.
LinhaHistorico Linha(QDate data, int banco, const char* valor)
{
    LinhaHistorico l;
    l.data = data;
    l.banco = banco;
    l.valor = Decimal::Parse(QString::fromLatin1(valor));
    l.dataLiquidacao = data.addDays(1);
    return l;
}

// The face value and the received value differ on purpose: a swap of gross and net in the history
// row would show. The valid dataBaixa is what makes the title count as settled.
TituloDoHistorico Baixado()
{
    TituloDoHistorico t;
    t.numeroTitulo = QStringLiteral("5001/01");
    t.dataBaixa = QDate(2025, 3, 4);
    t.valor = Decimal::Parse(u"1000.00");
    t.valorRecebido = Decimal::Parse(u"980.50");
    t.cifra = QStringLiteral("R$");
    t.usuarioBaixa = QStringLiteral("ANA");
    return t;
}

// The 19.50 between 1000.00 and 980.50 is not explained as a discount: the row carries both values
// while additions and discounts stay zero.
TEST(HistoricoRecebimento, TituloBaixadoSemRecebimentosMostraUmaLinhaBAI)
{
    FontesHistorico f;
    f.titulo = Baixado();
    const auto linhas = HistoricoRecebimento(f);
    ASSERT_EQ(linhas.size(), 1u);
    const LinhaHistorico& l = linhas[0];
    EXPECT_EQ(l.especie, QStringLiteral("BAI"));
    EXPECT_EQ(l.documento.toString(), QStringLiteral("5001/01"));
    EXPECT_EQ(l.valor, Decimal::Parse(u"1000.00"));
    EXPECT_EQ(l.valorLiquido, Decimal::Parse(u"980.50"));
    EXPECT_EQ(l.acrescimos, Decimal());
    EXPECT_EQ(l.descontos, Decimal());
    EXPECT_EQ(l.usuario, QStringLiteral("ANA"));
    EXPECT_EQ(l.situacao, QStringLiteral("Aprovação"));
    EXPECT_EQ(l.data, QDate(2025, 3, 4));
}

// A settled title gets its own BAI row only if receipts, cheques and invoices are all empty. A
// workflow row does not suppress it, so that case ends with two rows; an open title with no
// sources ends with none.
TEST(HistoricoRecebimento, LinhaDoTituloSoSemLinhaNasTresPrimeirasFontes)
{
    struct Caso {
        const char* nome;
        int recebimentos, cheques, faturas, workflow;
        bool baixado;
        bool linhaBAI;
    };
    const Caso casos[] = {
        {"recebimento", 1, 0, 0, 0, true, false},
        {"cheque", 0, 1, 0, 0, true, false},
        {"fatura", 0, 0, 1, 0, true, false},
        {"so workflow", 0, 0, 0, 1, true, true},
        {"aberto", 0, 0, 0, 0, false, false},
    };
    for (const Caso& c : casos) {
        FontesHistorico f;
        f.titulo = Baixado();
        // An invalid date is how an open title is expressed.
        if (!c.baixado)
            f.titulo.dataBaixa = QDate();
        // A count of 0 leaves the source empty, so the numbers in the case table decide directly
        // which sources have rows.
        f.recebimentos.assign(c.recebimentos, Linha(QDate(2025, 1, 1), 1, "1"));
        f.cheques.assign(c.cheques, Linha(QDate(2025, 1, 1), 1, "1"));
        f.faturas.assign(c.faturas, Linha(QDate(2025, 1, 1), 1, "1"));
        f.faturasWorkflow.assign(c.workflow, Linha(QDate(2025, 1, 1), 1, "1"));
        const auto linhas = HistoricoRecebimento(f);
        const bool temBAI = std::any_of(linhas.begin(), linhas.end(),
                                        [](const LinhaHistorico& l) { return l.especie == QLatin1String("BAI"); });
        EXPECT_EQ(temBAI, c.linhaBAI) << c.nome;
        // The size check also catches rows that are lost or doubled, which the search for BAI
        // would miss.
        EXPECT_EQ(linhas.size(), size_t(c.recebimentos + c.cheques + c.faturas + c.workflow + (c.linhaBAI ? 1 : 0)))
            << c.nome;
    }
}

// The sources are filled out of date order so that the result proves a merge: 5 January, then two
// rows of 10 February told apart by bank, then 1 March.
TEST(HistoricoRecebimento, CadaFonteComSuaEspecieSituacaoEOrdemPorDataEBanco)
{
    FontesHistorico f;
    // Receipts bring their own kind, here DEP, and it must survive. Cheques and invoices arrive
    // without one and come out as PRE and FAT.
    LinhaHistorico r = Linha(QDate(2025, 2, 10), 341, "10");
    r.especie = QStringLiteral("DEP");
    f.recebimentos = {r};
    f.cheques = {Linha(QDate(2025, 2, 10), 1, "20")};
    LinhaHistorico fat = Linha(QDate(2025, 1, 5), 0, "30");
    // The note is longer than the history keeps; 300 characters must come back as 240.
    fat.observacao = QString(300, QLatin1Char('x'));
    f.faturas = {fat};
    f.faturasWorkflow = {Linha(QDate(2025, 3, 1), 0, "40")};
    const auto linhas = HistoricoRecebimento(f);
    ASSERT_EQ(linhas.size(), 4u);
    EXPECT_EQ(linhas[0].especie, QStringLiteral("FAT"));
    EXPECT_EQ(linhas[0].observacao.size(), 240);
    // Linha gave this invoice a settlement date of 6 January, so an invalid value here means it
    // was removed, unlike the receipt below, which keeps 11 February.
    EXPECT_FALSE(linhas[0].dataLiquidacao.isValid());
    // Same day: bank 1 before bank 341.
    EXPECT_EQ(linhas[1].especie, QStringLiteral("PRE"));
    EXPECT_EQ(linhas[2].especie, QStringLiteral("DEP"));
    EXPECT_EQ(linhas[2].dataLiquidacao.toDate(), QDate(2025, 2, 11));
    EXPECT_EQ(linhas[3].situacao, QStringLiteral("Aguardando Aprovação"));
    EXPECT_EQ(linhas[3].especie, QStringLiteral("FAT"));
    // The loop stops before the last row because the workflow invoice is the one still awaiting
    // approval.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(linhas[i].situacao, QStringLiteral("Aprovação")) << i;
}

// The first currency is kept when it equals one of the next two; otherwise the last argument, the
// national one, is used. IGPM matches neither and becomes R$, and an empty currency also ends as
// R$ although it equals the empty ones beside it.
TEST(HistoricoRecebimento, MoedaDaFaturaEAEstrangeiraDoTituloOuANacional)
{
    EXPECT_EQ(CifraDaFatura("US$", "US$", "EUR", "R$"), QStringLiteral("US$"));
    EXPECT_EQ(CifraDaFatura("EUR", "US$", "EUR", "R$"), QStringLiteral("EUR"));
    EXPECT_EQ(CifraDaFatura("IGPM", "US$", "EUR", "R$"), QStringLiteral("R$"));
    EXPECT_EQ(CifraDaFatura("", "", "", "R$"), QStringLiteral("R$"));
}

// Received currencies take precedence over configured ones: with US$ and EUR configured and only
// GBP received, the first row shows GBP and the second is hidden rather than falling back to EUR.
TEST(ResumoMoedas, TresCasosDasLinhasLiquidado)
{
    struct Caso {
        const char* nome;
        ConfigResumo c;
        bool primeira, segunda;
        const char *legenda1, *legenda2;
    };
    // With nothing received, the number in the middle matters. With 2 both rows appear even
    // without currencies, giving empty brackets, and with 1 both stay hidden even though
    // currencies are configured. The space closing each caption is part of the expected text.
    const Caso casos[] = {
        {"nada estrangeiro", {"", "", 0, "", ""}, false, false, "", ""},
        {"configuradas sem recebimento", {"US$", "EUR", 0, "", ""}, true, true, "Liquidado (US$) ", "Liquidado (EUR) "},
        {"conta 2 sem recebimento", {"", "", 2, "", ""}, true, true, "Liquidado () ", "Liquidado () "},
        {"conta internacional sem recebimento", {"US$", "EUR", 1, "", ""}, false, false, "", ""},
        {"uma moeda recebida", {"US$", "EUR", 0, "GBP", ""}, true, false, "Liquidado (GBP) ", ""},
        {"duas moedas recebidas", {"", "", 1, "GBP", "CHF"}, true, true, "Liquidado (GBP) ", "Liquidado (CHF) "},
    };
    for (const Caso& c : casos) {
        const LinhasLiquidado r = LinhasDoResumo(c.c);
        EXPECT_EQ(r.primeira, c.primeira) << c.nome;
        EXPECT_EQ(r.segunda, c.segunda) << c.nome;
        EXPECT_EQ(r.legendaPrimeira, QString::fromUtf8(c.legenda1)) << c.nome;
        EXPECT_EQ(r.legendaSegunda, QString::fromUtf8(c.legenda2)) << c.nome;
    }
}

// The first amount must be zero and at least one of the other three must not be. Four zeros
// therefore keep the quote, and so does a single cent left in the first amount.
TEST(ResumoMoedas, TituloQuitadoZeraACotacaoDoDia)
{
    const Decimal zero, cem(100);
    EXPECT_TRUE(ZeraCotacaoHoje(zero, cem, zero, zero));
    EXPECT_TRUE(ZeraCotacaoHoje(zero, zero, zero, cem));
    EXPECT_TRUE(ZeraCotacaoHoje(zero, zero, cem, zero));
    EXPECT_FALSE(ZeraCotacaoHoje(zero, zero, zero, zero));
    EXPECT_FALSE(ZeraCotacaoHoje(Decimal::Parse(u"0.01"), cem, cem, cem));
}

// With 0 as the first argument, a zero amount counts as absent and the next one is used. With 1
// there is no such fallback: a zero in the receipt currency stays zero even when the other amount
// is 100.
TEST(ResumoMoedas, LiquidoEstrangeiroPelaContaMoedaInternacional)
{
    const Decimal zero, cem(100), dez(10);
    EXPECT_EQ(LiquidoEstrangeiro(0, cem, dez), cem);   // configured currency wins
    EXPECT_EQ(LiquidoEstrangeiro(0, zero, dez), dez);  // falls back to the receipt currency
    EXPECT_EQ(LiquidoEstrangeiro(1, cem, dez), dez);   // counted per receipt currency
    EXPECT_EQ(LiquidoEstrangeiro(1, cem, zero), zero);
}

// Kind CO and origin F each make the buttons usable even with an invoice present. Otherwise
// METODO_A without an invoice is needed, as the first two rows show by differing in the invoice
// flag alone.
TEST(BotoesBoleto, RegraDosCincoBotoes)
{
    struct Caso {
        const char* nome;
        TituloDoBoleto t;
        bool usavel;
    };
    const Caso casos[] = {
        {"metodo A sem nota", {true, false, "METODO_A", "BO", "D", false}, true},
        {"metodo A com nota", {true, true, "METODO_A", "BO", "D", false}, false},
        {"sem especie", {false, false, "METODO_A", "", "D", false}, false},
        {"especie CO", {true, true, "METODO_C", "CO", "D", false}, true},
        {"faturamento", {false, true, "METODO_C", "", "F", false}, true},
        {"diversos sem CO nem metodo A", {true, false, "METODO_C", "BO", "D", false}, false},
    };
    for (const Caso& c : casos) {
        const BotoesBoleto b = BotoesDoBoleto(c.t);
        // While the last flag of the title is off the five buttons move together, so one expected
        // value serves them all.
        for (bool botao : {b.visualiza, b.envia, b.atualizar, b.substituir, b.complementar})
            EXPECT_EQ(botao, c.usavel) << c.nome;
    }
}

TEST(BotoesBoleto, AutorizacaoSupplierDeixaSoVisualizaEEnvia)
{
    // This is the first title of the previous test with only its last flag turned on, so the three
    // lost buttons are due to that flag.
    const BotoesBoleto b = BotoesDoBoleto({true, false, "METODO_A", "BO", "D", true});
    EXPECT_TRUE(b.visualiza);
    EXPECT_TRUE(b.envia);
    EXPECT_FALSE(b.atualizar);
    EXPECT_FALSE(b.substituir);
    EXPECT_FALSE(b.complementar);
}

TEST(Comentarios, SoOCriadorAltera)
{
    EXPECT_TRUE(PodeAlterarComentario("ANA", "ANA"));
    EXPECT_FALSE(PodeAlterarComentario("ANA", "BRUNO"));
}

// The user's own comment depends on the first parameter alone. Someone else's needs both the
// second parameter and the collection flag: 0, 1, true allows it, while 1, 1, false refuses it.
TEST(Comentarios, ExclusaoConformeParametrosDeVenda)
{
    struct Caso {
        int usuario, outros;
        bool cobranca;
        bool proprio;
        bool exclui;
    };
    const Caso casos[] = {
        {1, 0, false, true, true},  {1, 0, true, false, false}, {0, 0, true, true, false},
        {0, 1, true, false, true},  {0, 1, false, false, false}, {1, 1, false, false, false},
    };
    for (const Caso& c : casos) {
        const ParametrosExclusaoComentario p{c.usuario, c.outros, c.cobranca};
        // The signed-in name stays ANA and only the other name changes, which is what makes a
        // comment the user's own or not.
        EXPECT_EQ(PodeExcluirComentario(p, c.proprio ? "ANA" : "BRUNO", "ANA"), c.exclui)
            << c.usuario << c.outros << c.cobranca << c.proprio;
    }
}

TEST(Comentarios, GradeMostraDuzentosCaracteres)
{
    EXPECT_EQ(ComentarioNaGrade(QString(250, QLatin1Char('a'))).size(), 200);
    EXPECT_EQ(ComentarioNaGrade(QStringLiteral("curto")), QStringLiteral("curto"));
}

// Either missing half discards the row. The day is text, and one made only of blanks counts as
// missing.
TEST(Observacoes, LinhaSemDiaOuValorEDescartada)
{
    EXPECT_TRUE(LinhaObservacaoIncompleta(QVariant(), QVariant(10)));
    EXPECT_TRUE(LinhaObservacaoIncompleta(QStringLiteral("05"), QVariant()));
    EXPECT_TRUE(LinhaObservacaoIncompleta(QStringLiteral(" "), QVariant(10)));
    EXPECT_FALSE(LinhaObservacaoIncompleta(QStringLiteral("05"), QVariant(10)));
}

// A value in the first argument rules out any negotiation, even with a bank and a factoring number
// present. Without it the bank is looked at first, so 341 beside 7 gives Banco.
TEST(Negociacao, BancoFactoringOuNenhum)
{
    EXPECT_EQ(NegociacaoDoBordero(QVariant(), 341, 7), NegociadoCom::Banco);
    EXPECT_EQ(NegociacaoDoBordero(QVariant(), QVariant(), 7), NegociadoCom::Factoring);
    EXPECT_EQ(NegociacaoDoBordero(3, 341, 7), NegociadoCom::Nenhum);
    EXPECT_EQ(NegociacaoDoBordero(QVariant(), QVariant(), QVariant()), NegociadoCom::Nenhum);
}

// The carriage return closes each line, the last one included, and does not merely separate them.
TEST(Comissao, TextoDaTransferenciaUmaLinhaPorTitulo)
{
    EXPECT_EQ(TextoComissaoTransferida({{"7001/01", 15}, {"7001/02", 16}}),
              QStringLiteral("7001/01, chave 15\r7001/02, chave 16\r"));
    EXPECT_TRUE(TextoComissaoTransferida({}).isEmpty());
}

// An empty optional means that nothing is refused, which holds for a missing invoice and for
// status A. The flag does not lift the refusal; in the refused case with true, only the closing
// request to verify is left out.
TEST(SituacaoNota, SoNotaAutorizadaOuAusenteDeixaVerOBoleto)
{
    EXPECT_FALSE(RecusaSituacaoNota(std::nullopt, false));
    EXPECT_FALSE(RecusaSituacaoNota(NotaDoTitulo{"A", 1234}, false));
    EXPECT_EQ(RecusaSituacaoNota(NotaDoTitulo{"P", 1234}, false).value(),
              QStringLiteral("Só é possível visualizar o boleto se a Nota Fiscal 1234 estiver Autorizada! Por favor, verifique!"));
    EXPECT_EQ(RecusaSituacaoNota(NotaDoTitulo{"C", 1234}, true).value(),
              QStringLiteral("Só é possível visualizar o boleto se a Nota Fiscal 1234 estiver Autorizada!"));
}

}  // namespace
