// The payment window's search by period over 10,000 open titles in three
// currencies: the auxiliary query, the currency rows of every candidate (one
// statement) and the list with its totals. Runs against KORVA_BENCH_CONNINFO,
// or the cluster named by KORVA_PGHOST, KORVA_PGPORT and KORVA_PGUSER, in a
// scratch database copied from the test template (KORVA_TEMPLATE_DB, else the
// newest one ./tarquel.sh test built).
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/ui/Application.h"
#include "platform/ui/data/DateEdit.h"
#include "src/payments/FiltroTitulosAbertos.h"
#include "src/payments/U_Pagamento_Titulo_Novo.h"

#include <benchmark/benchmark.h>

#include <QComboBox>

#include <string>

namespace {

// Times the search button of the payment window over 10,000 seeded titles. Sessao supplies the
// connection with the seed loaded and korva.agora set, and Janela keeps one window with its period
// already filled in, so a pass is a single click and repeats the same search. After the loop, the
// size of the list and the number of currency rows are reported beside the time. The seed and the
// window's dates belong together: moving the due dates out of the period would shrink the list and
// change what is measured.
const char kDados[] = R"SQL(
INSERT INTO korva.config_korva (id, moeda_nacional, moeda_estrangeira1, obrigatorio_aceite_pagamento) VALUES (1, 1, 2, 0);
INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$'), (2, 'Dólar', 'US$'), (3, 'Euro', '€');
INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (2, DATE '2026-01-01', 5.2), (3, DATE '2026-01-01', 5.9);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES
    (1, 'Frigorífico Serra Azul Ltda', 1), (2, 'Frigorífico Vale Verde Ltda', 1);
INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1), (2);
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, situacao)
    SELECT g, 'Fornecedor ' || g, lpad(g::text, 14, '0'), 'A' FROM generate_series(1, 2000) g;
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DUP', 'Duplicata');
INSERT INTO korva_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (1, 'POSTGRES');
INSERT INTO korva_fin.titulo_pagar
    (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
     sequencial_especie_titulo, codigo_indice, valor, multa, mora_diaria, data_emissao, data_vencimento,
     data_vencimento_original, origem, situacao_aprovacao, tipo_desconto)
SELECT g, g::text, 1, 1, 1 + g % 2000, 1, 1 + g % 3, (g % 5000) * 10.25, 5, 0.5,
       DATE '2026-11-01', DATE '2026-12-01' + (g % 60), DATE '2026-12-01' + (g % 60), 'D', 'A', 'P'
  FROM generate_series(1, 10000) g;
ANALYZE;
)SQL";

// Called by Janela and again for the counter, with the same name and script both times. The
// set_config call comes last, after the seed, and its false keeps the value in force after the
// current transaction ends.
PGconn* Sessao()
{
    return korva::bench::SessaoBiblioteca("bench_pagamento", std::string(kDados) + ";\n" +
                                                                 "SELECT set_config('korva.agora', '2026-12-31 10:00:00', false)");
}

// The session must exist before the form is created. The window is built on the first call and
// reused later, so its creation stays out of the measured loop.
TF_Pagamento_Titulo_Novo& Janela()
{
    Sessao();
    static TF_Pagamento_Titulo_Novo* janela = [] {
        auto* j = platform::ui::CreateForm<TF_Pagamento_Titulo_Novo>(nullptr);
        F_Pagamento_Titulo_Novo = j;
        j->Show();
        j->ComboBox1->setCurrentIndex(korva::pagamento::CriterioPeriodo);
        j->ComboBox1Change();
        j->DateEdit1->SetDate(QDate(2026, 12, 1));
        // Titles fall due on 60 different days starting 2026-12-01: g = 59 gives 2027-01-29, the
        // latest, and g = 60 is back on the first day. The period therefore leaves out none of
        // them.
        j->DateEdit2->SetDate(QDate(2027, 1, 31));
        j->DateEdit3->SetDate(QDate(2026, 12, 31));
        return j;
    }();
    return *janela;
}

void BM_PesquisaPorPeriodo(benchmark::State& state)
{
    TF_Pagamento_Titulo_Novo& janela = Janela();
    for (auto _ : state)
        janela.b_executaClick();
    state.counters["linhas"] = janela.Q_Titulo_Aberto.RecordCount();
    // Run returns the count as text, hence the conversion. It is read after the last search, so it
    // shows the rows that table holds at that point.
    state.counters["moedas"] = std::stod(korva::bench::Run(Sessao(), "SELECT count(*) FROM korva_fin.temp_moeda_liquidacao"));
}

BENCHMARK(BM_PesquisaPorPeriodo)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Deletes the window that the static pointer in Janela keeps alive. If no benchmark was
    // selected, the call creates the window just to delete it.
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, nullptr, [] { delete &Janela(); });
}
