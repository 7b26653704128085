// The returns wizard's rules without a window: the kind of return, the first
// page, the proposed instruction and the page transitions as the clerk walks
// through each kind of return.
#include "src/receivables/RegrasAssistenteDevolucao.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace korva::devolucao;
using Acao = Transicao::Acao;

// The weight break outranks the type: types 0, 1 and 8 give "D", "R" and "O" without it, but all
// three give "Q" with it. Without a break, types 0, 2, 5, 6 and 7 share "D", and types 3 and 4
// share "B".
TEST(RegrasAssistenteDevolucao, TipoDevolucaoPorTipoEQuebraDePeso)
{
    const struct {
        int tipo;
        bool quebra;
        const char* letra;
    } casos[] = {{0, false, "D"}, {0, true, "Q"}, {1, false, "R"}, {1, true, "Q"}, {2, false, "D"},
                 {3, false, "B"}, {4, false, "B"}, {5, false, "D"}, {6, false, "D"}, {7, false, "D"},
                 {8, false, "O"}, {8, true, "Q"}};
    // The type and the break are streamed into the failure text because EXPECT_EQ carries on after
    // a failure, so the output must say which row went wrong.
    for (const auto& c : casos)
        EXPECT_EQ(TipoDevolucao(c.tipo, c.quebra), QString::fromLatin1(c.letra)) << c.tipo << ' ' << c.quebra;
}

// Type 2 skips the reason page and opens on page 5 with back and forward both off and the finish
// caption already set. The other eight types open on page 6, also with forward off, so on either
// page the clerk can't move on at once.
TEST(RegrasAssistenteDevolucao, TipoDoisAbreNaPaginaCincoOsOutrosNaSeis)
{
    const PaginaInicial instrucoes = PaginaDeAbertura(2);
    EXPECT_EQ(instrucoes.pagina, 5);
    EXPECT_FALSE(instrucoes.voltar);
    EXPECT_FALSE(instrucoes.avancar);
    EXPECT_EQ(instrucoes.legendaAvancar, kConcluir);
    for (int tipo : {0, 1, 3, 4, 5, 6, 7, 8}) {
        const PaginaInicial p = PaginaDeAbertura(tipo);
        EXPECT_EQ(p.pagina, 6) << tipo;
        EXPECT_FALSE(p.avancar) << tipo;
    }
}

// Walks forward from page 6 pressing the forward button of each page reached,
// with the caption the transitions left on it, and returns the pages seen
// (-1 at the end: the wizard finished).
std::vector<int> Caminho(const SituacaoDevolucao& s, int maximo = 8)
{
    // Page 6 is recorded before any press, so a result of just {6} means the first press led
    // nowhere.
    std::vector<int> paginas{6};
    // One caption per page, indexed by page number 0 to 11. A wizard page numbered 12 or above
    // would need a larger array here, since t.pagina is used as the index without a check.
    QString legendas[12];
    for (int p = 0; p < 12; ++p)
        legendas[p] = kAvancar;
    // These pages hold the finish caption before any transition touches them, and a transition
    // that brings its own caption overwrites it on arrival.
    legendas[1] = legendas[3] = legendas[5] = legendas[7] = legendas[9] = kConcluir;
    int atual = 6;
    // The bound stops two pages that lead to each other from looping for ever. The longest route
    // expected below, that of type 1, takes six presses, so the default of eight leaves room.
    for (int passo = 0; passo < maximo; ++passo) {
        // The caption goes in with the page because the rules read it: the same page can finish or
        // lead on depending on what its button says.
        const Transicao t = ProximoPasso(atual, BotaoBarra::Avancar, legendas[atual], s);
        if (t.acao == Acao::Finaliza) {
            paginas.push_back(-1);
            break;
        }
        // Any action other than a page change or a finish, such as the title-payable step, ends
        // the walk without the -1, so the path then stops at the last page reached.
        if (t.acao != Acao::Pagina)
            break;
        // The caption belongs to the destination page, not to the one being left. When the
        // transition brings none, the destination keeps the caption it already had.
        if (t.legendaAvancar)
            legendas[t.pagina] = *t.legendaAvancar;
        atual = t.pagina;
        paginas.push_back(atual);
    }
    return paginas;
}

TEST(RegrasAssistenteDevolucao, CaminhosDeCadaTipo)
{
    // Traced for type 0: page 6 leads to 0, page 0 leads to 1 and sets its caption to kConcluir,
    // and the next press therefore finishes.
    SituacaoDevolucao parcial;
    parcial.tipo = 0;
    EXPECT_EQ(Caminho(parcial), (std::vector<int>{6, 0, 1, -1}));

    SituacaoDevolucao refaturamento;
    refaturamento.tipo = 1;
    // 11 with "Instrução" leads on to page 1, which then finishes.
    EXPECT_EQ(Caminho(refaturamento), (std::vector<int>{6, 0, 4, 8, 11, 1, -1}));

    SituacaoDevolucao bonificacao;
    bonificacao.tipo = 4;
    // The category alone decides whether page 0 is the end. With it the walk is 6, 0, finish;
    // without it the bonus still passes through pages 1 and 7.
    bonificacao.categoriaBonificacao = true;
    EXPECT_EQ(Caminho(bonificacao), (std::vector<int>{6, 0, -1}));
    bonificacao.categoriaBonificacao = false;
    EXPECT_EQ(Caminho(bonificacao), (std::vector<int>{6, 0, 1, 7, -1}));

    SituacaoDevolucao outraVenda;
    // Type 8 is the only one here that visits page 10 before page 0, and it closes on page 5.
    outraVenda.tipo = 8;
    EXPECT_EQ(Caminho(outraVenda), (std::vector<int>{6, 10, 0, 5, -1}));

    SituacaoDevolucao classificacao;
    classificacao.tipo = 6;
    EXPECT_EQ(Caminho(classificacao), (std::vector<int>{6, 0, 9, -1}));

    // For type 5 the forward button on page 6 gives neither a page nor a finish, so the path has
    // no second entry and no -1.
    SituacaoDevolucao rejeitada;
    rejeitada.tipo = 5;
    EXPECT_EQ(Caminho(rejeitada), (std::vector<int>{6}));
}

TEST(RegrasAssistenteDevolucao, BotoesDasPaginasDeDestino)
{
    SituacaoDevolucao s;
    s.tipo = 0;
    // Page 1 entered from page 0: back on, finish "&Concluir" and off.
    Transicao t = ProximoPasso(0, BotaoBarra::Avancar, kAvancar, s);
    EXPECT_EQ(t.pagina, 1);
    EXPECT_EQ(t.voltar, true);
    EXPECT_EQ(t.avancar, false);
    EXPECT_EQ(t.legendaAvancar, kConcluir);

    // The same situation object is reused with only the type changed, so its other fields keep
    // their defaults through all the cases.
    s.tipo = 8;
    t = ProximoPasso(6, BotaoBarra::Avancar, kAvancar, s);
    EXPECT_EQ(t.pagina, 10);
    EXPECT_EQ(t.cancelar, true);
    EXPECT_EQ(t.avancar, false);

    s.tipo = 6;
    // Page 0 is also where type 0 was tested above; with type 6 the same press leads to page 9
    // instead of 1 and asks for the step buttons.
    t = ProximoPasso(0, BotaoBarra::Avancar, kAvancar, s);
    EXPECT_EQ(t.pagina, 9);
    EXPECT_TRUE(t.botoesPasso);

    // Page 8 back: page 4 with back off and forward on.
    t = ProximoPasso(8, BotaoBarra::Voltar, kAvancar, s);
    EXPECT_EQ(t.pagina, 4);
    EXPECT_EQ(t.voltar, false);
    EXPECT_EQ(t.avancar, true);
}

// Back is worked out from the page, the type and the full-return flag, not from a history of
// visited pages. Page 2 shows all three at work: type 1 with a full return goes to 4, type 0 with
// a full return goes to 0, and type 0 without one goes nowhere.
TEST(RegrasAssistenteDevolucao, VoltarPorTipo)
{
    const struct {
        int pagina, tipo;
        bool integral;
        int destino;  // -1: nothing
    } casos[] = {{0, 0, false, 6},  {1, 1, false, 11}, {5, 0, false, 0}, {9, 8, false, 0}, {1, 2, false, -1},
                 {5, 5, false, -1}, {2, 1, true, 4},   {2, 0, true, 0},  {2, 0, false, -1}, {3, 0, false, 2},
                 {4, 1, false, 0},  {4, 0, false, -1}, {7, 4, false, 1}, {10, 8, false, 6}, {11, 1, false, 8}};
    for (const auto& c : casos) {
        SituacaoDevolucao s;
        s.tipo = c.tipo;
        s.integral = c.integral;
        const Transicao t = ProximoPasso(c.pagina, BotaoBarra::Voltar, kAvancar, s);
        // The page number is read only when the action is a page change; every other action counts
        // as -1. That lets one comparison cover both the rows that move and those that stay.
        EXPECT_EQ(t.acao == Acao::Pagina ? t.pagina : -1, c.destino) << c.pagina << " tipo " << c.tipo;
    }
}

// The caption passed in decides between leading on and finishing, so whoever calls ProximoPasso
// must hand over the text the button shows at that moment.
TEST(RegrasAssistenteDevolucao, LegendasDecidemOFim)
{
    SituacaoDevolucao s;
    s.tipo = 7;
    // Type 7 on page 0: the title-payable step until the button reads "&Concluir".
    EXPECT_EQ(ProximoPasso(0, BotaoBarra::Avancar, QStringLiteral("&Avançar"), s).acao, Acao::TituloPagar);
    EXPECT_EQ(ProximoPasso(0, BotaoBarra::Avancar, kConcluir, s).acao, Acao::Finaliza);
    // Page 11 "&Concluir" finishes and marks the wizard inactive.
    const Transicao fim = ProximoPasso(11, BotaoBarra::Avancar, kConcluir, s);
    EXPECT_EQ(fim.acao, Acao::Finaliza);
    EXPECT_TRUE(fim.desativaAssistente);
    s.tipo = 1;
    // The radio choice turns page 11 towards the title-payable step. Left at its default, the same
    // type with the same caption goes on to page 1, as CaminhosDeCadaTipo shows.
    s.radioTituloPagar = true;
    EXPECT_EQ(ProximoPasso(11, BotaoBarra::Avancar, kAvancar, s).acao, Acao::TituloPagar);
    // Page 1 not reading "&Concluir" goes to the title receivable.
    s.tipo = 4;
    const Transicao receber = ProximoPasso(1, BotaoBarra::Avancar, kAvancar, s);
    EXPECT_EQ(receber.pagina, 7);
    EXPECT_EQ(receber.avancar, false);
}

// Page 6 is the start of the walk and cancels at once; on each of the other eleven pages the clerk
// is asked first.
TEST(RegrasAssistenteDevolucao, CancelarPerguntaForaDaPaginaDoMotivo)
{
    SituacaoDevolucao s;
    EXPECT_EQ(ProximoPasso(6, BotaoBarra::Cancelar, kAvancar, s).acao, Acao::Cancela);
    for (int p : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11})
        EXPECT_EQ(ProximoPasso(p, BotaoBarra::Cancelar, kAvancar, s).acao, Acao::PerguntaCancela) << p;
}

// The rows are ordered by what decides. A weight break gives type 0 the no-shipment column;
// otherwise types 0 and 1 choose between partial and full by the integral flag. In the full-return
// step that flag still decides, so type 1 without it gets the partial column, while type 3 loses
// its bonus column and gets an empty name, meaning no proposal.
TEST(RegrasAssistenteDevolucao, InstrucaoProposta)
{
    const struct {
        int tipo;
        bool integral, quebra, passoIntegral;
        const char* coluna;
    } casos[] = {{0, false, true, false, "classificacao_sem_envio"},
                 {6, false, false, false, "classificacao_sem_envio"},
                 {0, false, false, false, "codigo_instrucao_parcial"},
                 {1, true, false, false, "codigo_instrucao_integral"},
                 {3, false, false, false, "codigo_bonificacao"},
                 {4, true, false, false, "codigo_bonificacao"},
                 {8, false, false, false, "devolucao_outra_venda_s_envio"},
                 {2, false, false, false, ""},
                 {7, false, false, false, ""},
                 // The full-return step ignores the weight break.
                 {0, true, true, true, "codigo_instrucao_integral"},
                 {1, false, false, true, "codigo_instrucao_parcial"},
                 {3, true, false, true, ""}};
    for (const auto& c : casos) {
        SituacaoDevolucao s;
        s.tipo = c.tipo;
        s.integral = c.integral;
        s.quebraPeso = c.quebra;
        EXPECT_EQ(ColunaInstrucaoProposta(s, c.passoIntegral), QString::fromLatin1(c.coluna)) << c.tipo;
    }
}

// Kind "O" takes the first number, 700, even though the flag is on and 600 is present. For kind
// "D" the 600 is used only when the flag is on and the value exists; if either is lacking, the
// result falls back to 500.
TEST(RegrasAssistenteDevolucao, PedidoDasInstrucoes)
{
    EXPECT_EQ(PedidoDasInstrucoes(QStringLiteral("O"), 700, true, 600, 500), 700);
    EXPECT_EQ(PedidoDasInstrucoes(QStringLiteral("D"), 0, true, 600, 500), 600);
    EXPECT_EQ(PedidoDasInstrucoes(QStringLiteral("D"), 0, true, std::nullopt, 500), 500);
    EXPECT_EQ(PedidoDasInstrucoes(QStringLiteral("D"), 0, false, 600, 500), 500);
}

}  // namespace
