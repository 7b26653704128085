// Cancela's dialog opened by the window on 50 selected NF-e of a load, all
// with reader-shipped items: the sales parameters read again, the dialog
// created over the window's selection (the per-document grid in use), shown
// and left with "&Sair", which cancels nothing.
// Runs against KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST,
// KORVA_PGPORT and KORVA_PGUSER, in a scratch database copied from the test
// template (KORVA_TEMPLATE_DB, else the newest one ./tarquel.sh test built).
#include "bench/edocs/BancadaEDoc.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/db/Query.h"
#include "src/edocs/U_eDoc.h"
#include "src/edocs/U_eDocCancelamento.h"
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
    const std::string dados = korva::bench::edocs::EmpresaNoManager(m) + R"SQL(
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, permite_contigencia_fsda, exige_recepcao_cancelamento)
VALUES (1, 1, 1, 1);
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   numero_documento, serie, data_emissao, chave_acesso, origem, valor_total)
SELECT g, 0, 'A', 1, 1, '1', g, '1', DATE '2024-05-10',
       '352405998887770001665500100' || lpad(g::text, 8, '0') || '100000000', 'A', 100 + g
  FROM generate_series(1, 50) g;
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao) SELECT g, 1, 'F' FROM generate_series(1, 50) g;
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, modo_embarque)
SELECT g, g, 'L' FROM generate_series(1, 50) g;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_pedido)
SELECT g, g, 1, g, g FROM generate_series(1, 50) g;
ANALYZE;
)SQL";
    korva::bench::SessaoBiblioteca("bench_cancelamento_facade", dados);
}

void BM_CancelaAbreDialogo50Notas(benchmark::State& state)
{
    Sessao();
    TF_eDoc* janela = platform::ui::CreateForm<TF_eDoc>(nullptr);
    janela->Q_NFe.ParamByName("ID_NOTA_FISCAL")->SetAsInteger(1);
    janela->Q_NFe.Open();
    janela->ConfigurarConexaoManager(QVariant());
    janela->selecionarNFe();
    korva::LimpaClausulaIn(1);
    for (int id = 1; id <= 50; ++id)
        korva::InsereClausulaIn(1, id);
    janela->Q_NFeSelecionada.Close();
    janela->Q_NFeSelecionada.Open();
    for (auto _ : state) {
        Dialogos().AnswerModal([](platform::ui::Form& f) {
            static_cast<TF_eDocCancelamento&>(f).B_SairClick();
            return platform::ui::mrNone;
        });
        janela->gerenciaCancelamento(janela->Q_NFeSelecionada);
    }
    state.counters["notas"] = double(janela->Q_NFeSelecionada.RecordCount());
    delete janela;
}
BENCHMARK(BM_CancelaAbreDialogo50Notas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, &Dialogos());
}
