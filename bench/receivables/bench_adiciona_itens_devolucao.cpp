// "&Adiciona Itens" of a return of 200 items: each returned product looked
// up and inserted into the new order, then the item grid reopened. Every
// iteration starts from an order without items. Runs against
// KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST, KORVA_PGPORT and
// KORVA_PGUSER, in a scratch database cloned from KORVA_TEMPLATE_DB.
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/receivables/ItensPedidoDevolucao.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const char kDados[] = R"SQL(
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_cliente, situacao) VALUES (1, 1, 'A');
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido, peso_bruto,
                               permite_carregar_producao_dia)
    SELECT g, 'P' || g, 'Produto ' || g, 1.5, 2, 1 FROM generate_series(1, 200) g;
ANALYZE;
)SQL";

void BM_AdicionaItens200(benchmark::State& state)
{
    korva::bench::SessaoBiblioteca("bench_adiciona_itens_devolucao", kDados);
    std::vector<korva::devolucao::ItemDevolvido> itens;
    for (int i = 1; i <= 200; ++i) {
        korva::devolucao::ItemDevolvido item;
        item.sequencialProduto = i;
        item.tipoUnidadeMedida = i % 2 ? QStringLiteral("U") : QStringLiteral("P");
        item.quantidade = platform::Decimal::Parse(QStringLiteral("12.5"));
        item.quantidadeCaixas = platform::Decimal::Parse(QStringLiteral("3"));
        item.valorUnitario = platform::Decimal::Parse(QStringLiteral("19.90"));
        item.unidadeMedidaFaturamento = QStringLiteral("KG");
        itens.push_back(item);
    }
    korva::devolucao::TItensPedidoDevolucao grade(Data_Base());
    for (auto _ : state) {
        state.PauseTiming();
        korva::sql::Executa(QStringLiteral("DELETE FROM korva_ven.item_pedido WHERE sequencial_pedido = 1"));
        state.ResumeTiming();
        grade.AdicionaItens(1, itens, false);
        grade.Abre(1);
    }
    state.counters["itens"] = grade.Q_Item_Pedido.RecordCount();
}

BENCHMARK(BM_AdicionaItens200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv, nullptr, nullptr); }
