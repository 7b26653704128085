/*
 * Chooses the authentication printer and sends text to it as raw bytes. AbreImpressoraAutenticacao
 * asks the registered factory, if there is one, and otherwise builds the printer from the
 * installation's setting. The factory is process-wide state, so replacing it affects later
 * openings but not printers already handed out.
 */
#include "src/settlement/ImpressoraAutenticacao.h"

#include "platform/dotmatrix/CupsSink.h"
#include "platform/dotmatrix/DeviceSink.h"
#include "platform/dotmatrix/TextEncoder.h"

#include <QSettings>

namespace korva::liquidacao {

namespace {

// Raw bytes in the ANSI code page through a device or a CUPS queue.
class ImpressoraBruta : public ImpressoraAutenticacao {
public:
    explicit ImpressoraBruta(std::unique_ptr<platform::dotmatrix::PrintSink> saida) : saida_(std::move(saida)) {}

    void Imprime(const QString& texto) override
    {
        // Encoding stays outside the try: only a failed Send is reported as ErroImpressora,
        // whatever exception the sink threw.
        const platform::dotmatrix::TextEncoder codificador(platform::dotmatrix::CodePage::Windows1252);
        try {
            saida_->Send({QStringLiteral("Autenticação"), codificador.Encode(texto), 1});
        } catch (const std::exception&) {
            throw ErroImpressora();
        }
    }

private:
    std::unique_ptr<platform::dotmatrix::PrintSink> saida_;
};

FabricaImpressora& Fabrica()
{
    // A function-local static is built on first use, so it does not depend on the initialization
    // order of other files.
    static FabricaImpressora fabrica;
    return fabrica;
}

}  // namespace

std::unique_ptr<ImpressoraAutenticacao> ImpressoraDaInstalacao()
{
    // Read again at each call, so a changed setting applies from the next opening. Trimming comes
    // after the choice: a variable holding only blanks still overrides the setting and ends up as
    // the default queue.
    QString destino = qEnvironmentVariable("KORVA_IMPRESSORA_AUTENTICACAO");
    if (destino.isEmpty())
        destino = QSettings(QStringLiteral("Marvessa"), QStringLiteral("preferencias"))
                      .value(QStringLiteral("Autenticacao/Impressora"))
                      .toString();
    destino = destino.trimmed();
    if (destino.startsWith(u'/'))
        return std::make_unique<ImpressoraBruta>(std::make_unique<platform::dotmatrix::DeviceSink>(destino));
    return std::make_unique<ImpressoraBruta>(std::make_unique<platform::dotmatrix::CupsSink>(destino));
}

std::unique_ptr<ImpressoraAutenticacao> AbreImpressoraAutenticacao()
{
    return Fabrica() ? Fabrica()() : ImpressoraDaInstalacao();
}

void DefineImpressoraAutenticacao(FabricaImpressora fabrica) { Fabrica() = std::move(fabrica); }

}  // namespace korva::liquidacao
