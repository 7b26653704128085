// Receipt A of one settlement transaction of 300 titles of 40 clients, each
// title received by bank and by cheque on the settlement date: the receipt
// and cheque statements run and the report is laid out (40 pages and the
// cheque list). Runs against KORVA_BENCH_CONNINFO, or the cluster named by
// KORVA_PGHOST, KORVA_PGPORT and KORVA_PGUSER, in a scratch database cloned
// from KORVA_TEMPLATE_DB.
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "src/settlement/RelatorioReciboLiquidacao.h"

#include <benchmark/benchmark.h>

namespace {

// The rows are sized by arithmetic on g. Title 1 goes to client 2 with a value of 101, a bank
// receipt of 51 plus 1 (52 net) and a cheque of 50. Over 300 titles, 20 clients get eight and the
// other 20 get seven. One sequence number serves as title, receipt, cheque and link key, so every
// INSERT has to cover the same range. ANALYZE comes last so that the planner has statistics for
// the rows just loaded.
const char kDados[] = R"SQL(
INSERT INTO korva.config_korva (id, moeda_nacional, imprime_recibo_receber) VALUES (1, 1, 1);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice, cidade, uf, cgc, endereco, numero)
    VALUES (1, 'Frigorífico Serra Azul Ltda', 1, 'Goiânia', 'GO', '11222333000181', 'Av. Anhanguera', '500');
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (341, 'Itaú');
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber)
    VALUES (1, 'Banco', 'B', 1), (2, 'Cheque', 'C', 1);
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc)
    SELECT g, 'Cliente ' || g || ' Comércio de Carnes', lpad(g::text, 14, '0') FROM generate_series(1, 40) g;
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente,
    codigo_indice, valor, data_emissao, data_vencimento, data_baixa)
SELECT g, 'T' || g, 1, 1 + g % 40, 1, 100 + g % 900, DATE '2026-01-01', DATE '2026-03-01', DATE '2026-03-20'
  FROM generate_series(1, 300) g;
INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, codigo_empresa, codigo_empresa_local,
    codigo_indice, data_baixa) VALUES (1, 1, 1, 1, DATE '2026-03-20');
INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao,
    sequencial_titulo_receber) SELECT g, 1, g FROM generate_series(1, 300) g;
INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, data,
    codigo_tipo_baixa, valor_bruto, acrescimo1, valor_liquido)
SELECT g, g, DATE '2026-03-20', 1, 50 + g % 800, 1, 51 + g % 800 FROM generate_series(1, 300) g;
INSERT INTO korva_fin.recebimento_titulo_cheque (sequencial_recebimento_cheque, sequencial_titulo_receber, data,
    codigo_tipo_baixa, valor_bruto, valor_liquido)
SELECT g, g, DATE '2026-03-20', 2, 50, 50 FROM generate_series(1, 300) g;
INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, codigo_banco, codigo_agencia, valor,
    data_vencimento) SELECT g, lpad(g::text, 6, '0'), 341, '0001', 50, DATE '2026-04-20' FROM generate_series(1, 300) g;
INSERT INTO korva_fin.link_recebimento_cheque (sequencial_recebimento_cheque, sequencial_cheque_pre)
    SELECT g, g FROM generate_series(1, 300) g;
ANALYZE;
)SQL";

void BM_ReciboA(benchmark::State& state)
{
    // Called ahead of the loop so that copying and filling the database stays out of the figure.
    // The benchmark library may enter this function several times while it settles the iteration
    // count; later calls reuse the same session.
    korva::bench::SessaoBiblioteca("bench_recibo_liquidacao", kDados);
    namespace recibo = korva::liquidacao::recibo;
    // Declared outside the loop because the counter is set from the last pass.
    int paginas = 0;
    for (auto _ : state) {
        // Built anew in every pass, so construction is measured along with the layout. The 1 and
        // the date match the id and data_baixa of the only transaction in kDados.
        recibo::RelatorioReciboLiquidacao relatorio(recibo::LayoutRecibo::A, 1, QDate(2026, 3, 20),
                                                    [] { return recibo::Pagador{}; });
        // Prepare comes before PageCount, so the count read is that of the report just laid out.
        relatorio.Relatorio().Prepare();
        paginas = relatorio.Relatorio().PageCount();
    }
    // A changed page count tells a maintainer that the data or the layout moved, and that timings
    // are no longer comparable.
    state.counters["paginas"] = paginas;
}

BENCHMARK(BM_ReciboA)->Unit(benchmark::kMillisecond);

}  // namespace

// The two nulls select the scripted dialog service and an empty closing hook, as no window
// outlives a pass.
int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv, nullptr, nullptr); }
