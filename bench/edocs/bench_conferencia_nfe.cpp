// The conference copy of 50 NF-e of 30 items and 2 instalments each laid out
// (every page resolved, as the preview and the printer need them).
// Runs against KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST,
// KORVA_PGPORT and KORVA_PGUSER, in a scratch database copied from the test
// template (KORVA_TEMPLATE_DB, else the newest one ./tarquel.sh test built).
#include "bench/edocs/BancadaEDoc.h"
#include "bench/support/SessaoBiblioteca.h"
#include "src/edocs/conferencia/RelatorioConferencia.h"
#include "src/foundation/data/ClausulaIn.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using korva::bench::edocs::Dialogos;

void Sessao()
{
    const std::string dados = R"SQL(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, uf, cidade, endereco, numero, bairro)
VALUES (1, 'Frigorífico Serra Azul Ltda', 'Serra Azul', '99.888.777/0001-66', 'SP', 'São Paulo', 'Rua A', '1', 'Centro');
INSERT INTO korva_ven.entidade (id_entidade, ativa, cpf_cnpj, nome, logradouro, municipio, uf)
VALUES (20, 1, '11222333000181', 'Mercado', 'Av. Brasil', 'Campinas', 'SP');
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
        numero_documento, serie, data_emissao, valor_total, id_entidade_destino, informacoes_complementares)
SELECT g, 0, 'D', 1, 1, '1', g, '1', DATE '2024-05-10', 1500, 20, 'Pedido ' || g FROM generate_series(1, 5000) g;
INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm, cfop,
        unidade, quantidade, valor_unitario, valor_total, cst_icms, base_icms, aliquota_icms, valor_icms)
SELECT n * 100 + i, n, i, '100' || i, 'Corte bovino ' || i, '02013000', '5101', 'KG', 10, 5, 50, '000', 50, 12, 6
  FROM generate_series(1, 5000) n, generate_series(1, 30) i;
INSERT INTO korva_nfe.nota_fiscal_duplicata SELECT g, '001', DATE '2024-06-09', 750 FROM generate_series(1, 5000) g;
INSERT INTO korva_nfe.nota_fiscal_duplicata SELECT g, '002', DATE '2024-07-09', 750 FROM generate_series(1, 5000) g;
ANALYZE;
)SQL";
    korva::bench::SessaoBiblioteca("bench_conferencia_nfe", dados);
}

void BM_ConferenciaDe50NFeCom30Itens(benchmark::State& state)
{
    Sessao();
    korva::LimpaClausulaIn(5);
    for (int id = 101; id <= 150; ++id)
        korva::InsereClausulaIn(5, id);
    for (auto _ : state) {
        korva::edoc::conferencia::RelatorioConferencia relatorio;
        relatorio.Prepara();
        int paginas = relatorio.Relatorio().PageCount();
        for (int p = 0; p < paginas; ++p)
            benchmark::DoNotOptimize(relatorio.Relatorio().LaidOut(p));
        if (paginas < 50)
            state.SkipWithError("menos de uma cópia por nota");
    }
}
BENCHMARK(BM_ConferenciaDe50NFeCom30Itens)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, &Dialogos());
}
