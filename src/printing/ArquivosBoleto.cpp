#include "src/printing/ArquivosBoleto.h"

#include "platform/core/Exceptions.h"
#include "src/foundation/core/ArquivoTemporario.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <cstdio>

namespace korva::impressao {

QString CaminhoBoletoTemporario(const QString& nome)
{
    return QDir(korva::PastaTemporariaPrivada()).filePath(korva::NomeArquivoSemPasta(nome));
}

QString GravaBoletoTemporario(const QString& nome, const std::function<void(const QString&)>& escreve)
{
    const QString destino = CaminhoBoletoTemporario(nome);
    QString novo;
    {
        QTemporaryFile reserva(QDir(korva::PastaTemporariaPrivada()).filePath(QStringLiteral("novo-XXXXXX")));
        reserva.setAutoRemove(false);
        if (!reserva.open())
            throw platform::Exception(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(destino, reserva.errorString()));
        novo = reserva.fileName();
    }
    try {
        escreve(novo);
    } catch (...) {
        QFile::remove(novo);
        throw;
    }
    // rename(2) replaces whatever holds the name, a link included, without following it.
    if (std::rename(QFile::encodeName(novo).constData(), QFile::encodeName(destino).constData()) != 0) {
        QFile::remove(novo);
        throw platform::Exception(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(destino));
    }
    return destino;
}

QString GravaBoletoTemporario(const QString& nome, const QByteArray& conteudo)
{
    // Written through the reserved file itself: reopening it truncated would
    // have the file system flush it on close, a wait for every boleto.
    const QString destino = CaminhoBoletoTemporario(nome);
    QTemporaryFile novo(QDir(korva::PastaTemporariaPrivada()).filePath(QStringLiteral("novo-XXXXXX")));
    if (!novo.open())
        throw platform::Exception(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(destino, novo.errorString()));
    if (novo.write(conteudo) != conteudo.size() || !novo.flush())
        throw platform::Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(novo.fileName(), novo.errorString()));
    novo.close();
    // rename(2) replaces whatever holds the name, a link included, without following it.
    if (std::rename(QFile::encodeName(novo.fileName()).constData(), QFile::encodeName(destino).constData()) != 0)
        throw platform::Exception(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(destino));
    novo.setAutoRemove(false);
    return destino;
}

}  // namespace korva::impressao
