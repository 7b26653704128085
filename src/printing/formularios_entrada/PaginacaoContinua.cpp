/*
 * Plans, without printing anything, where the items, the running total and the observations of a
 * continuous form go; one pass over the values builds the whole list of events in print order.
 */
#include "src/printing/formularios_entrada/PaginacaoContinua.h"

namespace korva::formularios_entrada {

std::vector<EventoContinuo> PlanejaFolhasContinuas(int linhaAntes, int limite,
                                                   const std::vector<platform::Decimal>& valores,
                                                   int linhasObservacao)
{
    using Tipo = EventoContinuo::Tipo;
    std::vector<EventoContinuo> eventos;
    eventos.reserve(valores.size() + static_cast<size_t>(linhasObservacao) + 4);
    int folha = 1;
    int linha = linhaAntes;
    int linhasNaFolha = 0;
    platform::Decimal transportado;
    const int itens = static_cast<int>(valores.size());
    for (int item = 0; item < itens; ++item) {
        ++linha;
        ++linhasNaFolha;
        const bool ultimo = item + 1 == itens;
        // The item at hand is not yet in `transportado`, so the carried total covers just the
        // earlier items. With a limit of 3 and no observations, item 4 makes the count 4 and moves
        // on, leaving its row to the carry-forward line.
        if (linhasNaFolha > limite || (ultimo && linhasNaFolha + linhasObservacao > limite)) {
            eventos.push_back({Tipo::ATransportar, folha, linha, 0, transportado});
            ++folha;
            eventos.push_back({Tipo::NovaFolha, folha, 0, 0, {}});
            linha = linhaAntes + 1;
            eventos.push_back({Tipo::DeTransporte, folha, linha, 0, transportado});
            // Two lines are taken already: the brought-forward line and the item about to be
            // placed.
            linhasNaFolha = 2;
            ++linha;
        }
        eventos.push_back({Tipo::Item, folha, linha, item, {}});
        transportado += valores[static_cast<size_t>(item)];
    }
    if (itens > 0)
        for (int i = 0; i < linhasObservacao; ++i)
            eventos.push_back({Tipo::Observacao, folha, ++linha, i, {}});
    return eventos;
}

}  // namespace korva::formularios_entrada
