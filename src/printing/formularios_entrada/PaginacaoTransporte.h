#pragma once

#include "platform/core/Decimal.h"

#include <vector>

// Where the items of the forms that carry their running total go: a sheet
// takes `itensPorFolha` items (one fewer once a brought-forward line has
// been printed), and only an invoice of more than `itensContagemFolhas`
// items breaks. A full sheet ends with the carry-forward line of the total
// so far on the row after its last item; the next sheet starts its rows
// again below `linhaAntesContinuacao` and, when the total is not zero,
// opens with the brought-forward line. Every full sheet breaks, however many
// items follow, so no item is ever printed over the totals boxes.
namespace korva::formularios_entrada {

struct ParametrosTransporte {
    int linhaAntes;             // the row before the first item of the first sheet
    int linhaAntesContinuacao;  // the same on the sheets after it
    int itensPorFolha;
    int itensContagemFolhas;    // more items than this break into sheets
};

struct EventoTransporte {
    enum class Tipo {
        Item,          // item `indice` (from 0) on `linha`
        DeTransporte,  // the brought-forward line of `total` on `linha`
        ATransportar,  // the carry-forward line of `total` on `linha`
        NovaFolha,     // the sheet ends; `folha` is the new one
    };
    Tipo tipo;
    int folha = 1;
    int linha = 0;
    int indice = 0;
    platform::Decimal total;

    bool operator==(const EventoTransporte&) const = default;
};

// `valores` are the items' totals in print order.
std::vector<EventoTransporte> PlanejaFolhasComTransporte(const ParametrosTransporte& parametros,
                                                         const std::vector<platform::Decimal>& valores);

// The last row the events use on the last sheet (the row before the first
// item when they use none).
int UltimaLinhaUsada(const ParametrosTransporte& parametros, const std::vector<EventoTransporte>& eventos);

}  // namespace korva::formularios_entrada
