// The detail window showing an invoice of 300 items: "&Altera" on the list
// opens it, its show runs in full (category rules, screen state, header
// locks) and it closes again. Runs against KORVA_BENCH_CONNINFO, or the
// cluster named by KORVA_PGHOST, KORVA_PGPORT and KORVA_PGUSER, in a scratch
// database cloned from KORVA_TEMPLATE_DB (the template ./tarquel.sh test builds).
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/ui/ScriptedDialogService.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Novo.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

#include <cstdlib>
#include <string>

namespace {

using korva::bench::Connect;
using korva::bench::CreateFromTemplate;
using korva::bench::Env;
using korva::bench::Run;

// One company, supplier and category, 1,000 invoices and, for invoice 500,
// 300 items of which 40 are composite.
const char kDados[] = R"SQL(
INSERT INTO korva.config_korva (id, ativa_nota_entrada_unificada, codigo_pais_empresa) VALUES (1, 1, 1058);
INSERT INTO korva_fis.pais (codigo_pais, nome) VALUES (1058, 'Brasil');
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf, cgc, codigo_pais)
    VALUES (1, 'Frigorífico Serra Azul Ltda', 'MT', '11222333000181', 1058);
INSERT INTO korva.permissao_usuario_empresa SELECT current_user, 1;
INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real');
INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico, formato_serie)
    VALUES (1, '55', 'Nota Fiscal Eletrônica', 1, '000');
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, devolucao,
    imprime_nota_devolucao, utiliza_permissao_usuario, livro_fiscal, id_modelo_documento_efd)
    VALUES (1, 'Compra de gado', 1, 0, 0, 0, 1, 1);
INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade) VALUES (1, 1, 1, 'F');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, situacao, id_entidade)
    VALUES (1, 'Fazenda Boa Vista', '22333444000190', 'MT', 'A', 1);
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe) VALUES (1, 0, 2);
INSERT INTO korva_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia) VALUES (1, 0);
INSERT INTO korva_mat.nota_entrada
    (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, data_emissao,
     data_entrada, total_produtos, descontos, frete, valor_total, origem, situacao, sequencial_categoria_entrada,
     codigo_indice, id_modelo_documento_efd, importada)
SELECT g, 1, 1, g, '1', 'NFE', DATE '2026-12-30', DATE '2026-12-31', 1000, 0, 0, 1000, 'M', 'A', 1, 1, 1, 0
  FROM generate_series(1, 1000) g;
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, valor_total)
SELECT g, 500, 10 FROM generate_series(1, 300) g;
UPDATE korva_mat.item_entrada SET codigo_material = 100 WHERE sequencial_item_entrada = 1;
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, apuracao_quantidade_expedida)
SELECT 1000 + g, CASE WHEN g = 0 THEN 100 ELSE 200 + g END, 1 FROM generate_series(0, 40) g;
INSERT INTO korva_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_compoe, quantidade)
SELECT g, 1000, 1000 + g, 1 FROM generate_series(1, 40) g;
INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_documento, numero_nota_entrada, serie,
    id_entidade) VALUES (1, 1, 'N', 500, '1', 1);
INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, codigo_material, quantidade,
    peso, codigo_almoxarifado)
SELECT g, 1, 200 + g, 1, 25, 1 FROM generate_series(1, 40) g;
ANALYZE;
)SQL";

// The invoices are seeded with entry date 2026-12-31, and the session setting korva.agora is put
// on that same day, so the data and the setting have to be changed together.
PGconn* Sessao()
{
    // The false makes the setting last for the whole session and not just the transaction, so it
    // holds for what later runs on this connection. The extra semicolon after the seed is an empty
    // statement, which PostgreSQL accepts.
    return korva::bench::SessaoBiblioteca("bench_detalhe_nota", std::string(kDados)
        + ";\n" + std::string("SELECT set_config('korva.agora', '2026-12-31 10:00:00', false)"));
}

// One list window serves every call: the static's initialiser creates and shows it the first time,
// and later calls return the same object. It is a plain heap pointer, deleted by the callback in
// main, so the reference must not be used after that.
TF_Nota_Entrada_Novo& Lista()
{
    // Has to come first, because the window created below works on the seeded session.
    Sessao();
    static TF_Nota_Entrada_Novo* lista = [] {
        auto* janela = platform::ui::CreateForm<TF_Nota_Entrada_Novo>(nullptr);
        janela->Show();
        return janela;
    }();
    return *lista;
}

// One scripted service for the whole process. main passes its address to the runner while the
// benchmark queues answers on the same object. As a function static it is destroyed after main
// returns, so it outlives the list window deleted there.
platform::ui::ScriptedDialogService& Dialogos()
{
    static platform::ui::ScriptedDialogService servico;
    return servico;
}

// Times the whole round trip of one click: the detail window is opened, shown, answered by the
// script and closed. Creating the list and finding the invoice stay outside the loop.
void BM_ExibeNotaDe300Itens(benchmark::State& state)
{
    TF_Nota_Entrada_Novo& lista = Lista();
    // "&Altera" works on the list's current row, so the cursor has to stand on invoice 500, the
    // one with the 300 items. If it isn't found, the error set before the loop keeps the loop from
    // running at all, and exibicoes stays 0.
    if (!lista.Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 500))
        state.SkipWithError("invoice 500 is not listed");
    int exibidas = 0;
    for (auto _ : state) {
        // The answer has to be in place before the click, since the click shows a modal window and
        // returns only when that is closed. One answer is given per pass; the handler counts the
        // showing and closes with mrCancel.
        Dialogos().AnswerModal([&](platform::ui::Form&) {
            ++exibidas;
            return platform::ui::mrCancel;
        });
        lista.B_AlteraClick();
    }
    // A dialog the script could not handle would leave a time that measures something else, so the
    // run is reported as an error with the collected messages.
    if (!Dialogos().Failures().isEmpty())
        state.SkipWithError(Dialogos().Failures().join(QStringLiteral("; ")).toStdString().c_str());
    // A plain total, not a rate: it should equal the number of iterations. A lower figure means
    // that some clicks never reached the detail window.
    state.counters["exibicoes"] = exibidas;
}

BENCHMARK(BM_ExibeNotaDe300Itens)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The window is deleted through Lista(), so if no benchmark has built it yet, for instance
    // under a filter that matches none, the callback builds it first and then deletes it.
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, &Dialogos(), [] { delete &Lista(); });
}
