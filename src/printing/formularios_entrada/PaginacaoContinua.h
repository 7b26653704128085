#pragma once

#include "platform/core/Decimal.h"

#include <vector>

// Where the items of a continuous form go: each sheet holds at most `limite`
// lines below the row `linhaAntes` (the brought-forward line counting as
// one), a full sheet ends with the running total carried forward, the next
// one opens with it, and the last item moves to a new sheet when it and the
// observations would pass the limit, so that they share the sheet of the
// totals.
namespace korva::formularios_entrada {

struct EventoContinuo {
    enum class Tipo {
        Item,          // item `indice` (from 0) on `linha`
        ATransportar,  // the carry-forward line of `total` on `linha`
        NovaFolha,     // the sheet ends; `folha` is the new one
        DeTransporte,  // the brought-forward line of `total` on `linha`
        Observacao,    // observation slice `indice` (from 0) on `linha`
    };
    Tipo tipo;
    int folha = 1;
    int linha = 0;
    int indice = 0;
    platform::Decimal total;

    bool operator==(const EventoContinuo&) const = default;
};

// `valores` are the items' totals in print order; observations follow the
// last item only (none without items).
std::vector<EventoContinuo> PlanejaFolhasContinuas(int linhaAntes, int limite,
                                                   const std::vector<platform::Decimal>& valores,
                                                   int linhasObservacao);

}  // namespace korva::formularios_entrada
