// "Exporta XML" of the romaneio page on a load list of 50 authorised NF-e:
// the selection's check, the question, the folder, one request per invoice
// to a manager on 127.0.0.1 that answers at once (so the figure leaves out
// the manager's own time) and one file per key. The page is opened once; each
// run exports the 50 again into an emptied folder. The counter "arquivos" is
// the files the last run wrote.
// Runs against KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST,
// KORVA_PGPORT and KORVA_PGUSER, in a scratch database copied from the test
// template (KORVA_TEMPLATE_DB, else the newest one ./tarquel.sh test built).
#include "bench/edocs/BancadaEDoc.h"
#include "bench/support/SessaoBiblioteca.h"
#include "src/edocs/U_eDoc.h"
#include "src/foundation/data/ClausulaIn.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <string>

namespace {

using korva::bench::edocs::Dialogos;
using korva::bench::edocs::Manager;

void Sessao()
{
    auto& m = Manager();
    korva::bench::edocs::RespondeModoNFe(m);
    m.Responde("/ManagerAPIWeb/nfe/xml",
               "<nfeProc versao=\"4.00\"><NFe><infNFe>" + std::string(8000, 'x') + "</infNFe></NFe></nfeProc>");
    const std::string dados = korva::bench::edocs::EmpresaNoManager(m) + R"SQL(
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 1);
INSERT INTO korva_ven.pedido (sequencial_pedido, reentrega) SELECT g, 0 FROM generate_series(1, 50) g;
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   numero_documento, serie, data_emissao, chave_acesso, origem, valor_total,
                                   nome_destinatario, data_saida_entrada)
SELECT g, 0, 'A', 1, 1, '1', g, '1', DATE '2024-05-10',
       '352405998887770001665500100' || lpad(g::text, 8, '0') || '100000000', 'A', 100 + g, 'Cliente ' || g,
       DATE '2024-05-10'
  FROM generate_series(1, 50) g;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_pedido,
                                  sequencial_romaneio)
SELECT g, g, 1, g, g, 1 FROM generate_series(1, 50) g;
ANALYZE;
)SQL";
    korva::bench::SessaoBiblioteca("bench_edoc_exportacao", dados);
}

void BM_ExportaXml50NFe(benchmark::State& state)
{
    Sessao();
    QTemporaryDir pasta;
    int arquivos = 0;
    bool aberta = false;
    korva::LimpaClausulaIn(14);
    korva::InsereClausulaIn(14, 1);
    Dialogos().AnswerModal([&](platform::ui::Form& f) {
        auto& j = static_cast<TF_eDoc&>(f);
        aberta = true;
        j.b_SelecionarTodos->click();
        for (auto _ : state) {
            state.PauseTiming();
            QDir dir(pasta.path());
            for (const QString& nome : dir.entryList(QDir::Files))
                dir.remove(nome);
            Dialogos().Answer(platform::ui::mrYes);
            Dialogos().AnswerFile(pasta.path());
            state.ResumeTiming();
            j.btnExporta->click();
        }
        arquivos = int(QDir(pasta.path()).entryList(QDir::Files).size());
        return platform::ui::mrCancel;
    });
    TF_eDoc* janela = platform::ui::CreateForm<TF_eDoc>(nullptr);
    janela->gerenciarRomaneio();
    delete janela;
    state.counters["arquivos"] = arquivos;
    if (!aberta)
        state.SkipWithError("the romaneio page did not open");
    else if (arquivos != 50)
        state.SkipWithError("the export did not write the 50 files");
}
BENCHMARK(BM_ExportaXml50NFe)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, &Dialogos());
}
