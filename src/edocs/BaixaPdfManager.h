#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace korva::edoc {

// What came of fetching the address the manager answered for a document's PDF.
struct BaixaPdf {
    // The answer was a web address (http or https with a host): it was asked for.
    bool enderecoValido = false;
    // The file holds the whole reply.
    bool baixado = false;
    // Why not, when it was not downloaded.
    QString erro;
};

// A PDF of a document is small: a reply larger than this is no PDF.
constexpr qint64 kTamanhoMaximoPdfManager = 50LL * 1024 * 1024;

// Fetches the address the manager answered into Arquivo, replacing an older
// copy first (which must not stand in for a failed download). Only an http or
// https address with a host is fetched; the reply must be 200 and no larger than
// kTamanhoMaximoPdfManager, and the file is written whole or not at all.
// Throws nothing.
BaixaPdf BaixaPdfDoManager(const QString& Endereco, const QString& Arquivo,
                           const QList<QPair<QByteArray, QByteArray>>& Cabecalhos = {});

}  // namespace korva::edoc
