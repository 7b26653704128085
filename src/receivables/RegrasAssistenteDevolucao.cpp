/*
 * Decides where each button of the returns wizard leads, and which instruction column, order and
 * return letter apply, purely from the values passed in. ProximoPasso picks the table for the
 * button, and the Transicao it returns only describes the move; carrying it out is left to the
 * caller. No state is kept here, but the forward button's caption acts as state: one transition
 * sets it, and a later press is decided by it.
 */
#include "src/receivables/RegrasAssistenteDevolucao.h"

namespace korva::devolucao {

namespace {

using Acao = Transicao::Acao;

Transicao Nada() { return {}; }

// An empty optional means the transition gives no setting for that button or caption, which
// differs from false, an explicit off. The cancel button is not covered, so transitions that need
// it set it on the result.
Transicao Pagina(int pagina, std::optional<bool> voltar, std::optional<bool> avancar,
                 std::optional<QString> legenda = std::nullopt)
{
    Transicao t;
    t.acao = Acao::Pagina;
    t.pagina = pagina;
    t.voltar = voltar;
    t.avancar = avancar;
    t.legendaAvancar = std::move(legenda);
    return t;
}

Transicao So(Acao acao)
{
    Transicao t;
    t.acao = acao;
    return t;
}

bool TipoEm(int tipo, std::initializer_list<int> tipos)
{
    for (int t : tipos)
        if (t == tipo)
            return true;
    return false;
}

// The way back is a table of its own, not a history of visited pages. For type 1 it mirrors the
// way forward: 6, 0, 4, 8, 11, 1 and back through 11, 8, 4, 0 to 6. For type 8 it is shorter:
// forward runs 6, 10, 0, 5, but back from 0 goes straight to 6.
Transicao Voltar(int pagina, const SituacaoDevolucao& s)
{
    switch (pagina) {
    case 0:
    case 10:
        return Pagina(6, std::nullopt, std::nullopt);
    case 1:
    case 5:
    case 9:
        if (s.tipo == 1)
            return Pagina(11, std::nullopt, std::nullopt);
        if (TipoEm(s.tipo, {0, 3, 4, 6, 7, 8}))
            return Pagina(0, std::nullopt, std::nullopt);
        // Type 2, which opens on page 5, ends up here and so has no way back from its first page.
        return Nada();
    case 2:
        if (s.tipo == 1 && s.integral)
            return Pagina(4, std::nullopt, std::nullopt);
        if (s.tipo == 0 && s.integral)
            return Pagina(0, std::nullopt, std::nullopt);
        return Nada();
    case 3:
        return Pagina(2, std::nullopt, std::nullopt);
    case 4:
        return s.tipo == 1 ? Pagina(0, std::nullopt, std::nullopt) : Nada();
    case 7:
        return Pagina(1, true, false);
    case 8:
        return Pagina(4, false, true);
    case 11:
        return Pagina(8, std::nullopt, std::nullopt);
    default:
        return Nada();
    }
}

// The caption is compared in full, with its & mark, so a button text that differs from kConcluir
// in any character takes the other branch.
Transicao Avancar(int pagina, const QString& legenda, const SituacaoDevolucao& s)
{
    switch (pagina) {
    case 6:
        if (TipoEm(s.tipo, {0, 1, 3, 4, 6, 7}))
            return Pagina(0, true, false);
        if (s.tipo == 8) {
            Transicao t = Pagina(10, true, false);
            t.cancelar = true;
            return t;
        }
        return Nada();
    case 0:
        switch (s.tipo) {
        case 0:
        case 3:
            // The caption set here decides the next press: with kConcluir page 1 finishes, while
            // the kAvancar set for type 4 below makes page 1 lead on to page 7.
            return Pagina(1, true, false, kConcluir);
        case 1:
            return Pagina(4, true, false, kAvancar);
        case 6: {
            Transicao t = Pagina(9, true, false);
            t.botoesPasso = true;
            return t;
        }
        case 4:
            // A bonus category ends the return right on page 0, without passing through pages 1
            // and 7.
            if (s.categoriaBonificacao)
                return So(Acao::Finaliza);
            return Pagina(1, true, false, kAvancar);
        case 7:
            return legenda == kConcluir ? So(Acao::Finaliza) : So(Acao::TituloPagar);
        case 8:
            return Pagina(5, true, false, kConcluir);
        default:
            return Nada();
        }
    case 1:
        if (legenda == kConcluir)
            return So(Acao::Finaliza);
        return Pagina(7, std::nullopt, false);
    case 2:
        return Pagina(3, true, false);
    case 3:
    case 5:
    case 7:
    case 9:
        return So(Acao::Finaliza);
    case 4:
        return Pagina(8, std::nullopt, std::nullopt);
    case 8:
        if (s.tipo == 1) {
            Transicao t = Pagina(11, true, true);
            t.cancelar = true;
            return t;
        }
        if (s.tipo == 0 && s.integral)
            return Pagina(2, true, false);
        if (s.tipo == 7)
            return Pagina(1, true, false, kConcluir);
        return Nada();
    case 10:
        return Pagina(0, true, false);
    case 11:
        // The caption is tested before the type, so a finished page 11 closes the wizard whatever
        // the type or the radio choice.
        if (legenda == kConcluir) {
            Transicao t = So(Acao::Finaliza);
            t.desativaAssistente = true;
            return t;
        }
        if (s.tipo != 1)
            return Nada();
        if (s.radioTituloPagar)
            return So(Acao::TituloPagar);
        return Pagina(1, true, false, kConcluir);
    default:
        return Nada();
    }
}

}  // namespace

// The weight break is tested first and hides the type: type 1 gives Q with it and R without it.
QString TipoDevolucao(int tipo, bool quebraPeso)
{
    if (quebraPeso)
        return QStringLiteral("Q");
    switch (tipo) {
    case 1:
        return QStringLiteral("R");
    case 3:
    case 4:
        return QStringLiteral("B");
    case 8:
        return QStringLiteral("O");
    default:
        return QStringLiteral("D");
    }
}

Transicao ProximoPasso(int pagina, BotaoBarra botao, const QString& legenda, const SituacaoDevolucao& s)
{
    switch (botao) {
    case BotaoBarra::Voltar:
        return Voltar(pagina, s);
    case BotaoBarra::Avancar:
        return Avancar(pagina, legenda, s);
    case BotaoBarra::Cancelar:
        // Page 6 cancels at once; from any other page the question comes first.
        return So(pagina == 6 ? Acao::Cancela : Acao::PerguntaCancela);
    }
    return Nada();
}

// Type 2 skips the choice on page 6, where the forward button has no move for it, and starts on
// page 5, where going forward finishes.
PaginaInicial PaginaDeAbertura(int tipo)
{
    if (tipo == 2)
        return {5, false, false, kConcluir};
    return {6, true, false, std::nullopt};
}

// The full-return step looks only at type and extent, so there a type 0 return with a weight break
// and full extent still gets codigo_instrucao_integral.
QString ColunaInstrucaoProposta(const SituacaoDevolucao& s, bool passoIntegral)
{
    const bool parcialOuIntegral = s.tipo == 0 || s.tipo == 1;
    if (passoIntegral) {
        if (!parcialOuIntegral)
            return {};
        return s.integral ? QStringLiteral("codigo_instrucao_integral") : QStringLiteral("codigo_instrucao_parcial");
    }
    // Has to precede the extent test: a type 0 return with a weight break would otherwise get the
    // full or partial code. Type 1 is not affected by the weight break.
    if (s.tipo == 6 || (s.tipo == 0 && s.quebraPeso))
        return QStringLiteral("classificacao_sem_envio");
    if (parcialOuIntegral)
        return s.integral ? QStringLiteral("codigo_instrucao_integral") : QStringLiteral("codigo_instrucao_parcial");
    if (s.tipo == 3 || s.tipo == 4)
        return QStringLiteral("codigo_bonificacao");
    if (s.tipo == 8)
        return QStringLiteral("devolucao_outra_venda_s_envio");
    return {};
}

// The letter O wins over grouping; TipoDevolucao gives it for type 8 without a weight break. A
// grouped return that has no main order falls back to the returned order.
double PedidoDasInstrucoes(const QString& tipoDevolucao, double pedidoAbatimento, bool agrupado,
                           std::optional<double> pedidoPrincipalAgrupado, double pedidoDevolvido)
{
    if (tipoDevolucao == QStringLiteral("O"))
        return pedidoAbatimento;
    if (agrupado && pedidoPrincipalAgrupado)
        return *pedidoPrincipalAgrupado;
    return pedidoDevolvido;
}

}  // namespace korva::devolucao
