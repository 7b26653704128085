// 2,000 shipped boxes of four products moved between two local orders, each
// way in turn: destination items, the moves, the reception consistency the
// category keeps, the items' shipped figures and 2,000 control rows written
// (or deleted on the way back), in one transaction.
#include "bench/support/SessaoBiblioteca.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/integrations/shipping/RegrasExportacaoProdutosExpedidos.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korva::integracoes::expedicao;

// Reads the boxes an order holds at this moment. The order is reached through the item, so a box
// counts for whichever order its current item belongs to.
std::vector<CaixaSelecionada> CaixasDoPedido(qint64 pedido)
{
    platform::db::Query q(&Data_Base());
    q.SQL().SetText(QStringLiteral("SELECT L.ID_ITEM_PEDIDO_LOTE, L.SEQUENCIAL_ITEM_PEDIDO, L.NUMERO_CAIXA,"
                                   " L.SEQUENCIAL_PRODUTO FROM KORVA_VEN.ITEM_PEDIDO_LOTE L"
                                   " JOIN KORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO"
                                   " WHERE IP.SEQUENCIAL_PEDIDO = :p ORDER BY 1"));
    q.ParamByName(QStringLiteral("p"))->SetAsInteger(pedido);
    q.Open();
    std::vector<CaixaSelecionada> caixas;
    // The field positions follow the SELECT list: box lot id, item, box number, product. The
    // description is a constant, as the query does not read one.
    for (q.First(); !q.Eof(); q.Next())
        caixas.push_back({q.Fields(0)->AsLargeInt(), q.Fields(1)->AsLargeInt(), q.Fields(2)->AsLargeInt(),
                          q.Fields(3)->AsLargeInt(), QStringLiteral("PRODUTO")});
    return caixas;
}

void BM_Transfere2000CaixasEntrePedidosLocais(benchmark::State& state)
{
    // Item ids are order * 10 + product, so order 1 has items 11 to 14 and order 2 has 21 to 24.
    // Box g = 5 falls on item 12 and product 2, and each item of order 1 receives 500 boxes; order
    // 2 starts with none. The setval moves the sequence past the 2,000 ids inserted by hand, so
    // that ids drawn from it later do not collide with them.
    korva::bench::SessaoBiblioteca(
        "bench_transferencia_caixas",
        "INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, gera_consistencia_entrada)"
        "  VALUES (1, 1), (2, 1);"
        "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao)"
        "  SELECT g, g::text, 'PRODUTO ' || g FROM generate_series(1, 4) g;"
        "INSERT INTO korva_ven.pedido (sequencial_pedido, situacao, sequencial_categoria_pedido)"
        "  VALUES (1, 'A', 1), (2, 'A', 2);"
        "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)"
        "  SELECT p * 10 + g, p, g FROM generate_series(1, 2) p, generate_series(1, 4) g;"
        "INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,"
        "  numero_caixa, quantidade, peso) SELECT g, 10 + (g % 4) + 1, (g % 4) + 1, 100000 + g, 1, 20"
        "  FROM generate_series(1, 2000) g;"
        "INSERT INTO korva_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, numero_caixa,"
        "  sequencial_pedido) SELECT g, 100000 + g, 1 FROM generate_series(1, 2000) g;"
        "SELECT setval('korva_ven.sq_consistencia_item_recepcao', 5000);"
        "ANALYZE;");
    // Flips at the end of each iteration, so the four runs go 1 to 2, 2 to 1, 1 to 2 and 2 to 1.
    // Each run finds its source order full because the previous one filled it.
    bool ida = true;
    for (auto _ : state) {
        state.PauseTiming();
        Movimento m;
        m.pedidoFonte = ida ? 1 : 2;
        m.pedidoAlvo = ida ? 2 : 1;
        // Read again each time, since a move changes the items the boxes belong to. The read is
        // paused out of the measurement.
        const auto caixas = CaixasDoPedido(m.pedidoFonte);
        state.ResumeTiming();
        // Opened after timing resumes and committed before the iteration ends, so the cost of the
        // commit is part of the figure.
        platform::db::Transaction transacao(Data_Base());
        const auto r = TransfereEtiquetas(transacao, Data_Base(), m, caixas);
        transacao.Commit();
        // A partial move would also shrink the set the next iteration reads, so the count must be
        // exact in both directions.
        if (r.movidas.size() != 2000)
            state.SkipWithError("not every box moved");
        ida = !ida;
    }
}

BENCHMARK(BM_Transfere2000CaixasEntrePedidosLocais)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv); }
