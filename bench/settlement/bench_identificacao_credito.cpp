// The unidentified-credit list over 10,000 credits of one account, each with
// its three identified sums (a title receipt, a cheque and a return on every
// third, fifth and seventh credit), every situation checked; and
// "Identificação de Créditos" itself run over a month of the company's credits
// (5,000 on one account among its year's 60,000, and the few of the other
// accounts; 200,000 title receipts on other movements), every situation
// checked, as the clerk's run button does. Runs against
// KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST, KORVA_PGPORT and
// KORVA_PGUSER, in a scratch database cloned from KORVA_TEMPLATE_DB.
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/ui/Form.h"
#include "platform/ui/data/DateEdit.h"
#include "src/settlement/SQLIdentificacaoCredito.h"
#include "src/settlement/U_Identificacao_Credito.h"

#include <QCheckBox>
#include <QToolButton>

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

// Both benchmarks' rows, filled once for the program.
std::string Dados();

void BM_ListaDeCreditos(benchmark::State& state)
{
    korva::bench::SessaoBiblioteca("bench_identificacao_credito", Dados());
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

// A year of credits on account 888 of company 1 (5,000 a month), and a
// year's title receipts of the bank's other movements.
const char kAno[] = R"SQL(
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome, ativa)
    VALUES (12, 1, 1, '888', 'Itaú Depósitos', 'S');
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, valor,
                                          documento)
    SELECT 200000 + g, 12, DATE '2026-01-01' + (g - 1) / 5000 * 30 + g % 28, 1000, 'DEP' || g
      FROM generate_series(1, 60000) g;
INSERT INTO korva_fin.credito_indefinido (sequencial_credito_indefinido, tipo, sequencial_movimento_bancario, valor,
                                          codigo_tipo_baixa, origem, codigo_cliente, data_identificacao, usuario_estorno)
    SELECT 200000 + g, 'I', 200000 + g, 1000, 2, CASE WHEN g % 2 = 0 THEN 'M' ELSE 'R' END, 1 + g % 50,
           CASE WHEN g % 4 = 0 THEN TIMESTAMP '2026-12-31' END, CASE WHEN g % 9 = 0 THEN 'ANA' END
      FROM generate_series(1, 60000) g;
INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber,
                                          sequencial_movimento_bancario, valor_liquido)
    SELECT 300000 + g, g, 500000 + g % 50000, 10 FROM generate_series(1, 200000) g;
INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber,
                                          sequencial_movimento_bancario, valor_liquido)
    SELECT 600000 + g, g, 200000 + g, 250 FROM generate_series(4, 60000, 4) g;
INSERT INTO korva_fin.credito_identificado SELECT 600000 + g, 200000 + g, 600000 + g FROM generate_series(4, 60000, 4) g;
ANALYZE;
)SQL";

std::string Dados() { return std::string(kDados) + kAno; }

void BM_JanelaUmMesDe5000Creditos(benchmark::State& state)
{
    korva::bench::SessaoBiblioteca("bench_identificacao_credito", Dados());
    std::unique_ptr<TF_Identificacao_Credito> janela(platform::ui::CreateForm<TF_Identificacao_Credito>(nullptr));
    janela->show();
    for (QCheckBox* caixa : {janela->cbPendentes, janela->cbIdentificados, janela->cbEstornados})
        caixa->setChecked(true);
    janela->DateEdit1->SetDate(QDate(2026, 3, 1));
    janela->DateEdit2->SetDate(QDate(2026, 3, 31));
    int linhas = 0;
    for (auto _ : state) {
        janela->b_executa->click();
        linhas = janela->Q_Identificao_Credito.RecordCount();
        benchmark::DoNotOptimize(linhas);
    }
    state.counters["linhas"] = linhas;
}

BENCHMARK(BM_JanelaUmMesDe5000Creditos)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv, nullptr, nullptr); }
