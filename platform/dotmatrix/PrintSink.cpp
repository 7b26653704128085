/*
 * Reads a whole file into memory and hands it to a sink as one job titled with the bare file name.
 */
#include "platform/dotmatrix/PrintSink.h"

#include "platform/core/Exceptions.h"

#include <QFile>
#include <QFileInfo>

namespace platform::dotmatrix {

void SendFile(const QString& path, PrintSink& sink, int copies)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(path, file.errorString()));
    PrintJob job{QFileInfo(path).fileName(), file.readAll(), copies};
    // readAll has no error result of its own, so this check keeps a partly read file from being
    // sent.
    if (file.error() != QFileDevice::NoError)
        throw Exception(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(path, file.errorString()));
    sink.Send(job);
}

}  // namespace platform::dotmatrix
