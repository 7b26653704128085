// The XML storage client answered by any bytes: the real client with the
// transport stubbed by the input. A reply gives its list or its code, or
// raises the client's own error.
#include "fuzz/FuzzText.h"
#include "fuzz/RespostaDaEntrada.h"
#include "platform/core/Exceptions.h"
#include "src/integrations/ArmazenamentoXml.h"

#include <exception>

using namespace korva::integracoes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QByteArray bytes(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
    const std::unique_ptr<IXRD> cliente = GetIXRD(false, QStringLiteral("http://servico/soap/IXRD"));
    for (const long status : {200L, 500L}) {
        fuzz::DefineResposta(status, bytes);
        try {
            for (const NFeStruct& nota : cliente->ConsultaNotasDestinadas(
                     QStringLiteral("g"), QStringLiteral("99888777000166"), QStringLiteral("01/01/2026"),
                     QStringLiteral("31/01/2026"), 10, QString()))
                (void)nota.chave.size();
        } catch (const platform::Exception&) {
        } catch (const std::exception& e) {
            Achado("the notes query let an error other than its own out", QString::fromUtf8(e.what()));
        }
        try {
            (void)cliente->XmlArmazenado(QStringLiteral("g"), QStringLiteral("35240599888777000166550010000010021000010020"));
        } catch (const platform::Exception&) {
        } catch (const std::exception& e) {
            Achado("the stored-XML query let an error other than its own out", QString::fromUtf8(e.what()));
        }
    }
    return 0;
}
