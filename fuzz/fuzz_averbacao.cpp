// Replies of the cargo insurer: the SOAP envelope and the insurer's result
// text never break the readers on any bytes; a reading either raises or
// gives a result of one of the three reply kinds.
#include "fuzz/FuzzText.h"
#include "platform/net/SoapRpc.h"
#include "src/edocs/U_AverbacaoSeguroATM.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QByteArray bytes(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
    try {
        (void)platform::net::LeResultadoRpc(bytes, bytes.left(40));
    } catch (const std::exception&) {
    }
    const QString texto = TextoDosBytes(dados, tamanho);
    try {
        const korva::edoc::TXMLAverbacao r = korva::edoc::LerRetornoAverbacao(texto);
        if (r.tipoRetorno != korva::edoc::TTipoRetorno::trAverbado
            && r.tipoRetorno != korva::edoc::TTipoRetorno::trTeste
            && r.tipoRetorno != korva::edoc::TTipoRetorno::trErroAverbacao)
            Achado("a reading gave a kind no reply has", texto);
        if (r.XML != texto)
            Achado("the reply was not kept whole", texto);
    } catch (const std::exception&) {
    }
    return 0;
}
