// The boleto web service answered by any bytes: the batch print road of the
// real client (consult, rendering request, batch fetch) with the transport
// stubbed by the input. A failure is told in its warning and ends in the
// silent abort; nothing else leaves the road.
#include "fuzz/FuzzText.h"
#include "fuzz/RespostaDaEntrada.h"
#include "platform/core/Exceptions.h"
#include "platform/db/MemTable.h"
#include "platform/ui/ScriptedDialogService.h"
#include "src/printing/plugboleto/PlugBoleto.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <exception>

namespace pb = korva::impressao::plugboleto;

namespace {

QTemporaryDir* pasta = nullptr;
platform::ui::ScriptedDialogService* dialogos = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Made once and never destroyed: the process ends without tearing Qt down.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char nome[] = "fuzz_servico_boletos";
    static char* argv[] = {nome, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    // The settings of a folder of the run's own; one poll of the batch, no wait.
    pasta = new QTemporaryDir;
    setenv("XDG_CONFIG_HOME", qPrintable(pasta->path()), 1);
    pb::GravaConfiguracaoPlugBoleto({QStringLiteral("https://servico"), QStringLiteral("https://impressao"),
                                     QStringLiteral("11222333000181"), QStringLiteral("token"), QString()});
    pb::EsperaLotePlugBoleto() = {0, 1};
    dialogos = new platform::ui::ScriptedDialogService;
    static platform::ui::DialogServiceScope escopo(*dialogos);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QByteArray bytes(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
    fuzz::DefineResposta(200, bytes);
    platform::db::MemTable titulos;
    titulos.AddField(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), platform::db::FieldType::LargeInt);
    titulos.AddField(QStringLiteral("VALOR"), platform::db::FieldType::BCD);
    titulos.AddField(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO"), platform::db::FieldType::String);
    titulos.Open();
    dialogos->ClearShown();
    try {
        (void)pb::ImprimirBoletosPlugBoleto(titulos, QStringLiteral("Salvar"), nullptr, pasta->path() + u'/');
    } catch (const platform::EAbort&) {
        if (dialogos->Texts().size() != 1)
            Achado("a failed print was not told once", TextoDosBytes(dados, tamanho).left(200));
    } catch (const platform::Exception& e) {
        // A reply the service should never give reaches the caller, which
        // tells it: it must say what happened, in words.
        if (QString::fromUtf8(e.what()).trimmed().isEmpty())
            Achado("the print road failed without a word", TextoDosBytes(dados, tamanho).left(200));
    } catch (const std::exception& e) {
        Achado("the print road let a foreign error out", QString::fromUtf8(e.what()));
    }
    return 0;
}
