#pragma once

#include <QByteArray>
#include <QString>

namespace korva {

// A folder of this process's own in the temporary folder: a name nobody can
// guess, readable by the user alone, removed when the library unloads.
QString PastaTemporariaPrivada();

// The last part of a file name stored by any machine ("/" and "\" both end a
// folder part); "", "." and ".." are refused, and so is a name holding a NUL.
QString NomeArquivoSemPasta(const QString& NomeArmazenado);

// Writes the bytes under the stored name's last part in the private folder and
// gives the file's path.
QString GravaArquivoTemporario(const QString& NomeArmazenado, const QByteArray& Conteudo);

}  // namespace korva
