// The SOAP trip client answered by any bytes: the real client with the
// transport stubbed by the input. A reply is either read or refused with
// the client's own error, whatever its nesting.
#include "fuzz/FuzzText.h"
#include "fuzz/RespostaDaEntrada.h"
#include "src/integrations/trips/ServicoRavexSoap.h"

#include <exception>

using namespace korva::integracoes::viagens::ravexsoap;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QByteArray bytes(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
    const ClienteRavexSoap cliente(QStringLiteral("https://servico/Service.asmx"), QStringLiteral("https://servico/"));
    for (const long status : {200L, 500L}) {
        fuzz::DefineResposta(status, bytes);
        try {
            (void)cliente.ImportarViagem(QStringLiteral("u"), QStringLiteral("s"), Viagem{});
        } catch (const FalhaSoap&) {
        } catch (const std::exception& e) {
            Achado("the trip send let an error other than its own out", QString::fromUtf8(e.what()));
        }
        try {
            (void)cliente.CancelarViagem(QStringLiteral("u"), QStringLiteral("s"), 77, QStringLiteral("501"),
                                         QStringLiteral("99888777000166"), QStringLiteral("ANOM"));
        } catch (const FalhaSoap&) {
        } catch (const std::exception& e) {
            Achado("the trip cancel let an error other than its own out", QString::fromUtf8(e.what()));
        }
    }
    return 0;
}
