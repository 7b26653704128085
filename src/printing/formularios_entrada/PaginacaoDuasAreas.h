#pragma once

#include "platform/core/Decimal.h"

#include <vector>

// Where products and services go on the form with two item areas: products
// from `linhaProdutos`, up to `produtosPorFolha` lines a sheet; services from
// `linhaServicos`, in sections of up to `servicosPorSecao` that print when the
// product area is full or done. A sheet that leaves anything over ends with
// each area's running total carried forward (when above zero); the next
// opens each area with it. The last product waits until at most
// servicosPorSecao - 1 services remain, and the last service waits for the
// last product, so that both reach the sheet of the totals.
namespace korva::formularios_entrada {

struct AreasFormulario {
    int linhaProdutos = 26;
    int linhaServicos = 42;
    int produtosPorFolha = 10;
    int servicosPorSecao = 13;
};

struct EventoDuasAreas {
    enum class Tipo {
        Produto,               // product `indice` (from 0) on `linha`
        Servico,               // service `indice` on `linha`
        TransportaProdutos,    // the products' carry-forward line of `total` on `linha`
        TransportaServicos,    // the services' one
        NovaFolha,             // the sheet ends; `folha` is the new one
        DeTransporteProdutos,  // the products' brought-forward line of `total` on `linha`
        DeTransporteServicos,
    };
    Tipo tipo;
    int folha = 1;
    int linha = 0;
    int indice = 0;
    platform::Decimal total;

    bool operator==(const EventoDuasAreas&) const = default;
};

struct PlanoDuasAreas {
    std::vector<EventoDuasAreas> eventos;
    // Product lines of the last sheet (the brought-forward line included):
    // the observations start right below them.
    int linhasProdutosUltimaFolha = 0;
};

// `produtos` and `servicos` are the items' totals in print order.
PlanoDuasAreas PlanejaDuasAreas(const AreasFormulario& areas, const std::vector<platform::Decimal>& produtos,
                                const std::vector<platform::Decimal>& servicos);

}  // namespace korva::formularios_entrada
