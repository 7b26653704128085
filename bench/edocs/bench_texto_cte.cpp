// The text of a batch of 50 CT-e as the send builds it: the batch header,
// the main tag query and the twelve group queries of every CT-e (each with
// two documents, two components, cargo, five vehicles, two drivers and a
// previous document), each text stored on its CT-e.
// Runs against KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST,
// KORVA_PGPORT and KORVA_PGUSER, in a scratch database copied from the test
// template (KORVA_TEMPLATE_DB, else the newest one ./tarquel.sh test built).
#include "bench/edocs/BancadaEDoc.h"
#include "bench/support/SessaoBiblioteca.h"
#include "src/edocs/GeradorTX2CTe.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using korva::bench::edocs::Dialogos;

void Sessao()
{
    const std::string dados = R"SQL(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade) VALUES
    (1, 'Transportes Serra Azul Ltda', '99.888.777/0001-66', 'SP', 'São Paulo');
INSERT INTO korva_nfe.parametros (codigo_empresa, versao_cte_modal) VALUES (1, '3.00');
INSERT INTO korva_ven.entidade (id_entidade, ativa, cpf_cnpj, nome, uf) VALUES
    (20, 1, '11222333000181', 'Mercado', 'SP'), (21, 1, '99888777000166', 'Transportes', 'SP'),
    (22, 1, '12345678909', 'Destino', 'MT');
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (1, 20, 'FA', 'a@b.com');
INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, data_emissao, chave_acesso, situacao, codigo_empresa,
        versao_modal, tipo_ambiente, tipo_cte, tipo_servico, emitente_id_entidade, remetente_id_entidade,
        destinatario_id_entidade, tomador_papel, valor_prestacao_servico_total, cst_icms, base_icms, aliquota_icms,
        valor_icms, emissor_doc_anterior_papel)
SELECT g, g, 1, DATE '2024-05-10', '352405998887770001665700100' || lpad(g::text, 8, '0') || '100000000', 'D', 1,
       '3.00', 1, 0, 0, 21, 20, 22, 0, 1500, '00', 1500, 12, 180, 0
  FROM generate_series(1, 20000) g;
INSERT INTO korva_fis.cte_documento (id_cte_documento, id_cte, modelo, chave_acesso)
SELECT g * 2, g, '55', '35240511222333000181550010000004561000004562' FROM generate_series(1, 20000) g;
INSERT INTO korva_fis.cte_documento (id_cte_documento, id_cte, modelo, numero, valor_nota, descricao_outros)
SELECT g * 2 + 1, g, '99', '1', 10, 'Declaração' FROM generate_series(1, 20000) g;
INSERT INTO korva_fis.cte_componente (id_cte_componente, id_cte, nome, valor)
SELECT g * 2 + k, g, 'Componente ' || k, 750 FROM generate_series(1, 20000) g, generate_series(0, 1) k;
INSERT INTO korva_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, tipo_medida, quantidade)
SELECT g, g, '01', 'PESO BRUTO', 24600 FROM generate_series(1, 20000) g;
INSERT INTO korva_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, tipo_veiculo, tipo_proprietario)
SELECT g * 5 + v, g, 'ABC' || lpad(v::text, 4, '0'), v % 2, 'P'
  FROM generate_series(1, 20000) g, generate_series(0, 4) v;
INSERT INTO korva_fis.cte_motorista (id_cte_motorista, id_cte, ordem, nome, cpf)
SELECT g * 2 + m, g, m, 'Motorista ' || m, '1111111111' || m FROM generate_series(1, 20000) g, generate_series(0, 1) m;
INSERT INTO korva_fis.cte_documento_anterior (id_cte_documento_anterior, id_cte, chave_acesso)
SELECT g, g, '35240533444555000199570010000001231000001237' FROM generate_series(1, 20000) g;
ANALYZE;
)SQL";
    korva::bench::SessaoBiblioteca("bench_texto_cte", dados);
}

void BM_LoteDe50CTe(benchmark::State& state)
{
    Sessao();
    int primeiro = 1;
    korva::edoc::ContextoTX2CTe contexto;
    contexto.codigoEmpresa = 1;
    for (auto _ : state) {
        korva::edoc::GeradorTX2CTe gerador(Data_Base(), contexto);
        QStringList lote;
        gerador.gerarLoteCTe(lote);
        for (int id = primeiro; id < primeiro + 50; ++id) {
            korva::edoc::TCTe cte;
            cte.id_cte = id;
            gerador.gerarCTe(cte);
            lote << cte.CTe;
        }
        benchmark::DoNotOptimize(lote);
        primeiro = primeiro % 19900 + 50;
    }
}
BENCHMARK(BM_LoteDe50CTe)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, &Dialogos());
}
