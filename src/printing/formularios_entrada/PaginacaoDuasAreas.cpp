/*
 * Plans, as a list of events, how products and services share the sheets of a form with two item
 * areas. One loop places at most one product per pass and turns to the services when the product
 * area is full, finished or held back. If anything is left after that, the running totals are
 * carried to a new sheet and the loop resumes. The two next-item indexes only grow, while the rows
 * and the product line count start again on each sheet.
 */
#include "src/printing/formularios_entrada/PaginacaoDuasAreas.h"

namespace korva::formularios_entrada {

PlanoDuasAreas PlanejaDuasAreas(const AreasFormulario& areas, const std::vector<platform::Decimal>& produtos,
                                const std::vector<platform::Decimal>& servicos)
{
    using Tipo = EventoDuasAreas::Tipo;
    PlanoDuasAreas plano;
    auto& eventos = plano.eventos;
    const int totalProdutos = static_cast<int>(produtos.size());
    const int totalServicos = static_cast<int>(servicos.size());
    int proximoProduto = 0;
    int proximoServico = 0;
    int folha = 1;
    int linhaProduto = areas.linhaProdutos;
    int linhaServico = areas.linhaServicos;
    int linhasProdutos = 0;
    platform::Decimal somaProdutos;
    platform::Decimal somaServicos;

    auto restamProdutos = [&] { return totalProdutos - proximoProduto; };
    auto restamServicos = [&] { return totalServicos - proximoServico; };

    while (restamProdutos() > 0 || restamServicos() > 0) {
        bool imprimiuProduto = false;
        // With sections of 13, a last product beside 13 services waits: the section prints 12 of
        // them, the sheet breaks, and the product then prints on the next sheet along with the
        // thirteenth service.
        if (restamProdutos() > 1 || (restamProdutos() == 1 && restamServicos() < areas.servicosPorSecao)) {
            somaProdutos += produtos[static_cast<size_t>(proximoProduto)];
            eventos.push_back({Tipo::Produto, folha, linhaProduto++, proximoProduto++, {}});
            ++linhasProdutos;
            imprimiuProduto = true;
        }
        // A last product kept waiting by too many services makes room for them
        // the way a full product area does, so the run always moves on.
        const bool secaoDeServicos =
            restamProdutos() == 0 || linhasProdutos == areas.produtosPorFolha || !imprimiuProduto;
        if (!secaoDeServicos)
            continue;
        // The last service stays back while a product is still to come, or the services would be
        // finished before the sheet of the totals.
        for (int naSecao = 0; naSecao < areas.servicosPorSecao && restamServicos() > 0 &&
                              !(restamProdutos() > 0 && restamServicos() == 1);
             ++naSecao) {
            somaServicos += servicos[static_cast<size_t>(proximoServico)];
            eventos.push_back({Tipo::Servico, folha, linhaServico++, proximoServico++, {}});
        }
        if (restamProdutos() == 0 && restamServicos() == 0)
            break;
        if (somaProdutos > 0)
            eventos.push_back({Tipo::TransportaProdutos, folha, linhaProduto, 0, somaProdutos});
        if (somaServicos > 0)
            eventos.push_back({Tipo::TransportaServicos, folha, linhaServico, 0, somaServicos});
        ++folha;
        eventos.push_back({Tipo::NovaFolha, folha, 0, 0, {}});
        linhaProduto = areas.linhaProdutos;
        linhaServico = areas.linhaServicos;
        // Every new sheet starts its product area afresh, also when nothing
        // is brought forward into it.
        linhasProdutos = 0;
        // The brought-forward line uses up one of the product lines, so a sheet of 10 has room for
        // 9 products after it.
        if (somaProdutos > 0) {
            eventos.push_back({Tipo::DeTransporteProdutos, folha, linhaProduto++, 0, somaProdutos});
            linhasProdutos = 1;
        }
        if (somaServicos > 0)
            eventos.push_back({Tipo::DeTransporteServicos, folha, linhaServico++, 0, somaServicos});
    }
    plano.linhasProdutosUltimaFolha = linhasProdutos;
    return plano;
}

}  // namespace korva::formularios_entrada
