// The older detail's party exit by tax number among 100,000 suppliers: the
// supplier read by its CNPJ, the header's party columns written, and its
// entity's country, kind and rural property read. Runs against
// KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST, KORVA_PGPORT
// and KORVA_PGUSER, in a scratch database cloned from KORVA_TEMPLATE_DB.
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/invoice_entry/ParceiroNotaEntrada.h"
#include "src/invoice_entry/SQLNotaEntrada.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// 100,000 suppliers of as many entities, a tenth of them with a rural
// property; one company with one invoice list to insert a header into.
const char kDados[] = R"SQL(
INSERT INTO korva.config_korva (id, ativa_nota_entrada_unificada, codigo_pais_empresa) VALUES (1, 2, 1058);
INSERT INTO korva_fis.pais (codigo_pais, nome, id_pais) VALUES (1058, 'Brasil', 1), (55, 'Brasil (55)', 30);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf, cgc, codigo_pais) VALUES
    (1, 'Frigorífico Serra Azul Ltda', 'MT', '11222333000181', 1058);
INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade, id_pais)
    SELECT g, 1, g, 'F', 30 FROM generate_series(1, 100000) g;
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, situacao, id_entidade)
    SELECT g, 'Fornecedor ' || g || ' Agropecuária', lpad((g * 7919)::text, 14, '0'), 'MT', 'A', g
      FROM generate_series(1, 100000) g;
INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade)
    SELECT g, 'Fazenda ' || g, g FROM generate_series(10, 100000, 10) g;
ANALYZE;
)SQL";

PGconn* Sessao() { return korva::bench::SessaoBiblioteca("bench_parceiro_nota_entrada_antiga", kDados); }

void BM_FornecedorPeloCNPJ(benchmark::State& state)
{
    Sessao();
    platform::db::Query cabecalho(&Data_Base());
    cabecalho.SQL().SetText(korva::nota_entrada::SQLListaNotaEntradaTelaAntiga());
    cabecalho.ParamByName("CODIGO_EMPRESA")->SetAsInteger(1);
    cabecalho.ParamByName("CHAVE")->SetAsInteger(0);
    cabecalho.ParamByName("DATA_INICIAL")->SetAsDateTime(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    cabecalho.ParamByName("DATA_FINAL")->SetAsDateTime(QDateTime(QDate(2026, 12, 31), QTime(0, 0)));
    cabecalho.SetCachedUpdates(true);
    cabecalho.Open();
    cabecalho.Insert();
    korva::nota_entrada::TParceiroNotaEntrada parceiro(cabecalho, {});
    int fornecedor = 1;
    bool encontrou = true;
    for (auto _ : state) {
        fornecedor = fornecedor * 48271 % 99991 + 1;
        cabecalho.FieldByName("CGC_FORNECEDOR")
            ->SetAsString(QStringLiteral("%1").arg(qint64(fornecedor) * 7919, 14, 10, QLatin1Char('0')));
        encontrou = parceiro.BuscaFornecedor(QStringLiteral("0"), true).encontrou && encontrou;
    }
    state.counters["encontrados"] = encontrou ? 1 : 0;
    cabecalho.Cancel();
}

BENCHMARK(BM_FornecedorPeloCNPJ)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv, nullptr, nullptr); }
