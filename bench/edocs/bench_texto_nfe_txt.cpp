// The NF-e text file of 200 incoming invoices the company issues itself, 30
// items each: header and item queries, the records, the texts kept per
// invoice and the batch file. Runs against KORVA_BENCH_CONNINFO, or the
// cluster named by KORVA_PGHOST, KORVA_PGPORT and KORVA_PGUSER, in a scratch
// database copied from the test template.
#include "bench/support/SessaoBiblioteca.h"
#include "src/edocs/nfetxt/FonteNFeTXTBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

void Sessao()
{
    // Item keys are invoice * 100 + item, so invoice 1 holds 101 to 130 and invoice 2 starts at
    // 201. Thirty items of 100 give the 3000 stored as the invoice total, and 12% ICMS on 100
    // gives 12. The supplier leads to entity 5, and both that entity and the company share one
    // postal code, which leads to city 10. The closing UPDATE changes only rows already in
    // config_korva; it would do nothing on an empty table.
    const std::string dados = R"SQL(
INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (10, 'SÃO PAULO', 'SP', '3550308');
INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('01000000', 10);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf, tipo_pessoa, endereco, bairro, cep)
VALUES (1, 'Frigorífico Serra Azul Ltda', '99.888.777/0001-66', 'SP', 'J', 'Rua A', 'Centro', '01000000');
INSERT INTO korva_ven.parametros (codigo_empresa, versao_xml_nfe, identificacao_ambiente_nfe, tipo_emissor)
VALUES (1, '1.10', 2, 2);
INSERT INTO korva_ven.entidade (id_entidade, tipo_entidade, cpf_cnpj, nome, uf, logradouro, bairro, cep)
VALUES (5, 'J', '11.222.333/0001-44', 'Fornecedor de Insumos', 'SP', 'Rua B', 'Distrito', '01000000');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (7, 'Fornecedor', 5);
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome) VALUES (1101, 'Compra p/ industrialização');
INSERT INTO korva_mat.material (codigo_material, nome) SELECT g, 'Material ' || g FROM generate_series(1, 30) g;
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
       especie, data_emissao, data_entrada, total_produtos, valor_total, tipo_frete)
SELECT g, 1, 7, g, '1', 'NFE', DATE '2026-11-05', DATE '2026-11-06', 3000, 3000, 'C' FROM generate_series(1, 200) g;
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
       codigo_natureza_operacao, unidade_entrada, quantidade, valor_unitario, valor_total, quantidade_und,
       codigo_situacao_tributaria, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe,
       situacao_tributaria_pis, situacao_tributaria_cofins, situacao_tributaria_ipi)
SELECT n * 100 + i, n, i, 1101, 'KG', 10, 10, 100, 1, '000', 100, 12, 12, '01', '01', '50'
  FROM generate_series(1, 200) n, generate_series(1, 30) i;
UPDATE korva.config_korva SET recupera_ipi = 1;
ANALYZE;
)SQL";
    korva::bench::SessaoBiblioteca("bench_texto_nfe_txt", dados);
}

void BM_TextoNFeDe200NotasCom30Itens(benchmark::State& state)
{
    Sessao();
    QList<qint64> notas;
    // The same ids that Sessao gives the incoming invoices; both ranges have to change together.
    for (int i = 1; i <= 200; ++i)
        notas << i;
    // Lives outside the loop, so creating and removing the folder is not timed. All iterations
    // share it, and it is deleted with its contents when the function returns.
    QTemporaryDir pasta;
    for (auto _ : state) {
        // Declared before the generator that receives it, and therefore destroyed after it. Both
        // are rebuilt in every iteration, so nothing they hold is reused between runs.
        korva::edoc::nfetxt::FonteNFeTXTBanco fonte(Data_Base());
        korva::edoc::nfetxt::GeradorNFeTXT gerador(Data_Base(), fonte);
        // All 200 invoices go through in a single call, so one iteration is the whole batch, not
        // one invoice. The clock is read again each time.
        const auto r = gerador.Gera(notas, QStringLiteral("ES"), -1, {pasta.path(), 2, 2}, QStringLiteral("BENCH"),
                                    QDateTime::currentDateTime());
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_TextoNFeDe200NotasCom30Itens)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv); }
