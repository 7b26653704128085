/*
 * Plans the rows of forms that carry a running total from sheet to sheet, and tells from the
 * finished plan which row was used last, so both functions must be given the same parameters.
 */
#include "src/printing/formularios_entrada/PaginacaoTransporte.h"

namespace korva::formularios_entrada {

std::vector<EventoTransporte> PlanejaFolhasComTransporte(const ParametrosTransporte& p,
                                                         const std::vector<platform::Decimal>& valores)
{
    using Tipo = EventoTransporte::Tipo;
    std::vector<EventoTransporte> eventos;
    const int quantidade = static_cast<int>(valores.size());
    // Decided once for the whole invoice: at or below this count the limit per sheet is not
    // applied at all.
    const bool quebra = quantidade > p.itensContagemFolhas;
    int folha = 1;
    int linha = p.linhaAntes;
    int naFolha = 0;
    int reservada = 0;  // once a brought-forward line was printed, every sheet keeps its row
    bool transporta = false;
    platform::Decimal total;
    for (int i = 0; i < quantidade; ++i) {
        ++linha;
        if (transporta && total != platform::Decimal()) {
            eventos.push_back({Tipo::DeTransporte, folha, linha, 0, total});
            reservada = 1;
            transporta = false;
            ++linha;
        }
        ++naFolha;
        eventos.push_back({Tipo::Item, folha, linha, i, {}});
        total = total + valores[static_cast<size_t>(i)];
        // With 10 items a sheet, the first takes 10 and one opened by a brought-forward line takes
        // 9.
        if (quebra && naFolha >= p.itensPorFolha - reservada) {
            transporta = true;
            ++linha;
            eventos.push_back({Tipo::ATransportar, folha, linha, 0, total});
            ++folha;
            eventos.push_back({Tipo::NovaFolha, folha, 0, 0, {}});
            linha = p.linhaAntesContinuacao;
            naFolha = 0;
        }
    }
    return eventos;
}

int UltimaLinhaUsada(const ParametrosTransporte& p, const std::vector<EventoTransporte>& eventos)
{
    if (eventos.empty())
        return p.linhaAntes;
    const EventoTransporte& ultimo = eventos.back();
    // When the last item fills its sheet the plan ends in NovaFolha, whose row is 0, so the row
    // before the continuation's first item is given instead.
    return ultimo.tipo == EventoTransporte::Tipo::NovaFolha ? p.linhaAntesContinuacao : ultimo.linha;
}

}  // namespace korva::formularios_entrada
