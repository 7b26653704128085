/*
 * Encodes text and collects it in memory or writes it to an open file, with CR LF as the line end
 * in both cases. For the file, Rewrite must come before any write, and Close reports what is still
 * unwritten.
 */
#include "platform/dotmatrix/RawTextWriter.h"

#include "platform/core/Exceptions.h"

#include <QFile>

namespace platform::dotmatrix {

namespace {
const QByteArray kLineEnd("\r\n");
}

RawTextWriter::RawTextWriter(TextEncoder encoder) : encoder_(encoder) {}

void RawTextWriter::Write(const QString& text) { data_.append(encoder_.Encode(text)); }

void RawTextWriter::WriteLine(const QString& text)
{
    Write(text);
    data_.append(kLineEnd);
}

RawTextFile::RawTextFile(TextEncoder encoder) : encoder_(encoder) {}

// Defined here because the header only declares QFile, and unique_ptr needs the full type to
// delete it.
RawTextFile::~RawTextFile() = default;

void RawTextFile::Rewrite(const QString& path)
{
    file_ = std::make_unique<QFile>(path);
    path_ = path;
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const QString why = file_->errorString();
        // After a failed open no file is held, so a later write throws instead of using it.
        file_.reset();
        throw Exception(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(path, why));
    }
}

void RawTextFile::Write(const QString& text) { Put(encoder_.Encode(text)); }

void RawTextFile::WriteLine(const QString& text) { Put(encoder_.Encode(text) + kLineEnd); }

void RawTextFile::Close()
{
    if (!file_)
        return;
    const bool flushed = file_->flush();
    // The message is copied before the file object goes. The file is released even when flushing
    // failed, so a second Close does nothing.
    const QString why = file_->errorString();
    file_.reset();
    if (!flushed)
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path_, why));
}

void RawTextFile::Put(const QByteArray& bytes)
{
    if (!file_)
        throw Exception(QStringLiteral("O arquivo de impressão não está aberto."));
    if (file_->write(bytes) != bytes.size())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path_, file_->errorString()));
}

}  // namespace platform::dotmatrix
