// The romaneio page of the e-document window opened on a load list of 200
// invoices, as the host's window does: the list under key 14, the window
// created, the load list's invoices, settings, the user's preference, the
// load list's trip and manifests read, the certificate and mode requests
// answered by a manager on 127.0.0.1; shown and closed at once. 100 load
// lists of 200 invoices (20,000 NF-e) are in the database; each run opens
// another one. The counter "notas" is the rows the page listed.
// Runs against KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST,
// KORVA_PGPORT and KORVA_PGUSER, in a scratch database copied from the test
// template (KORVA_TEMPLATE_DB, else the newest one ./tarquel.sh test built).
#include "bench/edocs/BancadaEDoc.h"
#include "bench/support/SessaoBiblioteca.h"
#include "src/edocs/U_eDoc.h"
#include "src/foundation/data/ClausulaIn.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using korva::bench::edocs::Dialogos;
using korva::bench::edocs::Manager;

void Sessao()
{
    auto& m = Manager();
    korva::bench::edocs::RespondeModoNFe(m);
    const std::string dados = korva::bench::edocs::EmpresaNoManager(
                                  m, ", edoc_motivos_contingencia, impressoras_edoc, ativa_controle_epec, "
                                     "controle_epec_intervalo",
                                  ", 'A;B', 'A;B', 1, 5") + R"SQL(
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, permite_contigencia_fsda) VALUES (1, 1, 1);
INSERT INTO korva_rh.funcionario (username, codigo_funcionario, id_entidade) VALUES ('POSTGRES', 1, 10);
INSERT INTO korva.usuario_preferencias VALUES (1, 1, 'B', 10);
INSERT INTO korva_ven.pedido (sequencial_pedido, reentrega)
SELECT g, CASE WHEN g % 50 = 0 THEN 1 ELSE 0 END FROM generate_series(1, 20000) g;
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   numero_documento, serie, data_emissao, chave_acesso, origem, valor_total,
                                   nome_destinatario, data_saida_entrada)
SELECT g, 0, CASE WHEN g % 4 = 0 THEN 'A' ELSE 'D' END, 1, 1, '1', g, '1', DATE '2024-05-10',
       '352405998887770001665500100' || lpad(g::text, 8, '0') || '100000000', 'A', 100 + g,
       'Cliente ' || (g % 37), DATE '2024-05-10'
  FROM generate_series(1, 20000) g;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_pedido,
                                  sequencial_romaneio)
SELECT g, g, 1, g, g, 1 + (g - 1) / 200 FROM generate_series(1, 20000) g;
ANALYZE;
)SQL";
    korva::bench::SessaoBiblioteca("bench_edoc_romaneio", dados);
}

void BM_AbrePaginaRomaneio(benchmark::State& state)
{
    Sessao();
    int romaneio = 0, notas = 0;
    for (auto _ : state) {
        Manager().LimpaPedidos();
        romaneio = romaneio % 100 + 1;
        korva::LimpaClausulaIn(14);
        korva::InsereClausulaIn(14, romaneio);
        Dialogos().AnswerModal([&notas](platform::ui::Form& f) {
            notas = static_cast<TF_eDoc&>(f).Q_Romaneio.RecordCount();
            return platform::ui::mrCancel;
        });
        TF_eDoc* janela = platform::ui::CreateForm<TF_eDoc>(nullptr);
        janela->gerenciarRomaneio();
        delete janela;
    }
    state.counters["notas"] = notas;
    if (notas != 200)
        state.SkipWithError("the page did not list the load list's 200 invoices");
}
BENCHMARK(BM_AbrePaginaRomaneio)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, &Dialogos());
}
