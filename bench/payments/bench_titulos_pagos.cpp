// The "Títulos Pagos" tab over a month of 50,000 payments: 45,000 bank
// movements (one title each), 4,000 single invoice payments and 1,000 offset
// transactions, listed with their totals and the first row's detail.
// Figure in the note.
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/ui/Application.h"
#include "platform/ui/data/DateEdit.h"
#include "src/payments/U_Pagamento_Titulo_Novo.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Pagos.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Times the tab's listing click over a seeded month. Sessao hands the seed and a fixed clock
// setting to the session, Janela builds one window on it and sets the tab's two dates, and Aba
// gives that window's tab to the benchmark. The window has to exist before the timed loop, and
// main passes the function that deletes it. In the seed, title g is worth 100 + g % 900 and is
// paid on 1 December + g % 31: title 49001 is worth 501, is dated 22 December 2026 and has an
// offset transaction pointing at payment 149001.
const char kDados[] = R"SQL(
INSERT INTO korva.config_korva (id, moeda_nacional, moeda_estrangeira1, obrigatorio_aceite_pagamento) VALUES (1, 1, 2, 0);
INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$'), (2, 'Dólar', 'US$');
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (1, 'Frigorífico Serra Azul Ltda', 1);
INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1);
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, situacao)
    SELECT g, 'Fornecedor ' || g, lpad(g::text, 14, '0'), 'A' FROM generate_series(1, 2000) g;
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DUP', 'Duplicata');
INSERT INTO korva_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (1, 'POSTGRES');
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo) VALUES
    (1, 'Banco', 1, 'B'), (2, 'Cancelamento', 1, 'N'), (5, 'Encontro de Contas', 1, 'CD');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, numero_conta, nome, codigo_indice)
VALUES (10, 1, '12345', 'Conta Movimento', 1);
INSERT INTO korva_fin.titulo_pagar
    (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
     sequencial_especie_titulo, codigo_indice, valor, valor_pago, data_emissao, data_vencimento, data_baixa, origem)
SELECT g, g::text, 1, 1, 1 + g % 2000, 1, 1, 100 + g % 900, 100 + g % 900, DATE '2026-11-01', DATE '2026-12-01' + (g % 31),
       DATE '2026-12-01' + (g % 31), 'D'
  FROM generate_series(1, 50000) g;
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, especie, documento,
                                          valor, situacao, codigo_empresa)
SELECT g, 10, DATE '2026-12-01' + (g % 31), CASE WHEN g % 5 = 0 THEN 'CHE' ELSE 'DEB' END, g::text, 100 + g % 900, 'N', 1
  FROM generate_series(1, 45000) g;
INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
                                        data_pagamento, valor_bruto, valor_acrescimo, valor_desconto, valor_pago, codigo_tipo_baixa)
SELECT g, g, g, DATE '2026-12-01' + (g % 31), 100 + g % 900, 0, 0, 100 + g % 900, 1 FROM generate_series(1, 45000) g;
INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, codigo_tipo_baixa, valor_bruto,
                                        valor_pago, valor_liquido, origem_lancamento)
SELECT 100000 + g, g, DATE '2026-12-01' + (g % 31), CASE WHEN g <= 49000 THEN 2 ELSE 5 END, 100 + g % 900, 100 + g % 900,
       100 + g % 900, CASE WHEN g <= 49000 THEN 'CAN' ELSE 'LTP' END
  FROM generate_series(45001, 50000) g;
INSERT INTO korva_fin.transacao_pagar_efetuada (id_transacao_pagamento, sequencial_titulo_pagar, id_pagamento_fatura)
SELECT 200000 + g, g, 100000 + g FROM generate_series(49001, 50000) g;
ANALYZE;
)SQL";

// The last argument of set_config, false, keeps the setting for the whole session; true would drop
// it at the end of the transaction. The array is wrapped in std::string because two character
// arrays cannot be joined with +.
PGconn* Sessao()
{
    return korva::bench::SessaoBiblioteca("bench_titulos_pagos",
                                          std::string(kDados) + ";\nSELECT set_config('korva.agora', '2026-12-31 10:00:00', false)");
}

// Declared ahead because Aba calls it before its definition.
TF_Pagamento_Titulo_Novo& Janela();

AbaTitulosPagos& Aba()
{
    return *Janela().TitulosPagos;
}

// The static initialiser runs once, so later calls return the same window with its dates still
// set. The session is asked for ahead of the form's creation. A plain pointer is kept, so the
// window lives until it is deleted explicitly.
TF_Pagamento_Titulo_Novo& Janela()
{
    Sessao();
    static TF_Pagamento_Titulo_Novo* janela = [] {
        auto* j = platform::ui::CreateForm<TF_Pagamento_Titulo_Novo>(nullptr);
        // Set before Show, so code that goes through the global while the window is being shown
        // finds this one.
        F_Pagamento_Titulo_Novo = j;
        j->Show();
        // The range takes in every seeded payment: g % 31 runs from 0 to 30, so the dates run from
        // 1 to 31 December.
        j->TitulosPagos->dDataInicial->SetDate(QDate(2026, 12, 1));
        j->TitulosPagos->dDataFinal->SetDate(QDate(2026, 12, 31));
        return j;
    }();
    return *janela;
}

void BM_AbaTitulosPagosUmMes(benchmark::State& state)
{
    // Fetched ahead of the loop, so that seeding the database and creating and showing the window
    // stay out of the measured time.
    AbaTitulosPagos& aba = Aba();
    for (auto _ : state)
        aba.b_ExecutaTitClick();
    // Read once after the loop, so it is the row count left by the last click.
    state.counters["linhas"] = aba.Q_Cheque.RecordCount();
}

BENCHMARK(BM_AbaTitulosPagosUmMes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // After the deletion the static in Janela still holds the old address, so neither Janela nor
    // Aba may be called again.
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, nullptr, [] { delete &Janela(); });
}
