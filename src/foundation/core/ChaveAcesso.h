#pragma once

#include <QDateTime>
#include <QString>

namespace korva {

// Checks an NF-e/CT-e access key against the invoice data typed by the user.
// Empty when they agree; otherwise the text to show, every line ending in a
// line break. A non-digit in a compared position raises EConvertError.
QString ValidaChaveAcesso(const QString& Chave, int UF, const QString& CNPJEmitente, const QDateTime& DataEmissao,
                          int Modelo, int Serie, int Numero, const QString& CNPJAlternativo);

}  // namespace korva
