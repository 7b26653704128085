/*
 * Builds the folder and file name for an exported XML from digits of the stored values, then
 * writes the file once; the path functions do no disk access, so the folders are created at write
 * time.
 */
#include "src/invoice_entry/ExportacaoXmlNotas.h"

#include "platform/core/Exceptions.h"
#include "src/foundation/core/Texto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace korva::nota_entrada {

QString PastaExportacaoXml(const QString& CaminhoBase, const QString& Cgc, const QDate& DataEntrada)
{
    // Joined as text: an empty tax number must not turn the rest into an absolute path.
    QString base = CaminhoBase;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    // For example, "/xml", "12.345/01" and 5 March 2024 give "/xml/1234501/2024-03".
    return base + SomenteNumeros(Cgc) + QLatin1Char('/') + DataEntrada.toString(QStringLiteral("yyyy-MM"));
}

QString ArquivoExportacaoXml(const QString& Pasta, const QString& Chave)
{
    QString pasta = Pasta;
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    return pasta + QStringLiteral("NF") + SomenteNumeros(Chave) + QStringLiteral(".xml");
}

bool GravaXmlExportado(const QString& Arquivo, const QByteArray& Conteudo)
{
    const QString pasta = QFileInfo(Arquivo).path();
    // mkpath also succeeds when the folder already exists, so repeated exports to one month pass
    // here.
    if (!QDir().mkpath(pasta))
        throw platform::Exception(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(pasta));
    QFile arquivo(Arquivo);
    if (arquivo.exists())
        return false;
    // NewOnly: a file that appears meanwhile is left as it is.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (arquivo.exists())
            return false;
        throw platform::Exception(
            QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(Arquivo, arquivo.errorString()));
    }
    // Written bytes may still sit in QFile's buffer; flushing here makes a full disk raise an
    // error instead of passing unnoticed when the destructor closes the file.
    if (arquivo.write(Conteudo) != Conteudo.size() || !arquivo.flush())
        throw platform::Exception(
            QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(Arquivo, arquivo.errorString()));
    return true;
}

}  // namespace korva::nota_entrada
