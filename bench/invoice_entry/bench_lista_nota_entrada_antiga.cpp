// The older incoming-invoice list over 100,000 invoices: "Executa Consulta"
// (the window's own run handler: parameters from the boxes, the list query
// reopened) for a company whose last 60 days hold 5,000 of them, and the
// list query alone on the same rows. Runs against KORVA_BENCH_CONNINFO, or
// the cluster named by KORVA_PGHOST, KORVA_PGPORT and KORVA_PGUSER, in a
// scratch database cloned from KORVA_TEMPLATE_DB.
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/db/Database.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/invoice_entry/SQLNotaEntrada.h"
#include "src/invoice_entry/U_Nota_Entrada.h"

#include <benchmark/benchmark.h>

#include <QComboBox>

#include <string>

namespace {

// Two companies, 2,000 suppliers, 20 categories and 100,000 invoices in the
// six situations: company 2's 5,000 in the last 60 days, company 1's 95,000
// over two years.
const char kDados[] = R"SQL(
INSERT INTO korva.config_korva (id, ativa_nota_entrada_unificada, codigo_pais_empresa) VALUES (1, 2, 1058);
INSERT INTO korva_fis.pais (codigo_pais, nome) VALUES (1058, 'Brasil');
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf, cgc, codigo_pais) VALUES
    (1, 'Frigorífico Serra Azul Ltda', 'MT', '11222333000181', 1058),
    (2, 'Frigorífico Vale Verde Ltda', 'GO', '11222333000262', 1058);
INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real');
INSERT INTO korva_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES ('MT', 'Mato Grosso', 51);
INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico)
    VALUES (1, '55', 'Nota Fiscal Eletrônica', 1);
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, devolucao,
                                              imprime_nota_devolucao, utiliza_permissao_usuario)
    SELECT g, 'Categoria ' || g, 1, 0, 0, 0 FROM generate_series(1, 20) g;
INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade)
    SELECT g, 1, g, 'F' FROM generate_series(1, 2000) g;
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, situacao, id_entidade)
    SELECT g, 'Fornecedor ' || g || ' Agropecuária', lpad(g::text, 14, '0'), 'MT', 'A', g
      FROM generate_series(1, 2000) g;
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe) VALUES (1, 1, 2);
INSERT INTO korva_mat.nota_entrada_parametros (codigo_empresa) VALUES (1), (2);
INSERT INTO korva_mat.nota_entrada
    (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, data_emissao,
     data_entrada, total_produtos, descontos, frete, valor_total, origem, situacao, sequencial_categoria_entrada,
     codigo_indice, id_modelo_documento_efd, chave_acesso_nfe, importada)
SELECT g, CASE WHEN g <= 5000 THEN 2 ELSE 1 END, 1 + g % 2000, g, '1', 'NFE',
       DATE '2026-12-31' - CASE WHEN g <= 5000 THEN g % 60 ELSE g % 730 END - 1,
       DATE '2026-12-31' - CASE WHEN g <= 5000 THEN g % 60 ELSE g % 730 END,
       (g % 5000) * 10.25, 0, 0, (g % 5000) * 10.25, (ARRAY['M', 'D', 'R', 'A'])[1 + g % 4],
       (ARRAY['A', 'V', 'D', 'F', 'C', 'R'])[1 + g % 6], 1 + g % 20, 1, 1,
       '51260322333444000190' || '55001' || lpad(g::text, 9, '0') || '112345678' || '0', g % 2
  FROM generate_series(1, 100000) g;
ANALYZE;
)SQL";

PGconn* Sessao()
{
    return korva::bench::SessaoBiblioteca("bench_nota_entrada_antiga", std::string(kDados)
        + ";\n" + std::string("SELECT set_config('korva.agora', '2026-12-31 10:00:00', false)"));
}

// The window shown as the entry point leaves it, on company 2.
TF_Nota_Entrada& Lista()
{
    Sessao();
    static TF_Nota_Entrada* lista = [] {
        auto* janela = platform::ui::CreateForm<TF_Nota_Entrada>(nullptr);
        janela->Show();
        janela->SelecionaEmpresa(2);
        return janela;
    }();
    return *lista;
}

void BM_ExecutaConsulta(benchmark::State& state)
{
    TF_Nota_Entrada& lista = Lista();
    for (auto _ : state)
        lista.ExecutaConsulta1Click();
    state.counters["linhas"] = lista.Q_Nota_Entrada.RecordCount();
}

// The list query alone on the same 5,000 invoices, without the window.
void BM_ConsultaSemJanela(benchmark::State& state)
{
    Sessao();
    platform::db::Query q(&Data_Base());
    q.SQL().SetText(korva::nota_entrada::SQLListaNotaEntradaTelaAntiga());
    q.ParamByName("CODIGO_EMPRESA")->SetAsInteger(2);
    for (const char* s : {"ABERTA", "DIVERGENTE", "ADVERTENCIA", "CANCELADA", "DENEGADA", "FECHADA"})
        q.ParamByName(s)->SetAsString("S");
    q.ParamByName("CHAVE")->SetAsInteger(0);
    q.ParamByName("DATA_INICIAL")->SetAsDateTime(QDateTime(QDate(2026, 11, 1), QTime(0, 0)));
    q.ParamByName("DATA_FINAL")->SetAsDateTime(QDateTime(QDate(2026, 12, 31), QTime(0, 0)));
    for (auto _ : state) {
        q.Open();
        benchmark::DoNotOptimize(q.RecordCount());
        q.Close();
    }
    q.Open();
    state.counters["linhas"] = q.RecordCount();
}

BENCHMARK(BM_ExecutaConsulta)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConsultaSemJanela)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, nullptr, [] { delete &Lista(); });
}
