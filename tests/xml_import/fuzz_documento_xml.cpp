// libFuzzer target: any bytes given to the import's reader end in a document or
// in a refusal, never in a crash or a read outside the input.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "platform/core/Exceptions.h"
#include "src/xml_import/DadosDocumento.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    const QByteArray bytes(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    for (const char* especie : {"NFE", "CTE"}) {
        try {
            const korva::xml::DocumentoVinculado vinculado = korva::xml::VinculaDocumento(bytes, QString::fromLatin1(especie));
            korva::xml::LeCabecalho(vinculado.documento);
            korva::xml::LeItensNFe(vinculado.documento);
            korva::xml::LeComponentesCTe(vinculado.documento);
        } catch (const platform::Exception&) {
            // A refusal or an amount that is not a number: both are answers.
        }
    }
    return 0;
}
