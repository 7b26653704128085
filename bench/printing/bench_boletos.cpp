// Boleto runs over 100,000 titles receivable: the title query on 100 titles
// of list 10 (what a run opens before its first title), and whole runs of 100
// and of 1,000 titles (numbered, composed, rendered, stored and merged), with
// the merged file's bytes and pages as counters.
// Runs against KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST,
// KORVA_PGPORT and KORVA_PGUSER, in a scratch database copied from the test
// template (KORVA_TEMPLATE_DB, else the newest one ./tarquel.sh test built).
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/db/Query.h"
#include "platform/pdf/PdfPaginas.h"
#include "src/foundation/core/ArquivoTemporario.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/forms/RotinasArquivos.h"
#include "src/printing/ConsultasBoleto.h"
#include "src/printing/U_EdocImpressaoBoleto.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDir>
#include <QFile>

#include <string>

namespace {

using korva::bench::Run;

// One company, 1,000 clients, bank 341 and 100,000 open titles, each of its
// own invoice.
const char kDados[] = R"SQL(
INSERT INTO korva.config_korva (id) VALUES (1);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, cidade, uf, cep) VALUES
    (1, 'Frigorífico Serra Azul Ltda', '11.222.333/0001-81', 'Cuiabá', 'MT', '78000-000');
INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'Cuiabá', 'MT');
INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('78000-000', 1);
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, tipo_pessoa, endereco, numero, bairro, cep)
    SELECT g, 'Cliente ' || g, lpad(g::text, 14, '0'), 'J', 'Rua ' || g, g::text, 'Centro', '78000-000'
      FROM generate_series(1, 1000) g;
INSERT INTO korva_fin.banco (codigo_banco, nome, tipo_numeracao_boleto, numero_boleto, sequencial_conta_corrente)
VALUES (341, 'ITAU', 'B', 1000, 1);
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (1, 341, '0057');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, nome, codigo_cedente, digito_cedente)
VALUES (1, 1, 1, '12345', '7', 'CONTA MOVIMENTO', '12345', '7');
INSERT INTO korva_fin.carteira (codigo_carteira, carteira_impressao, especie_boleto, tipo_cobranca) VALUES (1, '109', 'DM', 1);
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_carteira, multa)
VALUES (1, 'COBRANÇA', 'CO', 1, 2);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, valor_total)
    SELECT g, g, 1, 1 + g % 1000, 100 + g % 900 FROM generate_series(1, 100000) g;
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
                                      codigo_banco, id_especie_cobranca, numero_titulo, data_emissao, data_vencimento,
                                      valor, multa, mora_diaria, sequencial_nota_saida)
    SELECT g, 1, 1, 1 + g % 1000, 341, 1, g || '/1', DATE '2026-11-01', DATE '2026-12-01' + g % 60,
           100 + g % 900, 2, 0.1, g
      FROM generate_series(1, 100000) g;
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida)
    SELECT g, g, g FROM generate_series(1, 100000) g;
ANALYZE;
)SQL";

PGconn* Sessao() { return korva::bench::SessaoBiblioteca("bench_boletos", kDados); }

// So many titles spread over the table under key 10, none of an earlier list.
void ListaTitulos(int primeiro, int quantos = 100)
{
    // There is no WHERE, so lists under other keys go too and the table holds just the one
    // inserted next.
    Run(Sessao(), "DELETE FROM korva.clausula_in");
    // The step spreads the list without passing title 100,000. From 1, a list of 100 goes 1, 998
    // and on to 1 + 99 * 997 = 98704; from 40, a list of 1,000 ends at 40 + 999 * 97 = 96943. Any
    // count other than 100 takes the step of 97, so a list much longer than 1,000 would name
    // titles the seed does not have.
    Run(Sessao(), "INSERT INTO korva.clausula_in (chave, numero) SELECT 10, " + std::to_string(primeiro) + " + g * "
                      + std::to_string(quantos == 100 ? 997 : 97) + " FROM generate_series(0, "
                      + std::to_string(quantos - 1) + ") g");
}

void BM_ConsultaCemTitulos(benchmark::State& state)
{
    Sessao();
    // One list serves all the iterations, as the loop only reads.
    ListaTitulos(1);
    platform::db::Query q(&korva::BancoCompartilhado());
    for (auto _ : state) {
        // Closed first so that Open runs the query again in each iteration instead of finding it
        // already open.
        q.Close();
        q.SQL().SetText(korva::impressao::SqlDaOrigem(korva::impressao::SqlBoletoLaser(), QStringLiteral("M")));
        // Due dates are 1 December 2026 + g % 60, at the latest 29 January 2027, so no title is
        // overdue on this base date.
        q.ParamByName(QStringLiteral("DATA_BASE"))->SetAsDateTime(QDate(2026, 12, 1).startOfDay());
        q.ParamByName(QStringLiteral("OPCAO_VALOR"))->SetAsInteger(0);
        q.Open();
        // Walks to the last row and reads a field of each, so the time covers fetching as well as
        // opening. DoNotOptimize keeps the compiler from dropping the reads.
        for (q.First(); !q.Eof(); q.Next())
            benchmark::DoNotOptimize(q.FieldByName("VALOR")->AsString());
    }
    // The last iteration leaves the query open, which lets the count be taken here, outside the
    // time.
    state.counters["linhas"] = q.RecordCount();
}

// Takes the place of the desktop during the runs: both calls report success without opening or
// printing, so the caller carries on as if the file had been handled and no viewer or printer
// enters the time.
class ShellNenhum : public korva::ShellArquivos {
public:
    bool Abre(const QString&) override { return true; }
    bool Imprime(const QString&) override { return true; }
};

// Listing the titles and creating and destroying the form are inside the timed loop, once per
// iteration. The merged file is measured after the loop, so reading it back adds nothing to the
// result.
void BM_BoletosGeradosGravadosMesclados(benchmark::State& state)
{
    Sessao();
    ShellNenhum shell;
    // The shell is declared before the scope and so destroyed after it; swapping the two lines
    // would end the shell while the scope still stands.
    korva::ShellScope escopo(shell);
    const int quantos = int(state.range(0));
    int primeiro = quantos == 100 ? 2 : 40;
    for (auto _ : state) {
        // The start moves by one per iteration, less than the step, so the iterations of one run
        // share no title: the first list of 100 is 2, 999, 1996 and so on, the second 3, 1000,
        // 1997.
        ListaTitulos(primeiro++, quantos);
        std::unique_ptr<TF_eDocImpressaoBoleto> f(platform::ui::CreateForm<TF_eDocImpressaoBoleto>(nullptr));
        f->Imprimir = 0;
        // An empty callback drops the message, so nothing is shown during the run.
        f->MostraMensagemFaixa = [](const QString&) {};
        benchmark::DoNotOptimize(f->GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, QDate(2026, 12, 1), QString(),
                                                true, false, false));
    }
    const QString mesclado = QDir(korva::PastaTemporariaPrivada()).filePath(QStringLiteral("Merge.pdf"));
    QFile arquivo(mesclado);
    // QFile gives the size of an unopened file by its name, and 0 when there is no such file. In
    // that case the open below fails as well and the page counter is left out.
    state.counters["bytes_merge"] = double(arquivo.size());
    if (arquivo.open(QIODevice::ReadOnly))
        state.counters["paginas"] = platform::pdf::ContaPaginas(arquivo.readAll());
}

BENCHMARK(BM_ConsultaCemTitulos)->Unit(benchmark::kMillisecond);
// The iteration counts are fixed because each call starts its lists over at the same title. Left
// to choose a count, the library may call the function several times, and the later calls would
// list titles that already have their boletos.
BENCHMARK(BM_BoletosGeradosGravadosMesclados)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BoletosGeradosGravadosMesclados)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv); }
