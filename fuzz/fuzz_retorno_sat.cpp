// The CF-e SAT manager's return strings: every reader takes any text and
// either gives its fields or raises the system's error.
#include "fuzz/FuzzText.h"
#include "platform/core/Exceptions.h"
#include "src/edocs/sat/RetornoSAT.h"

#include <exception>

using namespace korva::edoc::sat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QString texto = TextoDosBytes(dados, tamanho);
    // The delimiter is the company's setting: one of the input's own characters as well.
    for (const QString& delimitador : {QStringLiteral("|"), texto.left(1)}) {
        try {
            for (int n = 0; n <= 12; ++n)
                (void)Campo(texto, delimitador, n);
            ExigeDelimitador(texto, delimitador);
            const RetornoEnvio envio = LeRetornoEnvio(texto, delimitador);
            if (!envio.descricao.isEmpty() && !delimitador.isEmpty() && !envio.descricao.startsWith(delimitador))
                Achado("the send's description does not start at its delimiter", texto);
            (void)LeRetornoCancelamento(texto, delimitador);
            (void)LeRetornoConsulta(texto, delimitador);
            VerificaExcecao(texto, delimitador);
        } catch (const platform::Exception&) {
        } catch (const std::exception& e) {
            Achado("a reader let an error other than the system's out", QString::fromUtf8(e.what()));
        }
    }
    (void)RegistroNaoEncontrado(texto);
    (void)DigitosChave(texto);
    return 0;
}
