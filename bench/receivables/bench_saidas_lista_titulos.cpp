// The titles list's outputs: 100,000 listed titles written as CSV, and a
// listing of 10,000 titles laid out page by page. Same database rules as
// bench_lista_titulos_receber (KORVA_BENCH_CONNINFO or KORVA_PG*, cloned
// from KORVA_TEMPLATE_DB).
#include "bench/support/SessaoBiblioteca.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/receivables/ExportacaoTitulosReceber.h"
#include "src/receivables/ListagemTitulosReceber.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCheckBox>
#include <QLineEdit>

namespace {

// Every twentieth title is open, 5,000 of the 100,000; the others are received in full. Dates step
// back one day per g over a cycle of 700. Title 1, worth 101.50, is issued on 2026-11-30, settled
// on 2026-12-30 and due on 2027-12-15. Title 20, worth 120.50, is issued on 2026-11-11, due on
// 2027-11-26 and has no settlement date.
const char kDados[] = R"SQL(
INSERT INTO korva.config_korva (id, moeda_nacional) VALUES (1, 1);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (1, 'Frigorífico Serra Azul Ltda', 1);
INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$');
INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'Receitas', 'R');
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho)
    VALUES ('3101', 'Venda de carnes', 1, 1, 1);
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DM', 'Duplicata');
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (1, 'Carteira, simples', 'CT');
INSERT INTO korva_ven.entidade (id_entidade, ativa) SELECT g, 1 FROM generate_series(1, 2000) g;
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, id_entidade)
    SELECT g, 'Cliente ' || g || ' Comércio de Carnes', g FROM generate_series(1, 2000) g;
INSERT INTO korva_fin.titulo_receber
    (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_empenho,
     sequencial_especie_titulo, codigo_indice, valor, multa, mora_diaria, valor_recebido, data_emissao,
     data_vencimento, data_vencimento_original, data_baixa, origem, manual, usuario_criacao, id_especie_cobranca,
     codigo_tipo_baixa)
SELECT g, 'T' || g || '/01', 1, 1, 1 + g % 2000, '3101', 1, 1, 100.5 + g % 900, 2, 0.05,
       CASE WHEN g % 20 = 0 THEN 0 ELSE 100.5 + g % 900 END,
       DATE '2026-12-31' - (g % 700) - 30, DATE '2026-12-31' - (g % 700) + 350, DATE '2026-12-31' - (g % 700) + 350,
       CASE WHEN g % 20 = 0 THEN NULL ELSE DATE '2026-12-31' - (g % 700) END, 'F', 0, 'SUPERVISOR', 1,
       CASE WHEN g % 20 = 0 THEN NULL ELSE 1 END
  FROM generate_series(1, 100000) g;
ANALYZE;
)SQL";

// Builds the searched window on the first call and hands out the same one afterwards. The library
// may enter a benchmark function several times while it settles the iteration count, and the
// static keeps the fill and the search from being repeated.
TF_Titulo_Receber_Novo& Lista()
{
    static TF_Titulo_Receber_Novo* lista = [] {
        // The false passed to set_config makes the setting last for the session instead of ending
        // with the current transaction. It is in place before the window is created and searched.
        korva::bench::SessaoBiblioteca("bench_saidas_titulos",
                                       std::string(kDados) + ";\n" +
                                           "SELECT set_config('korva.agora', '2026-12-31 10:00:00', false)");
        auto* janela = platform::ui::CreateForm<TF_Titulo_Receber_Novo>(nullptr);
        // Checkboxes and search text are set before the click, so that the search runs with them.
        for (QCheckBox* caixa : {janela->CheckBox1, janela->CheckBox2, janela->CheckBox3})
            caixa->setChecked(true);
        janela->Word_Search->clear();
        janela->B_PesquisaClick();
        return janela;
    }();
    return *lista;
}

void BM_Exporta100000(benchmark::State& state)
{
    // The search finishes here, ahead of the loop, so its cost stays out of the measured export.
    auto& titulos = Lista().Q_Titulo_Receber;
    qint64 bytes = 0;
    for (auto _ : state) {
        // A new buffer per round starts empty, so bytes is the size of one export and not a
        // running total. Writing to memory keeps the disk out of the figure, though the buffer's
        // growth is counted.
        QBuffer saida;
        saida.open(QIODevice::WriteOnly);
        korva::titulo_receber::GravaExportacao(titulos, saida);
        bytes = saida.size();
    }
    state.counters["linhas"] = titulos.RecordCount();
    state.counters["bytes"] = double(bytes);
}

void BM_Listagem10000(benchmark::State& state)
{
    platform::db::Query titulos(&Data_Base());
    // Called for its effect alone: the session and its rows must exist before titulos is opened
    // below.
    Lista();
    // About 143 titles share a due date, so the key as second sort column fixes which rows LIMIT
    // keeps. valor_atualizado is the plain difference, without multa or mora_diaria: 0 for a
    // settled title, 120.50 for title 20.
    titulos.SQL().SetText(QStringLiteral(R"SQL(SELECT tr.codigo_empresa, tr.sequencial_titulo_receber AS chave,
       'DM' AS codigo_especie, tr.numero_titulo, c.razao_social AS descricao_titulo, tr.data_emissao,
       tr.data_vencimento, tr.valor, tr.valor_recebido AS valor_recebido_grid,
       tr.valor - tr.valor_recebido AS valor_atualizado
  FROM korva_fin.titulo_receber tr
  JOIN korva_fin.cliente c ON c.codigo_cliente = tr.codigo_cliente
 ORDER BY tr.data_vencimento, tr.sequencial_titulo_receber
 LIMIT 10000)SQL"));
    // Opened once, before the loop, so running the query is not part of the measured time.
    titulos.Open();
    int paginas = 0;
    for (auto _ : state) {
        // The report is built anew in each round, so its construction counts along with the layout
        // of its pages.
        korva::titulo_receber::RelatorioListagemTitulos listagem(titulos, {true, true, true, "(01) Empresa", "BENCH"});
        paginas = listagem.Relatorio().PageCount();
        for (int p = 0; p < paginas; ++p)
            benchmark::DoNotOptimize(listagem.Relatorio().LaidOut(p));
    }
    state.counters["linhas"] = titulos.RecordCount();
    state.counters["paginas"] = paginas;
}

BENCHMARK(BM_Exporta100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Listagem10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The window is held only by the static pointer in Lista(), so it is deleted here. The pointer
    // is not reset, so Lista() must not be used after this.
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, nullptr, [] { delete &Lista(); });
}
