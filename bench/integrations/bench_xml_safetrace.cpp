// The traceability XML of one order of 5,000 boxes, each of a batch of its
// own from one deboning of one slaughtered animal: the data read and the
// text written (the speed goal is under 1 s).
#include "bench/support/SessaoBiblioteca.h"
#include "src/integrations/shipping/traceability/CargaSafeTrace.h"
#include "src/integrations/shipping/traceability/XMLSafeTrace.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korva::integracoes::rastreabilidade;

// The seed is one chain. Order 500 has item 5000 with 5,000 boxes, and box g has batch g under
// production table 300. Production order 310 of that table has one deboning weighing, which leads
// to raw batch 8100 and animal 400, and from there to slaughter lot 410, purchase 420, farm 430
// and owner 440. A broken id anywhere along it cuts the trace for the boxes.
void BM_XMLPedido5000Caixas(benchmark::State& state)
{
    // Box g weighs 20 + g / 1000.0, from 20.001 to 25, so no two boxes weigh the same; the decimal
    // point in 1000.0 keeps the division from being an integer one. The order also has two
    // invoices with different dates, which gives the loader more than one to deal with.
    korva::bench::SessaoBiblioteca(
        "bench_xml_safetrace",
        "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, sif) "
        "  VALUES (1, 'FRIGORIFICO', '12.345.678/0001-90', 'MS', 'CAMPO GRANDE', '1234');"
        "INSERT INTO korva_ven.parametros (codigo_empresa, integra_safe_trace, destinatario_safe_trace) "
        "  VALUES (1, 1, 'q@f.com.br');"
        "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, ativo_safe_trace) "
        "  VALUES (10, 'CLIENTE', '11.111.111/0001-11', 1);"
        "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio) "
        "  VALUES (500, 1, 10, 77);"
        "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, data_saida) "
        "  VALUES (1, 4300, 500, '2026-12-05'), (2, 4321, 500, '2026-12-10');"
        "INSERT INTO korva_ven.produto (sequencial_produto, descricao, codigo_barra) "
        "  VALUES (900, 'PICANHA BOVINA', '7891234567890');"
        "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) "
        "  VALUES (5000, 500, 900);"
        "INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, peso) "
        "  SELECT g, 5000, 100000 + g, 20 + g / 1000.0 FROM generate_series(1, 5000) g;"
        "INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp) VALUES (300), (299);"
        "INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp) VALUES (3000, 300), (3100, 299);"
        "INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, id_item_tabela_pcp, id_item_pedido_lote, numero_caixa, "
        "  data_producao, data_abate, codigo_sif) "
        "  SELECT g, 3000, g, 100000 + g, '2026-12-01 08:30:00', '2026-11-30', '1234' FROM generate_series(1, 5000) g;"
        "INSERT INTO korva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) VALUES (310, 300);"
        "INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, id_item_tabela_pcp, codigo_sif) VALUES (8100, 3100, '1');"
        "INSERT INTO korva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_lote_entrada, "
        "  data_movimento, id_registro_abate) VALUES (320, 310, 8100, '2026-12-01 06:00:00', 400);"
        "INSERT INTO korva_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, banda) VALUES (1, 8100, 400, '1');"
        "INSERT INTO korva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (1, 'MEDIANA');"
        "INSERT INTO korva_pec.registro_abate (id_registro_abate, id_lote_abate, codigo_empresa, sequencia_abate, "
        "  sexo, numero_dentes, id_qualidade_carcaca) VALUES (400, 410, 1, 17, 'M', 4, 1);"
        "INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_registro_abate, peso1, peso2) "
        "  VALUES (1, 400, 130.5, 128.25);"
        "INSERT INTO korva_pec.lote_abate (id_lote_abate, data, sequencia, id_ordem_compra_gado) "
        "  VALUES (410, '2026-11-30 05:00:00', 3, 420);"
        "INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural) VALUES (420, 430);"
        "INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade) "
        "  VALUES (430, 'FAZENDA', 440);"
        "INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (440, 'JOSE', '123.456.789-01');"
        "ANALYZE;");
    for (auto _ : state) {
        // The arguments are the seeded order and its load list; 77 is the sequencial_romaneio
        // stored on order 500.
        const romaneio objeto = GeraDadosSafeTrace(500, 77);
        const QString texto = GeraXMLSafeTrace(objeto.pedidos.at(0));
        // The 5,000 boxes must stay separate while their common origin appears once: they lead
        // back to the same raw batch, so a second entry would mean the input was repeated.
        if (objeto.pedidos.at(0).caixas.size() != 5000 || objeto.pedidos.at(0).entradas.size() != 1)
            state.SkipWithError("the order lost boxes or inputs");
        benchmark::DoNotOptimize(texto);
    }
}

// The same order where the installation does not slaughter: each batch's
// date and SIF come from its production order (read with the boxes).
void BM_XMLPedido5000CaixasSemAbateProprio(benchmark::State& state)
{
    PGconn* conexao = korva::bench::SessaoBiblioteca("bench_xml_safetrace", "");
    // Removes the sources the first benchmark relies on. With no slaughter records and no date on
    // the batches, the date has to come from production order 310, the only one seeded. The UPDATE
    // statements have no WHERE and change each row of their tables.
    PQclear(PQexec(conexao, "DELETE FROM korva_pec.registro_abate;"
                            "UPDATE korva_pcp.lote_entrada SET data_abate = NULL;"
                            "UPDATE korva_pcp.ordem_producao SET data_abate = '2026-11-29', sif = '777'"));
    for (auto _ : state) {
        const romaneio objeto = GeraDadosSafeTrace(500, 77);
        const QString texto = GeraXMLSafeTrace(objeto.pedidos.at(0));
        // The expected day is the 29th, written to the production order just above, while the
        // batches were seeded with the 30th; a date read from the old place would therefore fail
        // the comparison. Only the last box is looked at, and the suffix " UTC" is part of the
        // expected text.
        if (objeto.pedidos.at(0).caixas.size() != 5000
            || objeto.pedidos.at(0).caixas.back().loteDesossa.inter != QLatin1String("2026-11-29 UTC"))
            state.SkipWithError("the boxes lost their raw material");
        benchmark::DoNotOptimize(texto);
    }
}

// Benchmarks run in the order they are registered. The second one deletes slaughter data that the
// first one needs, so this order should be kept.
BENCHMARK(BM_XMLPedido5000Caixas)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_XMLPedido5000CaixasSemAbateProprio)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// Hands over to the library's runner in place of the stock BENCHMARK_MAIN, as the other benchmarks
// that open a SessaoBiblioteca do.
int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv); }
