// Recording one title receivable of 5,000.00 with an accrual of 10.00 against
// 50 unidentified credits of 100.20: the split, 50 receipts with their links
// and 50 identification dates, in one transaction (rolled back after each
// run, so every run finds the credits pending). Runs against
// KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST, KORVA_PGPORT and
// KORVA_PGUSER, in a scratch database cloned from KORVA_TEMPLATE_DB.
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/settlement/SQLIdentificacaoPorTitulo.h"

#include <benchmark/benchmark.h>

namespace {

const char kDados[] = R"SQL(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (1, 'Frigorífico Serra Azul Ltda', 1);
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (341, 'Itaú');
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (1, 341, '0001');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome, ativa)
    VALUES (10, 1, 1, '12345', 'Itaú Movimento', 'S');
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (2, 'Banco', 'B', 1);
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (1, 'Cliente 1');
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente, valor,
                                      data_emissao, data_vencimento, data_vencimento_original)
    VALUES (1, 'T1', 1, 1, 5000, DATE '2026-01-01', DATE '2026-03-01', DATE '2026-03-01');
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, valor)
    SELECT g, 10, DATE '2026-01-01' + g % 20, 100.20 FROM generate_series(1, 20000) g;
INSERT INTO korva_fin.credito_indefinido (sequencial_credito_indefinido, tipo, sequencial_movimento_bancario, valor,
                                          codigo_tipo_baixa, origem)
    SELECT g, 'I', g, 100.20, 2, 'M' FROM generate_series(1, 20000) g;
ANALYZE;
)SQL";

void BM_GravaTituloContraCinquentaCreditos(benchmark::State& state)
{
    korva::bench::SessaoBiblioteca("bench_identificacao_por_titulo", kDados);
    namespace psql = korva::liquidacao::credito::portitulo::sql;
    psql::Gravacao g;
    g.documento = psql::Documento::Titulo;
    g.chave = 1;
    g.liquido = platform::Decimal::Parse(u"5010.00");
    g.totais.acrescimo1 = platform::Decimal::Parse(u"10.00");
    for (qint64 c = 1; c <= 50; ++c)
        g.creditos.push_back({c, c, 2, QDate(2026, 1, 1).addDays(c % 20), platform::Decimal::Parse(u"100.20")});
    for (auto _ : state) {
        platform::db::Transaction fora(korva::BancoCompartilhado());
        const auto recusa = psql::GravaIdentificacao(g);
        if (recusa)
            state.SkipWithError(recusa->toStdString().c_str());
    }
}

BENCHMARK(BM_GravaTituloContraCinquentaCreditos)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv, nullptr, nullptr); }
