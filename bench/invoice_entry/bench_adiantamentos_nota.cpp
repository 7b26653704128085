// The advance picker of an incoming invoice over 10,000 advance and contract
// titles of a supplier family (200 branches under one head office) in a group
// of three companies; a third of the titles is partly taken by other
// invoices, a tenth wholly. Measured in both chart modes
// (plano_contas_unificado 0 and 1). Runs against KORVA_BENCH_CONNINFO, or the
// cluster named by KORVA_PGHOST, KORVA_PGPORT and KORVA_PGUSER, in a scratch
// database copied from the test template.
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogService.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <QApplication>

#include <cstdlib>
#include <string>

namespace {

using korva::bench::Connect;
using korva::bench::Run;

// Title g, advance g and receivable g share one number, so the links between the tables rest on
// matching series. Advances exist for odd ids only; the receivables start at 1 and step by 14, so
// each lands on an odd id that has an advance. Title 30 is worth 1030 and wholly taken; title 33
// is worth 1033 with 400 taken, which leaves 633. Titles from 10001 on go to suppliers 201 to
// 2000, outside the family, though half of them carry origin 'A' too.
const char kDados[] = R"SQL(
INSERT INTO korva.config_korva (id, plano_contas_unificado) VALUES (1, 0);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Matriz'), (2, 'Filial A'), (3, 'Filial B');
INSERT INTO korva_fis.filial VALUES (1, 2), (1, 3);
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cgc_matriz, situacao)
    SELECT g, 'Fornecedor ' || g, lpad(g::text, 14, '0'), '00000000000001', 'A' FROM generate_series(1, 200) g;
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, situacao)
    SELECT g, 'Outro ' || g, lpad(g::text, 14, '0'), 'A' FROM generate_series(201, 2000) g;
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_fornecedor, origem,
                                    valor, data_emissao, data_vencimento, data_baixa)
SELECT g, 'AD-' || g, 1 + g % 3, 1 + g % 200, CASE WHEN g % 4 = 0 THEN 'T' ELSE 'A' END, 1000 + g % 500,
       DATE '2026-01-01' + g % 300, DATE '2026-01-10' + g % 300, DATE '2026-01-10' + g % 300
  FROM generate_series(1, 10000) g;
-- Titles of other suppliers and origins the picker must pass over.
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_fornecedor, origem, valor)
SELECT g, 'T-' || g, 1, 201 + g % 1800, CASE WHEN g % 2 = 0 THEN 'A' ELSE 'M' END, 500
  FROM generate_series(10001, 60000) g;
INSERT INTO korva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago)
SELECT 900000 + g, g, CASE WHEN g % 10 = 0 THEN 1000 + g % 500 ELSE 400 END
  FROM generate_series(1, 10000) g WHERE g % 3 = 0 OR g % 10 = 0;
INSERT INTO korva_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, sequencial_titulo_pagar, valor_adiantamento)
SELECT g, g, 1000 + g % 500 FROM generate_series(1, 10000, 2) g;
-- A seventh of them was partly paid back through a settled receivable.
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_cliente, valor, data_baixa)
SELECT g, 1 + g % 200, 50, DATE '2026-02-01' FROM generate_series(1, 10000, 14) g;
INSERT INTO korva_fin.adiantamento_resarcimento SELECT g, g FROM generate_series(1, 10000, 14) g;
ANALYZE;
)SQL";

PGconn* Sessao()
{
    return korva::bench::SessaoBiblioteca("bench_adiantamentos", std::string(kDados));
}

// Runs once per chart mode, each time with a picker of its own; only the openings inside the loop
// are timed, not the form's creation.
void BM_AbreAdiantamentos(benchmark::State& state)
{
    // The mode has to be in the table before the form exists, or the picker could start with the
    // one left by the previous run. The seed puts in a single row, hence no WHERE.
    Run(Sessao(), "UPDATE korva.config_korva SET plano_contas_unificado = " + std::to_string(state.range(0)));
    auto* picker = platform::ui::CreateForm<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento>(nullptr);
    // The text is the cgc seeded for supplier 7, a branch whose cgc_matriz is '00000000000001',
    // the cgc of supplier 1. The search thus starts from a branch and not from the head office.
    for (auto _ : state)
        picker->Abre(1, QStringLiteral("00000000000007"), 1);
    // Taken from the dataset the last opening left behind, outside the timing. Times of two runs
    // compare only if this count is the same.
    state.counters["linhas"] = picker->Q_Titulo_Adiantamento.RecordCount();
    // Created without an owner, so it is freed here, after its dataset has been read for the
    // counter.
    delete picker;
}

BENCHMARK(BM_AbreAdiantamentos)->ArgName("plano_contas_unificado")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv);
}
