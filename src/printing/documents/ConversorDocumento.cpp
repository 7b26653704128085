/*
 * Converts a document to another format by running LibreOffice, or a configured program that takes
 * the same arguments, as a separate process. ProgramaConfigurado finds the executable, the
 * constructor stores it with a time limit, and Converte runs it and returns the path of the new
 * file. Each conversion blocks the caller until the process ends or the limit passes, and problems
 * are raised as platform::Exception.
 */
#include "src/printing/documents/ConversorDocumento.h"

#include "platform/core/Exceptions.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace korva::impressao {

ConversorDocumento::ConversorDocumento(QString programa, int limiteMs)
    : Programa(std::move(programa)), LimiteMs(limiteMs)
{
}

QString ConversorDocumento::ProgramaConfigurado()
{
    const QString configurado =
        QSettings(QStringLiteral("Marvessa"), QStringLiteral("preferencias"))
            .value(QStringLiteral("Documentos/ConversorPdf"))
            .toString()
            .trimmed();
    // A configured path that cannot be executed gives an empty result instead of falling back to
    // the search below; Converte then refuses to run.
    if (!configurado.isEmpty())
        return QFileInfo(configurado).isExecutable() ? configurado : QString();
    for (const char* nome : {"soffice", "libreoffice"}) {
        const QString achado = QStandardPaths::findExecutable(QString::fromLatin1(nome));
        if (!achado.isEmpty())
            return achado;
    }
    return {};
}

// The folder pastaSaida must already exist, because the temporary profile is created inside it.
// The value of formato is both the converter's target and the extension of the expected file, so
// it has to be a bare extension such as "pdf".
QString ConversorDocumento::Converte(const QString& arquivo, const QString& formato,
                                     const QString& pastaSaida) const
{
    if (Programa.isEmpty())
        throw platform::Exception(QStringLiteral("Nenhum conversor de documentos instalado."));
    // A profile of its own: a running LibreOffice of the user is not
    // disturbed, and one left locked by a crash does not block the next run.
    QTemporaryDir perfil(QDir(pastaSaida).filePath(QStringLiteral("perfil-XXXXXX")));
    if (!perfil.isValid())
        throw platform::Exception(QStringLiteral("Não foi possível criar a pasta de trabalho do conversor."));
    const QStringList argumentos{
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(perfil.path()).toString(),
        QStringLiteral("--headless"),
        QStringLiteral("--norestore"),
        QStringLiteral("--nolockcheck"),
        QStringLiteral("--convert-to"),
        formato,
        QStringLiteral("--outdir"),
        pastaSaida,
        arquivo,
    };
    // Declared after perfil and therefore destroyed first, so the process is gone before its
    // profile folder is removed.
    QProcess processo;
    // Error output joins the normal output, so the failure message below can quote both.
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(Programa, argumentos);
    if (!processo.waitForStarted(LimiteMs))
        throw platform::Exception(QStringLiteral("Não foi possível iniciar o conversor de documentos (%1).").arg(Programa));
    // The limit applies to the start and to the run separately. After the kill, the short wait
    // lets the process end before the exception leaves.
    if (!processo.waitForFinished(LimiteMs)) {
        processo.kill();
        processo.waitForFinished(5000);
        throw platform::Exception(
            QStringLiteral("A conversão do documento excedeu o tempo limite de %1 segundos.").arg(LimiteMs / 1000));
    }
    if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0)
        throw platform::Exception(QStringLiteral("O conversor de documentos falhou: %1")
                                      .arg(QString::fromLocal8Bit(processo.readAll()).trimmed()));
    // completeBaseName drops only the last suffix, as the converter does: "contrato.v2.docx"
    // becomes "contrato.v2.pdf".
    const QString saida = QDir(pastaSaida).filePath(QFileInfo(arquivo).completeBaseName() + u'.' + formato);
    // An exit code of 0 does not prove that a document was written, so a missing or empty file is
    // refused too.
    if (!QFileInfo(saida).isFile() || QFileInfo(saida).size() == 0)
        throw platform::Exception(QStringLiteral("O conversor de documentos não gerou o arquivo %1.")
                                      .arg(QFileInfo(saida).fileName()));
    return saida;
}

}  // namespace korva::impressao
