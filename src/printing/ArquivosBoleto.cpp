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
    return GravaBoletoTemporario(nome, [&](const QString& caminho) {
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(conteudo) != conteudo.size())
            throw platform::Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(caminho, arquivo.errorString()));
    });
}

}  // namespace korva::impressao
