// Recording 1,000 notifications with an attachment each, and checking
// 10,000 addresses against the address rule.
#include "bench/support/SessaoBiblioteca.h"
#include "platform/ui/Form.h"
#include "src/integrations/notificacoes/RegrasNotificacao.h"
#include "src/integrations/notificacoes/U_Notify.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace korva::integracoes;

// The attachment file, the 1,000 notifications and the form are prepared before the loop, so only
// notificar is timed. The same list goes in on each of the three iterations.
void BM_Notificar1000(benchmark::State& state)
{
    korva::bench::SessaoBiblioteca("bench_notificacoes", "SELECT 1");
    // The directory and the file in it are deleted when this object goes out of scope, so it has
    // to stay alive for as long as notifications refer to the path.
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("boleto.pdf"));
    QFile arquivo(caminho);
    arquivo.open(QIODevice::WriteOnly);
    arquivo.write(QByteArray(60 * 1024, 'x'));
    // Closing flushes the 61,440 bytes to disk before anything can read the file by its path.
    arquivo.close();
    // One TAnexo is shared by the 1,000 notifications through the shared_ptr, so they all point to
    // the same file and a change to it would show in each of them.
    auto anexo = std::make_shared<TAnexo>();
    anexo->nomeArquivo = QStringLiteral("boleto.pdf");
    anexo->caminhoArquivo = caminho;
    ListaNotificacoes lista;
    for (int i = 0; i < 1000; ++i) {
        auto n = std::make_shared<TNotificacoes>();
        n->chave = i;
        n->remetente = QStringLiteral("cobranca@empresa.com");
        n->destinatario = QStringLiteral("cliente%1@empresa.com").arg(i);
        n->assunto = QStringLiteral("Boleto <NUMERO>");
        n->mensagem = QStringLiteral("Segue o boleto <NUMERO>: <LISTA_ANEXO>");
        n->Entidade->idEntidade = i;
        // The tag names must match the placeholders in assunto and mensagem above; i gives each
        // notification its own number.
        n->Entidade->adicionarTag(QStringLiteral("<NUMERO>"), i);
        n->Entidade->adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QString());
        n->ListaAnexos.append({QStringLiteral("boleto.pdf"), anexo});
        lista.append({QString::number(i), n});
    }
    std::unique_ptr<TF_Notify> janela(platform::ui::CreateForm<TF_Notify>(nullptr));
    for (auto _ : state)
        if (!janela->notificar(lista))
            state.SkipWithError("a notification was not recorded");
}

BENCHMARK(BM_Notificar1000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Valida10000Enderecos(benchmark::State& state)
{
    QStringList enderecos;
    // Multiples of 7 get an address with an accented letter before the @, which makes 1,429 of the
    // 10,000 (0, 7, ... 9996); the others are plain ASCII.
    for (int i = 0; i < 10000; ++i)
        enderecos << (i % 7 == 0 ? QStringLiteral("inválido%1@x.com").arg(i)
                                 : QStringLiteral("cliente.%1@empresa-exemplo.com.br").arg(i));
    for (auto _ : state) {
        int validos = 0;
        for (const QString& e : enderecos)
            validos += notificacao::validarEmail(e) ? 1 : 0;
        // Without this the compiler could drop the count, and with it possibly the work being
        // measured.
        benchmark::DoNotOptimize(validos);
    }
}

BENCHMARK(BM_Valida10000Enderecos)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv); }
