/*
 * Takes the selected CT-e through to their fuel orders and prints or previews them, with all
 * window and database work behind PassosAbastecimento.
 */
#include "src/edocs/cte_impressao/ImpressaoAbastecimento.h"

#include "src/edocs/cte_impressao/RegrasDacte.h"

#include <exception>

namespace korva::edoc::cte_impressao {

namespace {

class BotoesReabilitados {
public:
    explicit BotoesReabilitados(PassosAbastecimento& passos) : passos_(passos) { passos_.HabilitaBotoes(false); }
    ~BotoesReabilitados() { passos_.HabilitaBotoes(true); }
    BotoesReabilitados(const BotoesReabilitados&) = delete;
    BotoesReabilitados& operator=(const BotoesReabilitados&) = delete;

private:
    PassosAbastecimento& passos_;
};

}  // namespace

void ImprimeAbastecimentoViagem(PassosAbastecimento& passos, bool imprimir)
{
    QList<qint64> ctes;
    try {
        ctes = passos.SelecaoCTe();
    } catch (const std::exception&) {
        // As the window always did: a failing selection leaves it empty.
    }
    // Called even with an empty selection: the notice depends on the orders found.
    QList<OrdemAbastecimento> ordens = passos.OrdensDe(ctes);
    if (ordens.isEmpty()) {
        passos.Aviso(kSemDadosAbastecimento);
        return;
    }
    // Rows count from 1, so index 0 is row 1 and gets the line.
    for (int i = 0; i < ordens.size(); ++i)
        ordens[i].linhaDivisoria = LinhaDivisoriaAposLinha(i + 1);
    if (imprimir) {
        passos.Emite(ordens, true);
        return;
    }
    // Covers the preview only, as printing has already returned. It must be a named variable: a
    // temporary would enable the buttons again before Emite runs.
    BotoesReabilitados botoes(passos);
    passos.Emite(ordens, false);
}

}  // namespace korva::edoc::cte_impressao
