// The supplier credit list over 10,000 credits of 500 suppliers in two
// currencies, a third of them with a linked payment: both situations over
// a year, through the list window. Figure in the note.
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/ui/data/DateEdit.h"
#include "src/payments/U_IdentificacaoCreditoPagar.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>

#include <string>

namespace {

// Times the execute button of the credit list window over a fixed seed. Lista opens the session,
// then builds the window once with its filters set and hands back the same one on later calls, so
// the measured loop holds nothing but the click. The window lives behind a static pointer that
// does not free it, which is why main passes a callback that deletes it. The seed spreads credit
// dates over 365 days from 2026-01-01, the last being 2026-12-31, and the window's period covers
// exactly those days.
const char kDados[] = R"SQL(
INSERT INTO korva.config_korva (id, moeda_nacional, moeda_estrangeira1, obrigatorio_aceite_pagamento) VALUES (1, 1, 2, 0);
INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$'), (2, 'Dólar', 'US$');
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (1, 'Frigorífico Serra Azul Ltda', 1);
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo) VALUES (1, 'Crédito', 1, 'B');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, situacao)
    SELECT g, 'Fornecedor ' || g, lpad(g::text, 14, '0'), 'A' FROM generate_series(1, 500) g;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_indice)
    SELECT g, 100000 + g, 1, 1 + g % 2 FROM generate_series(1, 10000) g;
INSERT INTO korva_mat.nota_devolucao (sequencial_nota_devolucao, numero_nota, sequencial_nota_saida)
    SELECT g, (100000 + g)::text, g FROM generate_series(1, 10000) g;
INSERT INTO korva_fin.credito_pagar (id_credito_pagar, codigo_fornecedor, data, valor, codigo_tipo_baixa, id_nota_devolucao,
                                     data_identificacao, usuario_identificacao)
    SELECT g, 1 + g % 500, DATE '2026-01-01' + (g % 365), 100 + g % 900, 1, g,
           CASE WHEN g % 3 = 0 THEN DATE '2026-12-31' END, CASE WHEN g % 3 = 0 THEN 'ANA' END
      FROM generate_series(1, 10000) g;
INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, valor_liquido)
    SELECT g, g, 100 + g % 900 FROM generate_series(3, 10000, 3) g;
INSERT INTO korva_fin.credito_pagar_identificado (id_credito_pagar_identificado, id_credito_pagar, id_pagamento_fatura)
    SELECT g, g, g FROM generate_series(3, 10000, 3) g;
ANALYZE;
)SQL";

// The session is requested before the window is created, since the form needs a database to work
// on. The filters are set after Show and stay as they are for all passes.
TF_IdentificacaoCreditoPagar& Lista()
{
    korva::bench::SessaoBiblioteca("bench_creditos", kDados);
    static TF_IdentificacaoCreditoPagar* lista = [] {
        auto* l = platform::ui::CreateForm<TF_IdentificacaoCreditoPagar>(nullptr);
        l->Show();
        l->DateEdit1->SetDate(QDate(2026, 1, 1));
        l->DateEdit2->SetDate(QDate(2026, 12, 31));
        l->cbIdentificados->setChecked(true);
        return l;
    }();
    return *lista;
}

void BM_ListaDezMilCreditos(benchmark::State& state)
{
    TF_IdentificacaoCreditoPagar& lista = Lista();
    for (auto _ : state)
        lista.b_executaClick();
    // Taken from the query after the last click. With both situations listed over the full year,
    // the seed offers 10,000 credits: 3,333 identified, those with g divisible by 3, and 6,667
    // not.
    state.counters["creditos"] = lista.Q_Credito.RecordCount();
}

BENCHMARK(BM_ListaDezMilCreditos)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The callback goes through Lista, so it builds the window first if no benchmark has run, for
    // instance under a filter. After the delete the static pointer still holds the old address, so
    // Lista must not be called again.
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, nullptr, [] { delete &Lista(); });
}
