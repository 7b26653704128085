/*
 * Delivers a job through the POSIX file calls, with the whole job written once per copy on a
 * single descriptor. Any error becomes an exception that carries the path and the system's error
 * text, and the descriptor is closed on both ways out.
 */
#include "platform/dotmatrix/DeviceSink.h"

#include "platform/core/Exceptions.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform::dotmatrix {

DeviceSink::DeviceSink(QString path) : path_(std::move(path)) {}

void DeviceSink::Send(const PrintJob& job)
{
    const auto falha = [this](int erro) {
        return Exception(QStringLiteral("Não foi possível escrever em %1: %2")
                             .arg(path_, QString::fromLocal8Bit(std::strerror(erro))));
    };
    int flags = O_WRONLY | O_APPEND | O_CLOEXEC;
    // Only paths outside /dev/ may be created.
    if (!path_.startsWith(QLatin1String("/dev/")))
        flags |= O_CREAT;
    const int fd = ::open(QFile::encodeName(path_).constData(), flags, 0644);
    if (fd < 0)
        throw falha(errno);
    for (int copy = 0; copy < job.copies; ++copy) {
        qint64 escrito = 0;
        while (escrito < job.data.size()) {
            const ssize_t n = ::write(fd, job.data.constData() + escrito, size_t(job.data.size() - escrito));
            // A signal can interrupt the call before any byte is written; the same range is then
            // tried again.
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // errno is saved first because close may overwrite it.
                const int erro = errno;
                ::close(fd);
                throw falha(erro);
            }
            // write may accept fewer bytes than asked, so the next round continues from here.
            escrito += n;
        }
    }
    // A failure while closing is not the job's: the bytes were handed over.
    ::close(fd);
}

}  // namespace platform::dotmatrix
