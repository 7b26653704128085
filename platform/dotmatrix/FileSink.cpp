/*
 * Writes all copies back to back into one freshly truncated file, and turns each failed step into
 * an exception.
 */
#include "platform/dotmatrix/FileSink.h"

#include "platform/core/Exceptions.h"

#include <QFile>

namespace platform::dotmatrix {

FileSink::FileSink(QString path) : path_(std::move(path)) {}

void FileSink::Send(const PrintJob& job)
{
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path_, file.errorString()));
    for (int copy = 0; copy < job.copies; ++copy) {
        if (file.write(job.data) != job.data.size())
            throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path_, file.errorString()));
    }
    // QFile buffers its writes, so a full disk may show up only here; the destructor would close
    // the file without reporting it.
    if (!file.flush())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path_, file.errorString()));
}

}  // namespace platform::dotmatrix
