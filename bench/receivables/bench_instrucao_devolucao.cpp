// Confirming 200 instruction lines of a goods return ("&Confirmar" of the
// instructions window: each line, its link to the return and list 5 in one
// transaction, then the titles list read again). Runs against
// KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST, KORVA_PGPORT and
// KORVA_PGUSER, in a scratch database cloned from KORVA_TEMPLATE_DB.
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/ui/ScriptedDialogService.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/receivables/U_Instrucao_Titulo.h"
#include "src/receivables/U_Instrucao_Titulo_Detalhe.h"

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPushButton>

namespace {

// One company, one customer, 200 open titles of order 1, a rebate kind.
const char kDados[] = R"SQL(
INSERT INTO korva.config_korva (id, moeda_nacional) VALUES (1, 1);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (1, 'Frigorífico Serra Azul Ltda', 1);
INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1);
INSERT INTO korva_ven.entidade (id_entidade, ativa) VALUES (1, 1);
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (1, 'Açougue Central', 1);
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento,
                                          tipo_modificacao, complemento, visivel_titulo_receber, atualiza_titulo)
    VALUES (1, 'Abatimento devolução', 'A', 'N', 'A', 1, 1, 1);
INSERT INTO korva_fin.titulo_receber
    (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_indice,
     valor, valor_recebido, data_emissao, data_vencimento, data_vencimento_original, origem, manual, usuario_criacao)
SELECT g, 'T' || g, 1, 1, 1, 1, 100 + g, 0, DATE '2026-12-01', DATE '2027-01-31', DATE '2027-01-31', 'F', 0, 'SUPERVISOR'
  FROM generate_series(1, 200) g;
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_pedido)
SELECT g, g, 1 FROM generate_series(1, 200) g;
ANALYZE;
)SQL";

// Shared by the whole file: JanelaComLinhas queues its answers here, and main hands the same
// object to the runner.
platform::ui::ScriptedDialogService dialogos;

PGconn* Sessao()
{
    return korva::bench::SessaoBiblioteca("bench_instrucao_devolucao", kDados);
}

// The window as the wizard opens it, with 200 pending lines.
TF_Instrucao_Titulo* JanelaComLinhas()
{
    // Removes the lines confirmed by the iteration before, so each window starts with the same
    // pending work.
    korva::sql::Executa(QStringLiteral("DELETE FROM korva_fin.instrucao_titulo"));
    // The window has no parent, so the caller owns it and must delete it.
    auto* janela = platform::ui::CreateForm<TF_Instrucao_Titulo>(nullptr);
    // The return's context and the order parameter are set before the query opens. Order 1 is the
    // one that the test data links to all 200 titles.
    janela->devolucao = true;
    janela->contextoDevolucao.sequencialPedido = 1;
    janela->contextoDevolucao.idDevolucaoPedido = 1;
    janela->Q_Titulo.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsInteger(1);
    janela->Q_Titulo.Open();
    janela->show();
    // Setting the text from code does not count as leaving the field, so the exit handler is
    // called by hand. Code 1 is the rebate kind in the test data.
    janela->Edit_Instrucao->setText(QStringLiteral("1"));
    janela->Edit_InstrucaoExit();
    janela->b_seleciona->click();
    // Queued before b_adicionaClick, which opens the detail window and would otherwise find no
    // answer waiting. The rebate of 10.00 stays below the smallest title, worth 101. The handler
    // returns whatever result the OK handler left on the form.
    dialogos.AnswerModal<TF_Instrucao_Titulo_Detalhe>([](TF_Instrucao_Titulo_Detalhe& d) {
        d.DBEdit1->setText(QStringLiteral("10.00"));
        d.B_OKClick();
        return d.GetModalResult();
    });
    janela->b_adicionaClick();
    return janela;
}

void BM_Confirma200Linhas(benchmark::State& state)
{
    Sessao();
    int linhas = 0;
    for (auto _ : state) {
        // Clearing the old lines and building the window stay out of the timing; only the
        // confirmation counts.
        state.PauseTiming();
        TF_Instrucao_Titulo* janela = JanelaComLinhas();
        // Copied now because the window is gone by the time the counter is written.
        linhas = janela->Q_Instrucao.RecordCount();
        state.ResumeTiming();
        // The handler is called directly, so the time covers its work without the button's own
        // click handling.
        janela->b_confirmarClick();
        state.PauseTiming();
        delete janela;
        // The timer has to be running again at the end of the body, because both the next
        // PauseTiming and the end of the loop stop it.
        state.ResumeTiming();
    }
    state.counters["linhas"] = linhas;
}

// The count is fixed at five. Paused time does not count towards the library's minimum time, so a
// free search for a count could repeat the slow preparation many times.
BENCHMARK(BM_Confirma200Linhas)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv, &dialogos); }
