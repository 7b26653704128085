// Word-processor models as any bytes: filled as a .docx and as an .odt, a
// package either gives a filled package or raises the system's error, and
// never takes more memory than its caps allow (no std::bad_alloc).
#include "fuzz/FuzzText.h"
#include "platform/core/Exceptions.h"
#include "src/printing/documents/PreenchimentoDocumento.h"

#include <exception>

using namespace korva::impressao;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QByteArray pacote(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
    const Substituicoes valores = {{QStringLiteral("NOME"), QStringLiteral("A & <B>")},
                                   {QStringLiteral("DATA"), QStringLiteral("19/12/2026")}};
    for (const FormatoDocumento formato : {FormatoDocumento::Docx, FormatoDocumento::Odt}) {
        try {
            if (PreenchePacote(pacote, formato, valores).isEmpty())
                Achado("a filled package came back empty", QString::number(tamanho));
        } catch (const platform::Exception&) {
        } catch (const std::exception& e) {
            Achado("filling a model let an error other than the system's out", QString::fromUtf8(e.what()));
        }
    }
    return 0;
}
