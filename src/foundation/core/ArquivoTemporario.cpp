/*
 * Writes bytes to a file in a temporary folder private to the process, after cutting the stored
 * name to its last path part so that the file lands directly in that folder.
 */
#include "src/foundation/core/ArquivoTemporario.h"

#include "platform/core/Exceptions.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>

namespace korva {

QString PastaTemporariaPrivada()
{
    // The static makes the folder on the first call and gives the same one afterwards.
    static QTemporaryDir pasta(QDir(QDir::tempPath()).filePath(QStringLiteral("tarquel-XXXXXX")));
    if (!pasta.isValid())
        throw platform::Exception(QStringLiteral("Não foi possível criar a pasta temporária: %1").arg(pasta.errorString()));
    return pasta.path();
}

QString NomeArquivoSemPasta(const QString& NomeArmazenado)
{
    QString nome = NomeArmazenado;
    nome.replace(u'\\', u'/');
    // "C:\docs\a.pdf" becomes "a.pdf"; "docs/" leaves an empty part, which is refused below.
    nome = nome.section(u'/', -1).trimmed();
    // The system's calls end a name at a NUL: "a.pdf\0.sh" would write one
    // file and hand back the name of another.
    if (nome.isEmpty() || nome == QStringLiteral(".") || nome == QStringLiteral("..") || nome.contains(QChar(0)))
        throw platform::Exception(QStringLiteral("Nome de arquivo inválido: \"%1\"").arg(NomeArmazenado));
    return nome;
}

QString GravaArquivoTemporario(const QString& NomeArmazenado, const QByteArray& Conteudo)
{
    const QString caminho = QDir(PastaTemporariaPrivada()).filePath(NomeArquivoSemPasta(NomeArmazenado));
    QSaveFile arquivo(caminho);
    // QSaveFile puts the file in place only at commit, so a failed write leaves an earlier file of
    // that name untouched.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(Conteudo) != Conteudo.size() || !arquivo.commit())
        throw platform::Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(caminho, arquivo.errorString()));
    return caminho;
}

}  // namespace korva
