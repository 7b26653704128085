// The unidentified-credit list over 10,000 credits of one account, each with
// its three identified sums (a title receipt, a cheque and a return on every
// third, fifth and seventh credit), every situation checked. Runs against
// KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST, KORVA_PGPORT and
// KORVA_PGUSER, in a scratch database cloned from KORVA_TEMPLATE_DB.
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "src/settlement/SQLIdentificacaoCredito.h"

#include <benchmark/benchmark.h>

namespace {

const char kDados[] = R"SQL(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (1, 'Frigorífico Serra Azul Ltda', 1);
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (341, 'Itaú');
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (1, 341, '0001');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome, ativa)
    VALUES (10, 1, 1, '12345', 'Itaú Movimento', 'S'), (11, 1, 1, '777', 'Itaú Outra', 'S');
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (2, 'Banco', 'B', 1);
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) SELECT g, 'Cliente ' || g FROM generate_series(1, 50) g;
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, valor)
    SELECT g, CASE WHEN g > 10000 THEN 11 ELSE 10 END, DATE '2026-01-01' + g % 60, 1000 FROM generate_series(1, 20000) g;
INSERT INTO korva_fin.credito_indefinido (sequencial_credito_indefinido, tipo, sequencial_movimento_bancario, valor,
                                          codigo_tipo_baixa, origem, codigo_cliente, data_identificacao, usuario_estorno)
    SELECT g, 'I', g, 1000, 2, 'M', 1 + g % 50, CASE WHEN g % 4 = 0 THEN TIMESTAMP '2026-03-01' END,
           CASE WHEN g % 9 = 0 THEN 'ANA' END
      FROM generate_series(1, 20000) g;
INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber,
                                          sequencial_movimento_bancario, valor_liquido)
    SELECT g, g, g, 100 FROM generate_series(3, 20000, 3) g;
INSERT INTO korva_fin.credito_identificado SELECT g, g, g FROM generate_series(3, 20000, 3) g;
INSERT INTO korva_fin.credito_identificado_cheque SELECT g, g, g, 50 FROM generate_series(5, 20000, 5) g;
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, valor)
    SELECT 100000 + g, 10, DATE '2026-03-01', 20 FROM generate_series(7, 20000, 7) g;
INSERT INTO korva_fin.credito_identificado_devolucao SELECT g, g, 100000 + g FROM generate_series(7, 20000, 7) g;
ANALYZE;
)SQL";

void BM_ListaDeCreditos(benchmark::State& state)
{
    korva::bench::SessaoBiblioteca("bench_identificacao_credito", kDados);
    korva::liquidacao::credito::sql::FiltroCreditos filtro{1, 10, QDate(2026, 1, 1), QDate(2026, 12, 31), 0,
                                                           {true, true, true}};
    std::size_t linhas = 0;
    for (auto _ : state) {
        const auto lista = korva::liquidacao::credito::sql::ConsultaCreditos(filtro);
        linhas = lista.size();
        benchmark::DoNotOptimize(lista.back().pendente);
    }
    state.counters["linhas"] = static_cast<double>(linhas);
}

BENCHMARK(BM_ListaDeCreditos)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv, nullptr, nullptr); }
