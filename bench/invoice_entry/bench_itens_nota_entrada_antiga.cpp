// The older detail's recalculation of an invoice of 500 items after its
// discount changed: each item's shares and ICMS, its cost split, the
// remainder on the largest item and its split row (retained ST left out, as
// the older register weighs it), the unit costs and the rebuild of the
// automatic tax lines, all in one transaction. Runs against
// KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST, KORVA_PGPORT and
// KORVA_PGUSER, in a scratch database cloned from KORVA_TEMPLATE_DB.
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/db/Query.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/invoice_entry/RecalculoNotaEntrada.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using platform::Decimal;

// Invoice 700 with 500 items in 3 CFOPs and 2 ICMS CSTs, PIS/COFINS and IPI,
// a retained ST on every fifth, each item with two cost-split rows of its own
// material.
const char kDados[] = R"SQL(
INSERT INTO korva.config_korva (id, ativa_nota_entrada_unificada, codigo_pais_empresa) VALUES (1, 2, 1058);
INSERT INTO korva_fis.pais (codigo_pais, nome) VALUES (1058, 'Brasil');
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf, cgc, codigo_pais)
    VALUES (1, 'Frigorífico Serra Azul Ltda', 'MT', '11222333000181', 1058);
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, devolucao,
    imprime_nota_devolucao, utiliza_permissao_usuario, livro_fiscal) VALUES (1, 'Compra', 1, 0, 0, 0, 1);
INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao, substituicao_tributaria)
    VALUES ('000', 1, 0), ('040', 2, 0);
INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao, operacao) VALUES ('000', 1, 'E');
INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, codigo_tipo_tributacao, operacao)
    VALUES ('50', 1, 'E');
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza)
    VALUES (1101, 'Compra', 'E', 'DE'), (1102, 'Compra para revenda', 'E', 'DE'), (1556, 'Uso e consumo', 'E', 'DE');
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, total_produtos,
    descontos, despesas_acessorias, valor_total, situacao, sequencial_categoria_entrada)
    VALUES (700, 1, 700, '1', 50250, 0, 0, 50250, 'A', 1);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
    codigo_almoxarifado, codigo_natureza_operacao, codigo_situacao_tributaria, icms, base_calculo_icms,
    valor_icms_nfe, situacao_tributaria_ipi, ipi, base_calculo_ipi, valor_ipi_nfe, situacao_tributaria_pis,
    situacao_tributaria_cofins, aliquota_percentual_pis, aliquota_percentual_cofins, base_calculo_pis,
    base_calculo_cofins, valor_pis_nfe, valor_cofins_nfe, valor_mercadoria, valor_total, valor_unitario_item,
    quantidade_und, valor_icms_st, tributacao_alterada_manual)
SELECT g, 700, g, 1, (ARRAY[1101, 1102, 1556])[1 + g % 3], CASE WHEN g % 4 = 0 THEN '040' ELSE '000' END, 12,
       100 + g % 2, 12, '000', 5, 100, 5, '50', '50', 1.65, 7.6, 100, 100, 1.65, 7.6, 100 + g % 2, 100 + g % 2,
       10, 10, CASE WHEN g % 5 = 0 THEN 2 ELSE 0 END, 0
  FROM generate_series(1, 500) g;
INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada,
    codigo_material, codigo_almoxarifado, codigo_objeto_custo, valor)
SELECT 2 * g + k, 700, g, 1, k, 50 + k * (g % 2) FROM generate_series(1, 500) g, generate_series(0, 1) k;
ANALYZE;
)SQL";

void BM_RecalculaNotaAntigaDe500Itens(benchmark::State& state)
{
    korva::bench::SessaoBiblioteca("bench_itens_nota_antiga", std::string(kDados));
    auto cabecalho = std::make_unique<platform::db::Query>(&Data_Base());
    cabecalho->SQL().SetText(QStringLiteral("SELECT * FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 700"));
    cabecalho->SetCachedUpdates(true);
    cabecalho->Open();
    korva::nota_entrada::RecalculoNotaEntrada recalculo;
    recalculo.stRetidoNoCusto = false;
    recalculo.Inicia(*cabecalho);
    korva::nota_entrada::AcoesRecalculo acoes;
    int vez = 0;
    for (auto _ : state) {
        const Decimal desconto = Decimal::FromCents(1000 + (++vez % 2) * 5);
        cabecalho->Edit();
        cabecalho->FieldByName("DESCONTOS")->SetAsDecimal(desconto);
        recalculo.novos.descontos = desconto;
        if (!recalculo.Recalcula(*cabecalho, acoes))
            state.SkipWithError("nothing was recalculated");
    }
}
BENCHMARK(BM_RecalculaNotaAntigaDe500Itens)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv); }
