// A clerk's day on the demo rows, timed: the windows the day opens (titles
// receivable, incoming invoices, the settlement cancellation, the e-document
// manager on NF-e 8810) each created, shown and closed; and the DANFE of
// 8810 and the DACTE of CT-e 501 (97001) fetched as PDF from the demo's own
// manager (tools/korva-edoc-demo, started on a free port) and handed to the
// desktop. The windows should open in under a second, the DANFE in under two.
// Runs against KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST,
// KORVA_PGPORT and KORVA_PGUSER, in a scratch database copied from the test
// template and loaded with db/demo.
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/ui/ScriptedDialogService.h"
#include "src/edocs/RegrasImpressao.h"
#include "src/edocs/U_eDoc.h"
#include "src/foundation/forms/RotinasArquivos.h"
#include "src/invoice_entry/U_Nota_Entrada_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/settlement/U_Cancelamento_Liquidacao_Titulo.h"
#include "tests/edocs/GerenciadorDemo.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace {

platform::ui::ScriptedDialogService& Dialogos()
{
    static platform::ui::ScriptedDialogService d;
    return d;
}

// The demo files in name order, after every table is emptied (as the tests
// load the demo).
std::string Demo()
{
    std::string sql = R"SQL(DO $$
DECLARE t record;
BEGIN
    FOR t IN SELECT schemaname, tablename FROM pg_tables
              WHERE schemaname LIKE 'korva%' AND tablename NOT LIKE 'db\_%' LOOP
        EXECUTE format('TRUNCATE %I.%I CASCADE', t.schemaname, t.tablename);
    END LOOP;
END
$$;
)SQL";
    const QDir pasta(QStringLiteral(KORVA_DEMO_DIR));
    for (const QString& nome : pasta.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(pasta.filePath(nome));
        f.open(QIODevice::ReadOnly);
        sql += f.readAll().toStdString() + "\n;\n";
    }
    return sql;
}

teste_edoc::GerenciadorDemo& Gerenciador()
{
    static teste_edoc::GerenciadorDemo g;
    return g;
}

PGconn* Sessao()
{
    PGconn* c = korva::bench::SessaoBiblioteca("bench_dia", Demo());
    static bool apontado = false;
    if (!apontado) {
        apontado = true;
        // The demo company's settings at the demo manager of this run.
        korva::bench::Run(c, "UPDATE korva_nfe.parametros SET xml_porta = '" + std::to_string(Gerenciador().Porta())
                                 + "'; UPDATE korva_rh.funcionario SET username = 'POSTGRES' "
                                   "WHERE username = 'SUPERVISOR'");
    }
    return c;
}

class ShellSilencioso : public korva::ShellArquivos {
public:
    bool Abre(const QString&) override { return true; }
    bool Imprime(const QString&) override { return true; }
};

template <class Janela>
void Abre(benchmark::State& state)
{
    Sessao();
    for (auto _ : state) {
        std::unique_ptr<Janela> janela(platform::ui::CreateForm<Janela>(nullptr));
        janela->Show();
        QApplication::processEvents();
        janela->Close();
    }
}

void BM_TitulosAReceber(benchmark::State& state) { Abre<TF_Titulo_Receber_Novo>(state); }
void BM_NotasFiscaisDeEntrada(benchmark::State& state) { Abre<TF_Nota_Entrada_Novo>(state); }
void BM_CancelamentoDeLiquidacao(benchmark::State& state) { Abre<TF_Cancelamento_Liquidacao_Titulo>(state); }

void BM_GerenciadorEDocNaNFe8810(benchmark::State& state)
{
    Sessao();
    for (auto _ : state) {
        Dialogos().AnswerModal([](platform::ui::Form&) { return platform::ui::mrCancel; });
        std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
        benchmark::DoNotOptimize(janela->gerenciarNFe(8810));
    }
}

// The preview as the window runs it: the manager's PDF address, the download,
// the merge, the desktop's opener.
void Previa(benchmark::State& state, bool cte)
{
    PGconn* c = Sessao();
    korva::edoc::DocumentoParaImpressao d;
    d.situacao = QStringLiteral("A");
    d.serie = QStringLiteral("1");
    if (cte) {
        d.id = 97001;
        d.numero = QStringLiteral("501");
        d.chave = QString::fromStdString(korva::bench::Run(c, "SELECT chave_acesso FROM korva_fis.cte WHERE id_cte = 97001"));
    } else {
        d.id = 8810;
        d.numero = QStringLiteral("7001");
        d.chave = QString::fromStdString(
            korva::bench::Run(c, "SELECT chave_acesso FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 8810"));
    }
    QTemporaryDir pasta;
    korva::edoc::AmbienteImpressao a;
    a.pasta = pasta.path();
    int falhas = 0;
    a.logErro = [&falhas](const QString&) { ++falhas; };
    a.log = [](const QString&) {};
    a.logVerde = [](const QString&) {};
    ShellSilencioso shell;
    korva::ShellScope escopo(shell);
    for (auto _ : state) {
        const auto r = cte ? korva::edoc::previewCTe(Gerenciador().Cliente(), {d}, a)
                           : korva::edoc::previewNFe(Gerenciador().Cliente(), {d}, a);
        if (!r.impresso)
            ++falhas;
    }
    state.counters["falhas"] = falhas;
}

void BM_DanfeDa8810(benchmark::State& state) { Previa(state, false); }
void BM_DacteDo97001(benchmark::State& state) { Previa(state, true); }

BENCHMARK(BM_TitulosAReceber)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NotasFiscaisDeEntrada)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CancelamentoDeLiquidacao)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GerenciadorEDocNaNFe8810)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DanfeDa8810)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DacteDo97001)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, &Dialogos());
}
