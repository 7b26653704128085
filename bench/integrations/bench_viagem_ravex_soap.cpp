// The layout-"R" trip of a load list of 200 deliveries, each with 5 issued
// invoices of 20 items: read from the database, written on the wire and as
// the kept copy.
#include "bench/support/SessaoBiblioteca.h"
#include "src/integrations/trips/CopiaXmlMonitoramento.h"
#include "src/integrations/trips/SQLViagemRavexSoap.h"
#include "src/integrations/trips/ServicoRavexSoap.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korva::integracoes::viagens;

// Times three steps in a row: loading the trip from the database, writing the envelope for the
// wire and writing the copy to keep. The same Viagem object feeds both texts.
void BM_ViagemRavexSoap200Entregas(benchmark::State& state)
{
    // Invoice g belongs to order (g - 1) / 5 + 1 in integer division: 1 to 5 go to order 1, 6 to
    // order 2 and 1000 to order 200. The items are the product of 1,000 invoices and 20 products,
    // 20,000 rows. The index on the load list is created after the rows are in, and ANALYZE then
    // gives the planner statistics on the filled tables.
    korva::bench::SessaoBiblioteca(
        "bench_viagem_ravex_soap",
        "INSERT INTO korva_ven.parametros (codigo_empresa, temperatura_minima, temperatura_maxima) VALUES (1, -18, 4);"
        "INSERT INTO korva_fin.cidade (id_cidade, descricao, codigo_municipio_ibge) VALUES (1, 'C', '4305108');"
        "INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('89800-000', 1);"
        "INSERT INTO korva_fis.empresa (codigo_empresa, cgc, cep) VALUES (1, '11222333000181', '89800-000');"
        "INSERT INTO korva_fin.regiao_venda VALUES (3, 'OESTE');"
        "INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_regiao_venda, "
        "  possui_romaneio_transbordo) VALUES (501, 1, 3, 0);"
        "INSERT INTO korva_fin.representante (codigo_representante, razao_social) VALUES (7, 'V');"
        "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, endereco, numero, id_cidade) "
        "  SELECT 1000 + g, 'CLIENTE ' || g, g::text, 'RUA', g::text, 1 FROM generate_series(1, 200) g;"
        "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, codigo_cliente, "
        "  ordem_carregamento, codigo_representante, data_entrega) "
        "  SELECT g, 1, 501, 1000 + g, g, 7, '2024-03-01 10:00' FROM generate_series(1, 200) g;"
        "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, sequencial_pedido, "
        "  sequencial_romaneio, situacao, valor_total, peso_bruto, peso_liquido) "
        "  SELECT g, g, '1', (g - 1) / 5 + 1, 501, 'I', 100.04, 12.5, 12 FROM generate_series(1, 1000) g;"
        "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao) "
        "  SELECT g, 'P' || g, 'PRODUTO ' || g FROM generate_series(1, 20) g;"
        "INSERT INTO korva_ven.item_saida_produto (sequencial_nota_saida, sequencial_produto, quantidade, "
        "  valor_unitario, peso) SELECT n, p, 2, 5.002, 1.5 FROM generate_series(1, 1000) n, generate_series(1, 20) p;"
        "CREATE INDEX IF NOT EXISTS bench_nota_saida_romaneio ON korva_mat.nota_saida (sequencial_romaneio);"
        "ANALYZE;");
    for (auto _ : state) {
        // GerarXMLViagem fills the object it is given, so each iteration starts from a fresh one
        // and the count of 200 deliveries below refers to a single load.
        ravexsoap::Viagem viagem;
        GerarXMLViagem(viagem, 501);
        const QByteArray fio = ravexsoap::EnvelopeImportarViagem("http://r/", "u", "s", viagem);
        // Takes the user but not the password, unlike the envelope above, which is given both.
        const QString copia =
            ravexsoap::CopiaRequisicao(viagem, "u", ravexsoap::Servico::ImportarViagem, "http://r/");
        // The three conditions look at three results: the loaded deliveries, the wire text and the
        // copy. "PRODUTO 20" is the highest product, and no other product's description contains
        // that text.
        if (viagem.Entregas.Valor().size() != 200 || !fio.contains("PRODUTO 20") || copia.isEmpty())
            state.SkipWithError("the trip misses deliveries or items");
        benchmark::DoNotOptimize(copia);
    }
}

BENCHMARK(BM_ViagemRavexSoap200Entregas)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv); }
