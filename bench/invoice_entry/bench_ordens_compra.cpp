// The purchase-order lookup of an incoming invoice over 5,000 open orders of
// its supplier group (head office and 49 branches among 2,000 suppliers,
// 20,000 orders in all, three items each, 1,000 linked to invoices), and the
// check of one typed order number.
// Runs against KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST,
// KORVA_PGPORT and KORVA_PGUSER, in a scratch database copied from the test
// template (KORVA_TEMPLATE_DB, else the newest one ./tarquel.sh test built).
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/db/Database.h"
#include "platform/db/Param.h"
#include "platform/ui/ScriptedDialogService.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "src/invoice_entry/OrdensCompraNotaEntrada.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <QApplication>
#include <QDate>

#include <cstdlib>
#include <string>

namespace {

using korva::bench::Connect;
using korva::bench::Run;
using korva::nota_entrada::NotaDasOrdens;

// Suppliers 1..50 form one group (1 is the head office); every fourth order
// belongs to it, so 5,000 of the 20,000 open orders are offered.
const char kDados[] = R"SQL(
INSERT INTO korva.config_korva (id, moeda_nacional) VALUES (1, 1);
INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cgc_matriz, situacao)
    SELECT g, 'Fornecedor ' || g, lpad(g::text, 14, '0'),
           CASE WHEN g BETWEEN 2 AND 50 THEN lpad('1', 14, '0') END, 'A'
      FROM generate_series(1, 2000) g;
INSERT INTO korva_mat.material (codigo_material, nome, tipo_material)
    SELECT g, 'Material ' || g, CASE WHEN g % 10 = 0 THEN 'S' ELSE 'P' END FROM generate_series(1, 500) g;
INSERT INTO korva_mat.ordem_compra (sequencial_ordem_compra, codigo_empresa, data_emissao, ano_ordem_compra,
        numero_ordem_compra, numero_ordem, codigo_fornecedor, enviada, aprovado, valor_total, codigo_indice,
        ano_processo, numero_processo, previsao_entrega, forma_pagamento)
    SELECT g, 1, DATE '2026-01-01' + g % 60, 2026, g, 'OC-' || g,
           CASE WHEN g % 4 = 0 THEN 1 + g % 50 ELSE 51 + g % 1950 END, 1, 'S', 100 + g % 900, 1,
           2026, g % 3000, DATE '2026-02-01' + g % 60, '30 dias'
      FROM generate_series(1, 20000) g;
INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,
        aprovado, quantidade, quantidade_recebida, valor_unitario, valor_total)
    SELECT o * 10 + i, 2026, o, 1 + (o * 3 + i) % 500, 1, 10, i, 5, 50
      FROM generate_series(1, 20000) o, generate_series(1, 3) i;
INSERT INTO korva_mat.condicao_pagamento_compra VALUES (1, '28/56 dias');
INSERT INTO korva_mat.cotacao_compra SELECT g, 2026, g FROM generate_series(1, 3000) g;
INSERT INTO korva_mat.cotacao_compra_fornecedor SELECT g, 1 + g % 2000, 1 FROM generate_series(1, 3000) g;
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, situacao)
    SELECT g, 1, CASE WHEN g % 2 = 0 THEN 'F' ELSE 'A' END FROM generate_series(1, 1000) g;
INSERT INTO korva_mat.ordem_compra_entregue (sequencial_ordem_compra, sequencial_nota_entrada, ano_ordem_compra,
        numero_ordem_compra)
    SELECT g * 4, g, 2026, g * 4 FROM generate_series(1, 1000) g;
ANALYZE;
)SQL";

PGconn* Sessao()
{
    return korva::bench::SessaoBiblioteca("bench_ordens_compra", std::string(kDados));
}

NotaDasOrdens Nota() { return {5000, 1, QString(), QStringLiteral("00000000000001"), QDate(2026, 3, 31), 1}; }

void BM_PesquisaOrdensAbertas(benchmark::State& state)
{
    Sessao();
    platform::db::Query pesquisa(&Data_Base());
    pesquisa.SQL().SetText(korva::nota_entrada::SQLPesquisaOrdemCompra());
    const NotaDasOrdens nota = Nota();
    for (auto _ : state) {
        pesquisa.Close();
        pesquisa.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(nota.empresa);
        pesquisa.ParamByName(QStringLiteral("FORNECEDOR"))->SetValue(nota.GrupoFornecedor());
        pesquisa.ParamByName(QStringLiteral("DATA_EMISSAO"))->SetValue(nota.dataEmissao);
        pesquisa.Open();
    }
    state.counters["linhas"] = pesquisa.RecordCount();
}

void BM_ConfereNumeroDigitado(benchmark::State& state)
{
    Sessao();
    platform::db::Query link(&Data_Base());
    korva::nota_entrada::OrdensCompraNota ordens(link, &Nota);
    int numero = 0;
    int achadas = 0;
    for (auto _ : state) {
        numero = (numero + 7919) % 20000;
        achadas += ordens.OrdemAbertaPorNumero(QStringLiteral("OC-%1").arg(numero)).has_value() ? 1 : 0;
    }
    state.counters["achadas"] = achadas;
}

BENCHMARK(BM_PesquisaOrdensAbertas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConfereNumeroDigitado)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv);
}
