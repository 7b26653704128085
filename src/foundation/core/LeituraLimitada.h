#pragma once

#include <QByteArray>
#include <QString>

// Files chosen by the user (return files, attachments) are read whole into
// memory: each reader names a cap, and a file above it is refused before it
// is read, or as soon as it passes the cap when its size is not known
// beforehand (a device, a pipe).
namespace korva {

// The bytes of `caminho`, at most `tamanhoMaximo`. Raises platform::Exception
// naming `oQue` ("o arquivo de retorno") when it cannot be opened or read, or
// when it holds more than the cap.
QByteArray LeArquivoLimitado(const QString& caminho, qint64 tamanhoMaximo, const QString& oQue);

// An attachment of a title or an incoming invoice (stored in the database).
inline constexpr qint64 kTamanhoMaximoAnexo = 50LL * 1024 * 1024;

// "64 MB", "512 KB", "100 bytes".
QString TamanhoLegivel(qint64 bytes);

}  // namespace korva
