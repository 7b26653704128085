// The send's batch of 50 NF-e of 30 items each built on the demo database:
// the demo rows loaded as a new installation gets them, then 50 typed sales
// of the demo company to its demo customer, each item with ICMS (some
// deferred), PIS, COFINS and IPI, a carrier, an invoice of two instalments
// and the order it was billed from; every text holds the header with the
// totals worked from the items, the references, billing, items and payment,
// and is stored on its invoice.
// Runs against KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST,
// KORVA_PGPORT and KORVA_PGUSER, in a scratch database copied from the test
// template (KORVA_TEMPLATE_DB, else the newest one ./tarquel.sh test built).
#include "bench/edocs/BancadaEDoc.h"
#include "bench/support/SessaoBiblioteca.h"
#include "src/edocs/GeradorTX2NFe.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include <string>

namespace {

using korva::bench::edocs::Dialogos;

std::string Demo()
{
    std::string sql;
    const QDir demo(QStringLiteral(KORVA_DEMO_DIR));
    for (const QString& nome : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile arquivo(demo.filePath(nome));
        if (arquivo.open(QIODevice::ReadOnly))
            sql += arquivo.readAll().toStdString() + "\n;\n";
    }
    return sql;
}

void Sessao()
{
    const std::string lote = R"SQL(
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade)
VALUES (14290, 'Transportes Cerrado Ltda', 88100) ON CONFLICT DO NOTHING;
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
        especie, serie, numero_documento, data_emissao, chave_acesso, origem, valor_total, natureza_operacao,
        finalidade_emissao, indicador_presenca, id_entidade_destino, sequencial_transportadora, modalidade_frete,
        forma_pgto_sefaz, usuario_criacao, data_criacao)
SELECT 1429000 + g, 0, 'D', 1, 1, '1', 'NFE', '1', 142900 + g, korva.agora()::date,
       '5126031122233300018155001000' || lpad((142900 + g)::text, 6, '0') || '1' || lpad(g::text, 8, '0') || '0',
       'A', 1500.00, 'Venda de mercadoria', 1, 1, 88100, 14290, 0, '15', 'SUPERVISOR', korva.agora()
  FROM generate_series(1, 50) g;
INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, sequencial_produto, codigo_produto,
        descricao, ncm, cfop, unidade, quantidade, valor_unitario, valor_total, unidade_tributavel, origem, cst_icms,
        base_icms, aliquota_icms, valor_icms, percentual_diferimento, cst_pis, cst_cofins, base_pis, aliquota_pis,
        base_cofins, aliquota_cofins, cst_ipi, base_ipi, aliquota_ipi)
SELECT (1429000 + n) * 100 + i, 1429000 + n, i, 14290000 + i, '10' || i, 'Corte bovino ' || i, '02013000', '5101', 'KG', 10,
       5, 50.00, 'KG', 0, CASE WHEN i % 3 = 0 THEN '51' ELSE '00' END, 50.00, 12, 6.00,
       CASE WHEN i % 3 = 0 THEN 33.33 END, '01', '01', 50.00, 1.65, 50.00, 7.60,
       CASE WHEN i % 5 = 0 THEN '50' END, CASE WHEN i % 5 = 0 THEN 50.00 END, CASE WHEN i % 5 = 0 THEN 5 END
  FROM generate_series(1, 50) n, generate_series(1, 30) i;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_pedido)
SELECT 1429000 + g, 142900 + g, 1, 1429000 + g, 1429000 + g FROM generate_series(1, 50) g;
INSERT INTO korva_ven.item_saida_produto (sequencial_nota_saida, sequencial_produto, quantidade, id_item_nota)
SELECT 1429000 + n, 14290000 + i, 10, (1429000 + n) * 100 + i FROM generate_series(1, 50) n, generate_series(1, 30) i;
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)
SELECT (1429000 + n) * 100 + i, 1429000 + n, 14290000 + i FROM generate_series(1, 50) n, generate_series(1, 30) i;
INSERT INTO korva_nfe.nota_fiscal_fatura SELECT 1429000 + g, (142900 + g)::text, 1500, 0, 1500 FROM generate_series(1, 50) g;
INSERT INTO korva_nfe.nota_fiscal_duplicata
SELECT 1429000 + g, d.numero, korva.agora()::date + d.dias, 750 FROM generate_series(1, 50) g,
       (VALUES ('001', 30), ('002', 60)) d (numero, dias);
ANALYZE;
)SQL";
    korva::bench::SessaoBiblioteca("bench_lote_nfe_demo", Demo() + lote);
}

void BM_LoteDe50NFeCom30ItensNaDemonstracao(benchmark::State& state)
{
    Sessao();
    for (auto _ : state) {
        korva::edoc::GeradorTX2NFe gerador(Data_Base(), {});
        QStringList lote;
        for (int id = 1429001; id <= 1429050; ++id) {
            korva::edoc::TNFe nota;
            nota.id_nota = id;
            gerador.gerarTX2NFe(nota);
            lote << nota.NFe;
        }
        benchmark::DoNotOptimize(lote);
    }
}
BENCHMARK(BM_LoteDe50NFeCom30ItensNaDemonstracao)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, &Dialogos());
}
