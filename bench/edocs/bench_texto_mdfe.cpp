// The text of a batch of 20 MDF-e of 200 documents each, as the send builds
// it: the header and the fourteen groups of every manifest (documents of the
// four models over four unloading municipalities, seals, vehicles, a toll
// voucher, insurance and a payment in instalments), each text stored.
// Runs against KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST,
// KORVA_PGPORT and KORVA_PGUSER, in a scratch database copied from the test
// template (KORVA_TEMPLATE_DB, else the newest one ./tarquel.sh test built).
#include "bench/support/SessaoBiblioteca.h"
#include "src/edocs/GeradorTX2MDFe.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Number of manifests seeded and the limit the batch loop wraps at. Sessao pastes it as text into
// the upper bound of the generate_series calls that make manifests and their groups, so the rows
// and the ids asked for stay in step. It has to be above 20, since the loop takes a remainder by
// kManifestos - 20, and a multiple of 20 keeps the last batch inside the table.
constexpr int kManifestos = 400;

void Sessao()
{
    // Child keys are the manifest id times a factor larger than the number of children, so they
    // cannot collide: document 200 of manifest 1 is 1200 and the first of manifest 2 is 2001. The
    // remainder d % 4 picks both model and municipality, giving 50 documents to each pair. Only
    // remainder 2 (model 3) points at an invoice, and the outer % 20000 + 1 keeps that id within
    // the 20,000 seeded: manifest 1, document 2 gives 203. The two instalments of 1500 add up to
    // the contract value of 3000. Inserts with no column list depend on the column order of their
    // tables.
    const std::string dados = R"SQL(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade) VALUES
    (1, 'Frigorífico Serra Azul Ltda', '99.888.777/0001-66', 'SP', 'São Paulo');
INSERT INTO korva_nfe.parametros (codigo_empresa, envia_hash_resp_tecnico, id_csrt_resp_tecnico) VALUES (1, 1, 1);
INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES
    (10, 'São Paulo', 'SP', '3550308'), (11, 'Campinas', 'SP', '3509502'), (12, 'Curitiba', 'PR', '4106902'),
    (13, 'Londrina', 'PR', '4113700'), (14, 'Santos', 'SP', '3548500');
INSERT INTO korva_pdv.nota_tecnica_vigencia (codigo_tecnico, versao, modelo_documento, ambiente, data_vigencia)
VALUES ('2021.001', 1.01, '58', 'P', TIMESTAMP '2022-01-01 00:00:00');
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, chave_acesso)
SELECT g, 0, 'A', 1, 1, '352405998887770001665500100' || lpad(g::text, 8, '0') || '100000000'
  FROM generate_series(1, 20000) g;
INSERT INTO korva_fis.mdfe (id_mdfe, codigo_empresa, situacao_mdfe, situacao_fechamento, numero_mdfe, serie,
       chave_acesso, chave_acesso_digito, data_emissao, forma_emissao, tipo_ambiente, tipo_emitente,
       modalidade_transporte, processo_emissao, processo_emissao_versao, uf_carregamento_inicial,
       uf_descarregamento_final, total_valor_mercadoria_transp, total_unidade_medida_carga, total_peso_bruto_carga,
       tipo_carga, produto_predominante)
SELECT g, 1, 'D', 'F', g, 1, '352412998887770001665800100' || lpad(g::text, 8, '0') || '100000000', 0,
       TIMESTAMP '2024-12-10 08:00:00', 1, 2, 1, 1, 0, '3.00', 'SP', 'PR', 100000, '01', 25000, 5, 'Carne bovina'
  FROM generate_series(1, )SQL" + std::to_string(kManifestos) + R"SQL() g;
INSERT INTO korva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id,
       id_nota_fiscal, chave_acesso, numero_documento, serie, data_emissao, valor, cnpj)
SELECT m * 1000 + d, m, d % 4 + 1, 11 + d % 4, CASE WHEN d % 4 = 2 THEN (m * 200 + d) % 20000 + 1 END,
       '412412112223330001815700100' || lpad(d::text, 8, '0') || '100000000', d, '1', DATE '2024-12-01', 100,
       '11222333000181'
  FROM generate_series(1, )SQL" + std::to_string(kManifestos) + R"SQL() m, generate_series(1, 200) d;
INSERT INTO korva_fis.mdfe_local_carregamento SELECT g, g, 10 FROM generate_series(1, )SQL" +
                              std::to_string(kManifestos) + R"SQL() g;
INSERT INTO korva_fis.mdfe_uf_percurso SELECT g, g, 'SP' FROM generate_series(1, )SQL" +
                              std::to_string(kManifestos) + R"SQL() g;
INSERT INTO korva_fis.mdfe_lacre SELECT g, g, 'L' || g FROM generate_series(1, )SQL" +
                              std::to_string(kManifestos) + R"SQL() g;
INSERT INTO korva_fis.mdfe_motorista SELECT g, g, 'Motorista', '12345678909' FROM generate_series(1, )SQL" +
                              std::to_string(kManifestos) + R"SQL() g;
INSERT INTO korva_fis.mdfe_veiculo (id_mdfe_veiculo, id_mdfe, sequencia, codigo, placa, tara, capacidade_kg,
       rntrc, tipo_rodado, tipo_carroceria, uf)
SELECT g * 10 + s, g, s, 'V' || s, 'ABC1D2' || s, 9000, 30000, '1234', '03', '02', 'SP'
  FROM generate_series(1, )SQL" + std::to_string(kManifestos) + R"SQL() g, generate_series(1, 2) s;
INSERT INTO korva_fis.mdfe_vale_pedagio SELECT g, g, '01234567000189', '99888777000166', 'VP' || g, 100, '01', 7
  FROM generate_series(1, )SQL" + std::to_string(kManifestos) + R"SQL() g;
INSERT INTO korva_fis.mdfe_seguro SELECT g, g, 4, '99888777000166', 'Seguradora', '44555666000177', 'AP' || g
  FROM generate_series(1, )SQL" + std::to_string(kManifestos) + R"SQL() g;
INSERT INTO korva_fis.mdfe_seguro_averbacao SELECT g, g, 'AV' || g FROM generate_series(1, )SQL" +
                              std::to_string(kManifestos) + R"SQL() g;
INSERT INTO korva_fis.mdfe_pagamento_frete (id_mdfe_pagamento_frete, id_mdfe, valor_contrato, tipo_pagamento,
       codigo_banco, agencia)
SELECT g, g, 3000, 1, 1, '1234' FROM generate_series(1, )SQL" + std::to_string(kManifestos) + R"SQL() g;
INSERT INTO korva_fis.mdfe_componentes_pag_frete SELECT g, g, 1, 100, 'Vale' FROM generate_series(1, )SQL" +
                              std::to_string(kManifestos) + R"SQL() g;
INSERT INTO korva_fis.mdfe_pagamento_prazo SELECT g * 10 + p, g, DATE '2025-01-10' + p * 10, 1500
  FROM generate_series(1, )SQL" + std::to_string(kManifestos) + R"SQL() g, generate_series(1, 2) p;
ANALYZE;
)SQL";
    // ANALYZE closes the script because the tables have just been bulk loaded, and the planner
    // would otherwise choose plans without statistics for them.
    korva::bench::SessaoBiblioteca("bench_texto_mdfe", dados);
}

void BM_LoteDe20MDFeCom200Documentos(benchmark::State& state)
{
    // Seeding stays outside the timed loop. The benchmark library may call this function several
    // times while it settles the iteration count, and each call comes through here again.
    Sessao();
    int primeiro = 1;
    for (auto _ : state) {
        // Built anew for every batch, so its construction, and whatever it would otherwise carry
        // over from the batch before, is part of the measured time.
        korva::edoc::GeradorTX2MDFe gerador(Data_Base(), {QStringLiteral("P"), QStringLiteral("CSRT")});
        // One number is drawn per batch and handed to all twenty manifests.
        const qint64 lote = gerador.retornaNumeroLoteMDFe();
        // The header has to be the first entry, ahead of the manifest texts appended below.
        QStringList texto{korva::edoc::GeradorTX2MDFe::cabecalhoLote()};
        for (int id = primeiro; id < primeiro + 20; ++id) {
            // Only the id goes in; gerarTX2MDFe leaves the text in m.MDFe. A fresh object per
            // manifest keeps one text from running into the next.
            korva::edoc::TMDFe m;
            m.id_mdfe = id;
            gerador.gerarTX2MDFe(m, lote);
            texto << m.MDFe;
        }
        benchmark::DoNotOptimize(texto);
        // Moves on to the next twenty ids: 1, 21, 41 and so on up to 381, whose batch ends exactly
        // at 400. Then 381 % 380 + 20 gives 21, so ids 1 to 20 are used only by the first batch,
        // and later rounds work on manifests that already went through the generator.
        primeiro = primeiro % (kManifestos - 20) + 20;
    }
}
BENCHMARK(BM_LoteDe20MDFeCom200Documentos)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv); }
