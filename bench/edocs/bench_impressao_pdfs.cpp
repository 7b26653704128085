// Imprime of 50 authorised NF-e printed from their PDF files: each address
// asked of a manager on 127.0.0.1, each file fetched, all merged in selection
// order into the "Danfe" file and handed to the print system (recorded here).
#include "bench/edocs/BancadaEDoc.h"
#include "bench/support/SessaoBiblioteca.h"
#include "src/edocs/ClienteManager.h"
#include "src/edocs/RegrasImpressao.h"
#include "src/foundation/forms/RotinasArquivos.h"
#include "tests/edocs/PdfTeste.h"
#include "tests/support/ShellGravado.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

using korva::bench::edocs::Dialogos;
using korva::bench::edocs::Manager;

using korva::test::ShellGravado;
using teste_edoc::Pdf;

// Needs no database: the selection and the manager's settings are made here in code. The replies,
// the files and the selection are all ready before the loop, so only the printing is timed.
void BM_ImprimeCinquentaNFeDePdf(benchmark::State& state)
{
    QTemporaryDir fontes, pasta;
    korva::test::GerenciadorFalso& m = Manager();
    QList<korva::edoc::DocumentoParaImpressao> selecao;
    for (int i = 0; i < 50; ++i) {
        // The number is padded to 14 digits after 30 fixed ones, so i = 7 ends in 00000000000007
        // and the key has 44.
        const QString chave = QStringLiteral("352412998887770001665500100000%1").arg(i, 14, 10, QLatin1Char('0'));
        const std::string arquivo = "/pdf/NOTA" + std::to_string(i) + ".pdf";
        // Two replies chain for each invoice: the first returns the address of the file, the
        // second serves the PDF at that address. Both must use the same path.
        m.Responde(korva::edoc::PedidoPdfNFe(chave).toStdString(),
                   "http://127.0.0.1:" + std::to_string(m.Porta()) + arquivo);
        m.Responde(arquivo, {Pdf(fontes.path(), QStringLiteral("NOTA%1").arg(i)), "application/pdf"});
        selecao.push_back({i + 1, QStringLiteral("A"), 1, QString::number(i + 1), QStringLiteral("1"), chave});
    }
    korva::edoc::ConfiguracaoManager c;
    c.host = QStringLiteral("127.0.0.1");
    c.porta = QString::number(m.Porta());
    c.grupo = QStringLiteral("g");
    c.usuario = QStringLiteral("u");
    c.senha = QStringLiteral("s");
    c.delimitador = QStringLiteral("|");
    korva::edoc::ClienteManager cliente;
    // The same 14 digits appear inside the keys built above.
    cliente.Configura(c, QStringLiteral("99888777000166"));
    korva::edoc::AmbienteImpressao ambiente;
    ambiente.pasta = pasta.path();
    // There are no buttons here to switch, so the callback does nothing.
    ambiente.habilitaBotoes = [](bool) {};
    // An error logged while printing fails the benchmark with its own text.
    ambiente.logErro = [&state](const QString& t) { state.SkipWithError(t.toStdString().c_str()); };
    ShellGravado shell;
    // Declared after shell, so it is destroyed first and never outlives the recorder it refers to.
    korva::ShellScope escopo(shell);
    for (auto _ : state) {
        const auto r = korva::edoc::imprimeNFe(cliente, selecao, true, ambiente);
        if (!r.impresso)
            state.SkipWithError("nada impresso");
        // The merged file is removed with the clock stopped, so the next run does not find it and
        // the deletion is not counted.
        state.PauseTiming();
        QFile::remove(r.mesclado);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImprimeCinquentaNFeDePdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, &Dialogos());
}
