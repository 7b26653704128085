// "&Boleto" of the titles-receivable list over 500 ticked titles: those that
// have a stored boleto (the issue window once, scripted, the other 499
// printed again), and those without one (the detail's batch loop: each
// title's checks, the window once, its choices replayed for the other 499);
// each title's old inconsistencies cleared, the list read again. The boleto
// printing itself is a double that only counts. Runs like
// bench_lista_titulos_receber (see there).
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDialogService.h"
#include "src/printing/api/ImpressaoBoletos.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

// Two halves that differ only in the stored boleto: titles 1 to 500 have a row in
// titulo_receber_boleto, 501 to 1000 have none. Lote500 relies on this split. All carry collection
// kind 1 and account 10, the same pair as the homologation row, so the two must change together.
// Customers repeat every 50 titles, which gives each one ten titles in each half.
const char kDados[] = R"SQL(
INSERT INTO korva.config_korva (id, moeda_nacional) VALUES (1, 1);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (1, 'Frigorífico Serra Azul Ltda', 1);
INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$');
INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'Receitas', 'R');
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho)
    VALUES ('3101', 'Venda de carnes', 1, 1, 1);
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DM', 'Duplicata');
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco) VALUES (1, 'Cobrança', 'CO', 341);
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (341, 'Itaú');
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (1, 341, '0001');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome, ativa)
    VALUES (10, 1, 1, '12345', 'Itaú Cobrança', 'S');
INSERT INTO korva_ven.entidade (id_entidade, ativa) SELECT g, 1 FROM generate_series(1, 50) g;
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, id_entidade)
    SELECT g, 'Cliente ' || g || ' Comércio de Carnes', g FROM generate_series(1, 50) g;
INSERT INTO korva_fin.titulo_receber
    (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_empenho,
     sequencial_especie_titulo, codigo_indice, valor, valor_recebido, data_emissao, data_vencimento,
     data_vencimento_original, origem, manual, usuario_criacao, id_especie_cobranca, codigo_banco, sequencial_conta_corrente)
SELECT g, 'T' || g, 1, 1, 1 + g % 50, '3101', 1, 1, 100 + g, 0, DATE '2026-12-01', DATE '2027-01-15', DATE '2027-01-15',
       'F', 0, 'SUPERVISOR', 1, 341, 10
  FROM generate_series(1, 500) g;
INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo, origem)
SELECT g, g, 'boleto_' || g || '.pdf', 'M' FROM generate_series(1, 500) g;
INSERT INTO korva_fin.titulo_receber
    (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_empenho,
     sequencial_especie_titulo, codigo_indice, valor, valor_recebido, data_emissao, data_vencimento,
     data_vencimento_original, origem, manual, usuario_criacao, id_especie_cobranca, codigo_banco, sequencial_conta_corrente)
SELECT g, 'T' || g, 1, 1, 1 + g % 50, '3101', 1, 1, 100 + g, 0, DATE '2026-12-01', DATE '2027-01-15', DATE '2027-01-15',
       'F', 0, 'SUPERVISOR', 1, 341, 10
  FROM generate_series(501, 1000) g;
INSERT INTO korva_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente,
                                          versao_patch, homologado) VALUES (1, 1, 10, '1.0', 1);
ANALYZE;
)SQL";

// Counts what the run asks of the boleto printing.
struct ImpressaoContada : korva::impressao::ImpressaoBoletos {
    // Counts one call and reports success, so the caller goes on as if the boleto had been made.
    bool GerarBoleto(const korva::impressao::OpcoesBoleto&, const korva::impressao::ParametrosGeracao&) override
    {
        ++chamadas;
        return true;
    }
    // Answers false and is left out of the count.
    bool GerenciarGeracaoBoleto(const korva::impressao::OpcoesBoleto&, korva::impressao::TOperacaoBoleto, bool, bool) override
    {
        return false;
    }
    // Adds to the same counter as GerarBoleto, so the total does not tell a new boleto from a
    // reprinted one.
    bool ImprimeBoletoGerado(const korva::impressao::OpcoesBoleto&, qint64, bool) override
    {
        ++chamadas;
        return true;
    }
    bool VisualizaDuplicatas() override { return false; }
    // Lote500 sets this back to zero before each run.
    int chamadas = 0;
};

// Both objects are passed on by address, to the runner and to the boleto registration, so they
// live at file level and outlast the window.
platform::ui::ScriptedDialogService dialogos;
ImpressaoContada impressao;

// The clock is fixed for the whole session at 2026-12-31, which leaves every title 15 days before
// its due date of 2027-01-15.
PGconn* Sessao()
{
    return korva::bench::SessaoBiblioteca("bench_lote_boletos", std::string(kDados) + ";\n" +
                                          std::string("SELECT set_config('korva.agora', '2026-12-31 10:00:00', false)"));
}

TF_Titulo_Receber_Novo& Lista()
{
    Sessao();
    // Runs once, on the first call. The double is registered before the window exists, so no
    // boleto call from it can reach another implementation. The search then fills the list, which
    // MarcaTitulos needs because it ticks only rows already loaded.
    static TF_Titulo_Receber_Novo* lista = [] {
        korva::impressao::RegistraImpressaoBoletos(&impressao);
        auto* l = platform::ui::CreateForm<TF_Titulo_Receber_Novo>(nullptr);
        l->B_PesquisaClick();
        return l;
    }();
    return *lista;
}

// Ticks the titles whose key is in [primeiro, ultimo] and no other.
void MarcaTitulos(TF_Titulo_Receber_Novo& lista, qint64 primeiro, qint64 ultimo)
{
    platform::db::Query& q = lista.Q_Titulo_Receber;
    // Walks every loaded row, not just the wanted range, because ticks left by an earlier run have
    // to be cleared too.
    for (q.First(); !q.Eof(); q.Next()) {
        const qint64 chave = q.FieldByName("CHAVE")->AsLargeInt();
        q.Edit();
        // Both ends are included. With 501 to 1000, title 500 gets 0 and title 501 gets 1.
        q.FieldByName("CHECK")->SetAsInteger(chave >= primeiro && chave <= ultimo ? 1 : 0);
        lista.Regras.vSelecao = true;
        q.Post();
    }
}

// Body of both benchmarks; primeiro chooses the half. As the range is inclusive, 499 is added: 1
// gives 1 to 500, and 501 gives 501 to 1000.
void Lote500(benchmark::State& state, qint64 primeiro)
{
    TF_Titulo_Receber_Novo& lista = Lista();
    for (auto _ : state) {
        // Ticking 500 rows and scripting the answers are preparation and stay out of the timing.
        state.PauseTiming();
        MarcaTitulos(lista, primeiro, primeiro + 499);
        // Reset for each run, so the reported figure is that of one batch and not the sum over the
        // iterations.
        impressao.chamadas = 0;
        // The answers are queued before the click, since the handler opens its dialogs while it
        // runs: one Yes to a question and one reply for the issue window. Each iteration needs its
        // own pair.
        dialogos.Answer(platform::ui::mrYes);
        dialogos.AnswerModal([](platform::ui::Form& f) {
            // The cast is not checked, so the modal window answered here must be the boleto detail
            // and no other.
            auto& j = static_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto&>(f);
            // The justification is filled in before the button is clicked, so that the click
            // already finds it.
            j.mmJustificativa->setPlainText(QStringLiteral("reimpressão do lote"));
            j.B_Visualiza->click();
            // The choice is made by the button's click, so the handler itself gives no result.
            return platform::ui::mrNone;
        });
        state.ResumeTiming();
        // The only timed call: it covers the checks, the scripted window, the loop over the batch
        // and the rereading of the list.
        lista.b_BoletoClick();
    }
    // Calls counted by the double in the last iteration.
    state.counters["boletos"] = impressao.chamadas;
}

// Stored boletos: the list's own walk.
void BM_Lote500Marcados(benchmark::State& state) { Lote500(state, 1); }

// No boleto yet: the detail's batch loop of "Atualizar".
void BM_Lote500SemBoleto(benchmark::State& state) { Lote500(state, 501); }

// The two share one window and one loaded list; MarcaTitulos moves the ticks from one half to the
// other.
BENCHMARK(BM_Lote500Marcados)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lote500SemBoleto)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The window goes first, while the double is still registered, and only then is the
    // registration cleared so that it keeps no pointer to impressao. Lista() must not be called
    // after this, as its static pointer is not reset.
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, &dialogos, [] {
        delete &Lista();
        korva::impressao::RegistraImpressaoBoletos(nullptr);
    });
}
