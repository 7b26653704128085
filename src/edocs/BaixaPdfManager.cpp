/*
 * Downloads a document's PDF to a local file and reports the outcome in a BaixaPdf instead of
 * raising. The old copy goes first, then the address is checked, fetched and written, and each
 * failure returns with its reason in erro.
 */
#include "src/edocs/BaixaPdfManager.h"

#include "platform/net/HttpCliente.h"
#include "src/edocs/ClienteManager.h"

#include <QFile>
#include <QSaveFile>
#include <QUrl>

namespace korva::edoc {

BaixaPdf BaixaPdfDoManager(const QString& Endereco, const QString& Arquivo,
                           const QList<QPair<QByteArray, QByteArray>>& Cabecalhos)
{
    BaixaPdf resultado;
    // Removed before the address is checked, so that a refused address leaves no older PDF behind
    // either.
    QFile::remove(Arquivo);
    // Strict mode rejects a malformed address instead of repairing it as Qt's tolerant mode would.
    const QUrl url(Endereco.trimmed(), QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (esquema != u"http" && esquema != u"https")) {
        resultado.erro = QStringLiteral("Endereço do PDF inválido: ") + Endereco.left(200);
        return resultado;
    }
    resultado.enderecoValido = true;
    try {
        platform::net::PedidoHttp pedido;
        pedido.url = url.toString();
        pedido.tempoLimiteMs = ClienteManager::kTempoLimiteMs;
        pedido.tamanhoMaximoResposta = kTamanhoMaximoPdfManager;
        pedido.cabecalhos = Cabecalhos;
        const auto resposta = platform::net::Get(pedido);
        if (resposta.status != 200) {
            resultado.erro = QStringLiteral("HTTP/1.1 %1").arg(resposta.status);
            return resultado;
        }
        // QSaveFile writes to a temporary file and puts it in place on commit. A short write stops
        // the chain before commit, and the destructor then discards what was written.
        QSaveFile saida(Arquivo);
        resultado.baixado = saida.open(QIODevice::WriteOnly) && saida.write(resposta.corpo) == resposta.corpo.size()
                            && saida.commit();
        if (!resultado.baixado)
            resultado.erro = QStringLiteral("Não foi possível gravar o arquivo ") + Arquivo;
    } catch (const std::exception& erro) {
        resultado.erro = QString::fromStdString(erro.what());
    }
    return resultado;
}

}  // namespace korva::edoc
