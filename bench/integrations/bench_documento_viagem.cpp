// The layout-T trip document of a load list of 200 orders, each to a client
// of its own with its invoice, NF-e and an authorised CT-e: the rows read
// and the document written.
#include "bench/support/SessaoBiblioteca.h"
#include "src/integrations/trips/SQLViagemTrafegus.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korva::integracoes::viagens;

// Each iteration reads load list 501 from the database through MontaDadosViagemTrafegus and hands
// the result to DocumentoViagem, so the time covers queries and text together, while the seeding
// stays outside the loop.
void BM_DocumentoViagem200Pedidos(benchmark::State& state)
{
    // One series value g ties the rows together: order g goes to client 1000 + g and carries
    // invoice 5000 + g and CT-e 7000 + g, so order 7 belongs to client 1007 with CT-e 7007. The
    // ids must keep matching across the inserts, or the joins lose rows. The closing ANALYZE gives
    // the planner statistics on the freshly loaded rows.
    korva::bench::SessaoBiblioteca(
        "bench_documento_viagem",
        "INSERT INTO korva_ven.parametros (codigo_empresa, codigo_pgr_padrao) VALUES (1, 45);"
        "INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, cgc) VALUES (9, 'T', '1');"
        "INSERT INTO korva_fro.equipamento (id_equipamento, id_bem, placa, uf_placa) VALUES (12, 1, 'ABC1D23', 'RS');"
        "INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, "
        "  sequencial_transportadora) "
        "  VALUES (501, 1, 12, 9);"
        "INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) "
        "  VALUES (1, 'C', 'RS', '4305108');"
        "INSERT INTO korva_fin.cliente (codigo_cliente, nome_fantazia, endereco, numero, uf, id_cidade) "
        "  SELECT 1000 + g, 'CLIENTE ' || g, 'RUA ' || g, g::text, 'RS', 1 FROM generate_series(1, 200) g;"
        "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, codigo_cliente, "
        "  ordem_carregamento) SELECT g, 1, 501, 1000 + g, g FROM generate_series(1, 200) g;"
        "INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, numero_documento, valor_total) "
        "  SELECT g, 5000 + g, 100 + g FROM generate_series(1, 200) g;"
        "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_cliente, sequencial_romaneio, valor_total, "
        "  sequencial_pedido, id_nota_fiscal, uf, uf_dest) "
        "  SELECT g, 1000 + g, 501, 100 + g, g, g, 'RS', 'RS' FROM generate_series(1, 200) g;"
        "INSERT INTO korva_fis.cte (id_cte, numero_documento, valor_prestacao_servico_total, situacao) "
        "  SELECT g, 7000 + g, 10, 'A' FROM generate_series(1, 200) g;"
        "INSERT INTO korva_fis.cte_viagem (id_cte_viagem, id_cte) SELECT g, g FROM generate_series(1, 200) g;"
        "INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_nota_saida) "
        "  SELECT g, g, g FROM generate_series(1, 200) g;"
        "ANALYZE;");
    // Taken once before the loop, so the iterations build the document from the same moment.
    const QDateTime agora = QDateTime::currentDateTime();
    for (auto _ : state) {
        const QString documento = DocumentoViagem(MontaDadosViagemTrafegus(501, 1, agora));
        // Order 200 has the highest ordem_carregamento, and no other seeded client name contains
        // "CLIENTE 200", so a match can only come from that order's client.
        if (!documento.contains(QStringLiteral("CLIENTE 200")))
            state.SkipWithError("the document misses the last place");
        benchmark::DoNotOptimize(documento);
    }
}

// A fixed count replaces the library's own choice of iterations, which keeps the number of runs
// the same between measurements.
BENCHMARK(BM_DocumentoViagem200Pedidos)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv); }
