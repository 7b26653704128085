#include "src/foundation/core/LeituraLimitada.h"

#include "platform/core/Exceptions.h"

#include <QFile>

#include <algorithm>

namespace korva {

QString TamanhoLegivel(qint64 bytes)
{
    constexpr qint64 kKb = 1024;
    constexpr qint64 kMb = 1024 * kKb;
    if (bytes >= kMb && bytes % kMb == 0)
        return QStringLiteral("%1 MB").arg(bytes / kMb);
    if (bytes >= kKb && bytes % kKb == 0)
        return QStringLiteral("%1 KB").arg(bytes / kKb);
    return QStringLiteral("%1 bytes").arg(bytes);
}

QByteArray LeArquivoLimitado(const QString& caminho, qint64 tamanhoMaximo, const QString& oQue)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw platform::Exception(
            QStringLiteral("Não foi possível abrir %1 \"%2\": %3").arg(oQue, caminho, arquivo.errorString()));
    const auto grandeDemais = [&] {
        return platform::Exception(QStringLiteral("%1 \"%2\" passa de %3, o maior tamanho aceito, e não foi lido.")
                                       .arg(oQue.left(1).toUpper() + oQue.mid(1), caminho, TamanhoLegivel(tamanhoMaximo)));
    };
    // A regular file says its size; a device or pipe is read up to one byte past the cap.
    if (!arquivo.isSequential() && arquivo.size() > tamanhoMaximo)
        throw grandeDemais();
    const auto confereLeitura = [&] {
        if (arquivo.error() != QFileDevice::NoError)
            throw platform::Exception(
                QStringLiteral("Não foi possível ler %1 \"%2\": %3").arg(oQue, caminho, arquivo.errorString()));
    };
    // A regular file is read at the size it says, plus one byte to see it
    // grew meanwhile: a buffer of the cap would be a fresh mapping of it,
    // faulted in page by page on every reading.
    const qint64 primeiraLeitura =
        arquivo.isSequential() ? tamanhoMaximo + 1 : std::min(arquivo.size(), tamanhoMaximo) + 1;
    QByteArray conteudo = arquivo.read(primeiraLeitura);
    confereLeitura();
    if (conteudo.size() == primeiraLeitura && primeiraLeitura <= tamanhoMaximo) {
        conteudo += arquivo.read(tamanhoMaximo + 1 - primeiraLeitura);
        confereLeitura();
    }
    if (conteudo.size() > tamanhoMaximo)
        throw grandeDemais();
    return conteudo;
}

}  // namespace korva
