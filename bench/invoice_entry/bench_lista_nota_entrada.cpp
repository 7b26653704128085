// The incoming-invoice list over 100,000 invoices: opening it as the window
// opens (60 days, default situations), listing every invoice, and the
// searches of the search box, each through the window's own search handler
// (query rewritten, reopened, grid columns fitted). The bare list query is
// measured too. Runs against KORVA_BENCH_CONNINFO, or the cluster named by
// KORVA_PGHOST, KORVA_PGPORT and KORVA_PGUSER, in a scratch database cloned
// from KORVA_TEMPLATE_DB (the template that ./tarquel.sh test builds).
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogService.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "src/invoice_entry/SQLNotaEntrada.h"
#include "platform/ui/data/DateEdit.h"
#include "src/invoice_entry/U_Nota_Entrada_Novo.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

using korva::bench::Connect;
using korva::bench::CreateFromTemplate;
using korva::bench::Env;
using korva::bench::Run;
using korva::bench::ServerConnInfo;

constexpr int kNotas = 100000;

// Two companies, 2,000 suppliers with their entities, 20 categories and
// 100,000 invoices over two years in every situation, each with its key.
const char kDados[] = R"SQL(
INSERT INTO korva.config_korva (id, ativa_nota_entrada_unificada, codigo_pais_empresa) VALUES (1, 1, 1058);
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
INSERT INTO korva_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia) VALUES (1, 1);
INSERT INTO korva_mat.nota_entrada
    (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, data_emissao,
     data_entrada, total_produtos, descontos, frete, valor_total, origem, situacao, sequencial_categoria_entrada,
     codigo_indice, id_modelo_documento_efd, chave_acesso_nfe, importada)
SELECT g, CASE WHEN g % 10 = 0 THEN 2 ELSE 1 END, 1 + g % 2000, g, '1', 'NFE',
       DATE '2026-12-31' - (g % 730) - 1, DATE '2026-12-31' - (g % 730),
       (g % 5000) * 10.25, 0, 0, (g % 5000) * 10.25, 'M',
       (ARRAY['A', 'V', 'D', 'F', 'C', 'R', 'O', 'L'])[1 + g % 8], 1 + g % 20, 1, 1,
       '51260322333444000190' || '55001' || lpad(g::text, 9, '0') || '112345678' || '0', g % 2
  FROM generate_series(1, 100000) g;
ANALYZE;
)SQL";

// The library attached to the scratch database, with the server's clock on
// the last day of the invoices.
PGconn* Sessao()
{
    return korva::bench::SessaoBiblioteca("bench_nota_entrada", std::string(kDados)
        + ";\n" + std::string("SELECT set_config('korva.agora', '2026-12-31 10:00:00', false)"));
}

// The window shown, as the entry point leaves it.
TF_Nota_Entrada_Novo& Lista()
{
    Sessao();
    static TF_Nota_Entrada_Novo* lista = [] {
        auto* janela = platform::ui::CreateForm<TF_Nota_Entrada_Novo>(nullptr);
        janela->Show();
        return janela;
    }();
    return *lista;
}

void PreparaPesquisa(TF_Nota_Entrada_Novo& lista, int campo, const QString& operador, const QString& texto,
                     bool todasSituacoes)
{
    for (QCheckBox* caixa : lista.findChildren<QCheckBox*>())
        caixa->setChecked(todasSituacoes || caixa == lista.CkbAbertas || caixa == lista.CkbAdvertencia
                          || caixa == lista.CkbDivergentes || caixa == lista.ChkAgAnalise
                          || caixa == lista.ChkAnalisado);
    // The window's own period (60 days) unless every invoice is wanted.
    if (todasSituacoes)
        lista.DataInicialEd->setText(QStringLiteral("01/01/2024"));
    lista.ComboCampo->setCurrentIndex(campo);
    lista.ComboOperador->setCurrentText(operador);
    lista.Word_Search->setText(texto);
}

void Pesquisa(benchmark::State& state, int campo, const QString& operador, const QString& texto, bool todas)
{
    TF_Nota_Entrada_Novo& lista = Lista();
    PreparaPesquisa(lista, campo, operador, texto, todas);
    for (auto _ : state)
        lista.btnLocalizaClick();
    state.counters["linhas"] = lista.Q_Nota_Entrada.RecordCount();
}

void BM_ListaAoAbrir(benchmark::State& state) { Pesquisa(state, 0, "=", {}, false); }
void BM_ListaTodasAsNotas(benchmark::State& state) { Pesquisa(state, 0, "=", {}, true); }
void BM_PesquisaPorDocumento(benchmark::State& state) { Pesquisa(state, 0, "=", "54321", false); }
void BM_PesquisaPorChave(benchmark::State& state)
{
    Pesquisa(state, 1, "=", "5126.0322.3334.4400.0190.5500.1000.0543.2111.2345.6780", false);
}
void BM_PesquisaPorNomeContendo(benchmark::State& state) { Pesquisa(state, 4, "Contendo", "Fornecedor 17", true); }

// The list query alone on every invoice, without the window.
void BM_ConsultaTodasAsNotas(benchmark::State& state)
{
    Sessao();
    platform::db::Query q(&Data_Base());
    q.SQL().SetText(korva::nota_entrada::SQLListaNotaEntrada());
    q.ParamByName("CODIGO_EMPRESA")->SetAsInteger(0);
    for (const char* s : {"ABERTA", "DIVERGENTE", "ADVERTENCIA", "CANCELADA", "DENEGADA", "FECHADA", "AG_ANALISE",
                          "ANALISADO"})
        q.ParamByName(s)->SetAsString("S");
    q.ParamByName("CHAVE")->SetAsInteger(0);
    q.ParamByName("ELIMINAR_FILTRO_DATA")->SetAsInteger(1);
    q.ParamByName("DATA_INICIAL")->SetAsDateTime(QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    q.ParamByName("DATA_FINAL")->SetAsDateTime(QDateTime(QDate(2026, 12, 31), QTime(0, 0)));
    for (auto _ : state) {
        q.Open();
        benchmark::DoNotOptimize(q.RecordCount());
        q.Close();
    }
    q.Open();
    state.counters["linhas"] = q.RecordCount();
}

BENCHMARK(BM_ListaAoAbrir)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListaTodasAsNotas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PesquisaPorDocumento)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PesquisaPorChave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PesquisaPorNomeContendo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConsultaTodasAsNotas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, nullptr, [] { delete &Lista(); });
}
