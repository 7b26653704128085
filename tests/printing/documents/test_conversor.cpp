/*
 * Tests the document converter by letting it start a substitute shell script, so the command line,
 * the result path and the error messages can be checked without LibreOffice. The script's mode
 * selects success or one of three failures. Each scenario works in its own temporary folder, which
 * holds the script, the input and the output and vanishes with it. Only the last test needs the
 * real program, and it skips itself where none is configured.
 */
#include "src/printing/documents/ConversorDocumento.h"

#include "platform/core/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using korva::impressao::ConversorDocumento;

namespace {

// A stand-in for LibreOffice: records its arguments, then behaves as told
// by its mode (writes the converted file, fails, or hangs).
QString ConversorSubstituto(const QTemporaryDir& pasta, const char* modo)
{
    // The script writes its arguments one per line to argumentos.txt, then picks the format and
    // folder out of them. For "termo 1.docx" it strips the extension and creates "termo 1.pdf". A
    // mode it does not list, such as "ok", falls through to that success path.
    const QString caminho = pasta.filePath(QStringLiteral("soffice-substituto"));
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray(R"(#!/bin/sh
printf '%s\n' "$@" > ")") + QFile::encodeName(pasta.filePath("argumentos.txt")) + R"("
MODO=)" + modo + R"(
fmt=""; out=""; prev=""
for a in "$@"; do
  case "$prev" in --convert-to) fmt="$a";; --outdir) out="$a";; esac
  prev="$a"; last="$a"
done
case "$MODO" in
  falha) echo "Error: source file could not be loaded" ; exit 1 ;;
  trava) sleep 30 ;;
  vazio) exit 0 ;;
esac
base=$(basename "$last"); base="${base%.*}"
printf '%%PDF-1.4\n%%%%EOF\n' > "$out/$base.$fmt"
)");
    // Closing writes out buffered text, so the script is complete before it is run.
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return caminho;
}

// Two bytes are enough, since the script uses only the file's name. The space in that name is what
// the argument test relies on.
QString Entrada(const QTemporaryDir& pasta)
{
    const QString caminho = pasta.filePath(QStringLiteral("termo 1.docx"));
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write("PK");
    return caminho;
}

TEST(ConversorDocumento, RunsTheProgramWithAPrivateProfileAndReturnsThePdf)
{
    QTemporaryDir pasta;
    const ConversorDocumento conversor(ConversorSubstituto(pasta, "ok"));
    const QString pdf = conversor.Converte(Entrada(pasta), QStringLiteral("pdf"), pasta.path());
    EXPECT_EQ(pdf, pasta.filePath(QStringLiteral("termo 1.pdf")));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
    QFile a(pasta.filePath(QStringLiteral("argumentos.txt")));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    const QStringList args = QString::fromUtf8(a.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // One profile setting, seven fixed arguments and the input file make nine.
    ASSERT_EQ(args.size(), 9);
    EXPECT_TRUE(args[0].startsWith(QStringLiteral("-env:UserInstallation=file://") + pasta.path() + "/perfil-"))
        << args[0].toStdString();
    EXPECT_EQ(args.mid(1, 7), (QStringList{"--headless", "--norestore", "--nolockcheck", "--convert-to", "pdf",
                                           "--outdir", pasta.path()}));
    // The file name with its space arrives as one argument, no shell between.
    EXPECT_EQ(args[8], pasta.filePath(QStringLiteral("termo 1.docx")));
    // The profile lives only during the conversion.
    EXPECT_TRUE(QDir(pasta.path()).entryList({"perfil-*"}, QDir::Dirs).isEmpty());
}

TEST(ConversorDocumento, FailuresAreReportedWithTheirReason)
{
    struct Caso {
        const char* modo;
        const char* trecho;
    };
    // The first case expects the text the script echoes. The second exits with 0 but writes
    // nothing, so the exit code alone must not count as success. The third sleeps 30 seconds and
    // has to be cut short by the limit of 700 given below.
    const Caso casos[] = {
        {"falha", "O conversor de documentos falhou: Error: source file could not be loaded"},
        {"vazio", "não gerou o arquivo termo 1.pdf"},
        {"trava", "excedeu o tempo limite"},
    };
    for (const Caso& c : casos) {
        QTemporaryDir pasta;
        const ConversorDocumento conversor(ConversorSubstituto(pasta, c.modo), 700);
        try {
            conversor.Converte(Entrada(pasta), QStringLiteral("pdf"), pasta.path());
            // Reached only when Converte returns normally; an exception of another type would
            // leave the loop and fail the test.
            ADD_FAILURE() << c.modo << ": no error";
        } catch (const platform::Exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.trecho))) << c.modo << ": " << e.what();
        }
    }
}

TEST(ConversorDocumento, MissingProgramIsReported)
{
    QTemporaryDir pasta;
    // An empty path makes the converter unavailable, and Converte must throw for it just as for a
    // path where no program exists.
    EXPECT_FALSE(ConversorDocumento(QString()).Disponivel());
    EXPECT_THROW(ConversorDocumento(QString()).Converte(Entrada(pasta), "pdf", pasta.path()), platform::Exception);
    EXPECT_THROW(ConversorDocumento(pasta.filePath("nao-existe")).Converte(Entrada(pasta), "pdf", pasta.path()),
                 platform::Exception);
}

// Only where LibreOffice is installed: a real .odt written by the converter
// from a text file, then turned into a PDF.
TEST(ConversorDocumento, RealConverterWhenInstalled)
{
    const QString programa = ConversorDocumento::ProgramaConfigurado();
    if (programa.isEmpty())
        GTEST_SKIP() << "LibreOffice não instalado";
    QTemporaryDir pasta;
    const QString txt = pasta.filePath("nota.txt");
    QFile f(txt);
    f.open(QIODevice::WriteOnly);
    f.write("Documento de teste\n");
    // The text must be on disk before another process reads it.
    f.close();
    const ConversorDocumento conversor(programa);
    const QString odt = conversor.Converte(txt, "odt", pasta.path());
    const QString pdf = conversor.Converte(odt, "pdf", pasta.path());
    // The script's imitation PDF has 15 bytes, so a size above 100 asks for more than a bare
    // header and trailer.
    EXPECT_GT(QFileInfo(pdf).size(), 100);
}

}  // namespace
