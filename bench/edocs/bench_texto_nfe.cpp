// The text of a batch of 50 NF-e of 20 items each, as the send builds it:
// the header, the nine reference queries, billing, item and payment tag
// queries of every invoice (each item sold through an order), each text
// stored on its invoice.
// Runs against KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST,
// KORVA_PGPORT and KORVA_PGUSER, in a scratch database copied from the test
// template (KORVA_TEMPLATE_DB, else the newest one ./tarquel.sh test built).
#include "bench/edocs/BancadaEDoc.h"
#include "bench/support/SessaoBiblioteca.h"
#include "src/edocs/GeradorTX2NFe.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using korva::bench::edocs::Dialogos;

void Sessao()
{
    const std::string dados = R"SQL(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade) VALUES
    (1, 'Frigorífico Serra Azul Ltda', '99.888.777/0001-66', 'SP', 'São Paulo');
INSERT INTO korva_nfe.parametros (codigo_empresa, versao_xml) VALUES (1, '4.00');
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 1);
INSERT INTO korva_ven.entidade (id_entidade, ativa, cpf_cnpj, nome) VALUES (20, 1, '11222333000181', 'Mercado');
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (1, 20, 'FA', 'a@b.com');
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
        numero_documento, serie, data_emissao, chave_acesso, valor_total, natureza_operacao, id_entidade_destino,
        forma_pgto_sefaz)
SELECT g, 0, 'D', 1, 1, '1', g, '1', DATE '2024-05-10',
       '352405998887770001665500100' || lpad(g::text, 8, '0') || '100000000', 1000, 'Venda', 20, '15'
  FROM generate_series(1, 20000) g;
INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm, cfop,
        unidade, quantidade, valor_unitario, valor_total, origem, cst_icms, base_icms, aliquota_icms, valor_icms,
        cst_pis, cst_cofins)
SELECT n * 100 + i, n, i, '100' || i, 'Corte ' || i, '02013000', '5101', 'KG', 10, 5, 50, 0, '00', 50, 12, 6, '01', '01'
  FROM generate_series(1, 20000) n, generate_series(1, 20) i;
-- Each invoice went out for an order whose items carry no export data.
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_pedido)
SELECT g, g, 1, g, g FROM generate_series(1, 20000) g;
INSERT INTO korva_ven.item_saida_produto (sequencial_nota_saida, sequencial_produto, quantidade, id_item_nota)
SELECT n, i, 10, n * 100 + i FROM generate_series(1, 20000) n, generate_series(1, 20) i;
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)
SELECT n * 100 + i, n, i FROM generate_series(1, 20000) n, generate_series(1, 20) i;
INSERT INTO korva_nfe.nota_fiscal_fatura SELECT g, g::text, 1000, 0, 1000 FROM generate_series(1, 20000) g;
INSERT INTO korva_nfe.nota_fiscal_duplicata SELECT g, '001', DATE '2024-06-09', 500 FROM generate_series(1, 20000) g;
INSERT INTO korva_nfe.nota_fiscal_duplicata SELECT g, '002', DATE '2024-07-09', 500 FROM generate_series(1, 20000) g;
ANALYZE;
)SQL";
    korva::bench::SessaoBiblioteca("bench_texto_nfe", dados);
}

void BM_LoteDe50NFeCom20Itens(benchmark::State& state)
{
    Sessao();
    int primeira = 1;
    for (auto _ : state) {
        korva::edoc::GeradorTX2NFe gerador(Data_Base(), {});
        QStringList lote;
        for (int id = primeira; id < primeira + 50; ++id) {
            korva::edoc::TNFe nota;
            nota.id_nota = id;
            gerador.gerarTX2NFe(nota);
            lote << nota.NFe;
        }
        benchmark::DoNotOptimize(lote);
        primeira = primeira % 19900 + 50;
    }
}
BENCHMARK(BM_LoteDe50NFeCom20Itens)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, &Dialogos());
}
