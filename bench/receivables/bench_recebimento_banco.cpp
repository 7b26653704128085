// The receipt of 300 titles by bank: "&OK" of the bank dialog writes one
// movement and 300 receipt lines from this connection's work rows. Runs
// against KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST,
// KORVA_PGPORT and KORVA_PGUSER, in a scratch database cloned from
// KORVA_TEMPLATE_DB.
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/receivables/U_Recebimento_Titulo_Banco.h"

#include <benchmark/benchmark.h>

#include <QLineEdit>

namespace {

// One company and account, a bank write-off kind with its history, 300 open
// titles of 100 customers.
const char kDados[] = R"SQL(
INSERT INTO korva.config_korva (id, moeda_nacional, gera_doc_sequencial_bancario, utiliza_empresa_local)
     VALUES (1, 1, 0, 1);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (1, 'Frigorífico Serra Azul Ltda', 1);
INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$');
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (341, 'Itaú');
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (1, 341, '0001');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome, ativa)
     VALUES (10, 1, 1, '12345', 'Itaú Movimento', 'S');
INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES ('DEP', 'Depósito', 'C');
INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento)
     VALUES (5, 'Recebimento de títulos', 'DEP');
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, sequencial_conta_corrente,
                                  codigo_historico_bancario) VALUES (10, 'Banco', 'B', 1, 10, 5);
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DM', 'Duplicata');
INSERT INTO korva_ven.entidade (id_entidade, ativa) SELECT g, 1 FROM generate_series(1, 100) g;
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, id_entidade)
    SELECT g, 'Cliente ' || g, g FROM generate_series(1, 100) g;
INSERT INTO korva_fin.titulo_receber
    (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local, codigo_cliente,
     sequencial_especie_titulo, codigo_indice, valor, valor_recebido, data_emissao, data_vencimento,
     data_vencimento_original, origem, manual, usuario_criacao)
SELECT g, 'T' || g, 1, 1, 1 + g % 100, 1, 1, 100 + g, 0, DATE '2026-12-01', DATE '2026-12-20', DATE '2026-12-20',
       'F', 0, 'SUPERVISOR'
  FROM generate_series(1, 300) g;
ANALYZE;
)SQL";

// The benchmark drops the returned connection, since PreparaTrabalho sends its SQL through
// Data_Base(). The call still has to come before that SQL, because kDados supplies the titles it
// resets.
PGconn* Sessao()
{
    return korva::bench::SessaoBiblioteca("bench_recebimento_banco", kDados);
}

// The work rows of this connection, not yet settled.
void PreparaTrabalho()
{
    auto& banco = Data_Base();
    // Receipt lines carry the number of their bank movement, so they are deleted before the
    // movements they point to. Both tables are emptied whole, which is acceptable only in a
    // scratch database.
    banco.Execute(QStringLiteral("DELETE FROM korva_fin.recebimento_titulo"));
    banco.Execute(QStringLiteral("DELETE FROM korva_fin.movimento_bancario"));
    // A receipt writes its title off: the titles are open again for the next round.
    banco.Execute(QStringLiteral("UPDATE korva_fin.titulo_receber SET valor_recebido = NULL, data_baixa = NULL,"
                                 " codigo_tipo_baixa = NULL, usuario_baixa = NULL"));
    // Clearing first keeps the count at 300: rows left from an earlier round would otherwise be
    // joined by a second set for the same titles.
    banco.Execute(QStringLiteral("DELETE FROM korva_fin.work_recebimento"));
    // Gross repeats the title's own value, 100 + g, and with zero accruals and discounts the net
    // equals it: title 1 brings 101, title 300 brings 400, and the whole set 75,150. A change to
    // the seeded values or to the number of titles must be repeated here.
    banco.Execute(QStringLiteral(
        "INSERT INTO korva_fin.work_recebimento (sequencial_titulo_receber, codigo_tipo_baixa, data, valor_bruto, acrescimo1,"
        " acrescimo2, desconto1, desconto2, valor_liquido)"
        " SELECT g, 10, DATE '2026-12-31', 100 + g, 0, 0, 0, 0, 100 + g FROM generate_series(1, 300) g"));
}

// Only B_OKClick is timed. The click consumes its input by writing the titles off, so work rows
// and window are rebuilt in each round with the clock stopped.
void BM_RecebimentoBanco300(benchmark::State& state)
{
    Sessao();
    for (auto _ : state) {
        state.PauseTiming();
        PreparaTrabalho();
        auto* janela = platform::ui::CreateForm<TF_Recebimento_Titulo_Banco>(nullptr);
        // Must match the codigo_tipo_baixa of the work rows and the kind seeded in kDados, which
        // ties it to account 10 and history 5.
        janela->CodigoTipoBaixa = 10;
        janela->EmpresaLocal = 1;
        // This is the account's numero_conta, not its key: '12345' belongs to
        // sequencial_conta_corrente 10.
        janela->Edit_Conta->setText(QStringLiteral("12345"));
        janela->Edit_Historico->setText(QStringLiteral("5"));
        janela->Edit_Especie->setText(QStringLiteral("DEP"));
        janela->Edit_Documento->setText(QStringLiteral("DIVERSOS"));
        // Same day as the date in the work rows.
        janela->Edit_Data->SetDate(QDate(2026, 12, 31));
        state.ResumeTiming();
        janela->B_OKClick();
        state.PauseTiming();
        // The window was created with a null argument and belongs to this loop, so it is deleted
        // here, outside the measured time.
        delete janela;
        // The clock must be running again when the round ends, because the next round, or the end
        // of the loop, pauses it.
        state.ResumeTiming();
    }
    // A fixed figure, not a count of rows written; keep it equal to the generate_series limit in
    // PreparaTrabalho.
    state.counters["linhas"] = 300;
}

BENCHMARK(BM_RecebimentoBanco300)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The last argument has nothing to do here, as no window outlives its round.
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, nullptr, [] {});
}
