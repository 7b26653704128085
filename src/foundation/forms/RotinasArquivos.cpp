/*
 * Opens, prints, merges and names files for the rest of the program. Opening and printing go
 * through the object returned by Shell, which is the desktop's own unless InstalaShell has put
 * another in its place. MostraArquivo builds on AbreArquivo and falls back to the built-in preview
 * for PDF files, then to a message.
 */
#include "src/foundation/forms/RotinasArquivos.h"

#include "platform/core/Exceptions.h"
#include "platform/pdf/PdfMerge.h"
#include "platform/report/PdfDocument.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/forms/U_Preview.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <cups/cups.h>
#include <dlfcn.h>

namespace korva {

namespace {

// The desktop's opener (xdg-open and friends) and the CUPS print system; no
// shell is involved, so a file name is never read as a command.
class ShellDesktop : public ShellArquivos {
public:
    bool Abre(const QString& caminho) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(caminho)); }

    bool Imprime(const QString& caminho) override
    {
        // Null when no default printer is set, in which case no job is tried.
        const char* impressora = cupsGetDefault2(CUPS_HTTP_DEFAULT);
        if (!impressora)
            return false;
        // The path goes in the file system's encoding and the job title in UTF-8. Both arrays are
        // named so that their bytes outlive the call that reads them.
        const QByteArray arquivo = QFile::encodeName(caminho);
        const QByteArray titulo = QFileInfo(caminho).fileName().toUtf8();
        // CUPS returns the job number, or 0 when the job could not be made.
        return cupsPrintFile2(CUPS_HTTP_DEFAULT, impressora, arquivo.constData(), titulo.constData(), 0, nullptr) > 0;
    }
};

ShellDesktop& Desktop()
{
    static ShellDesktop desktop;
    return desktop;
}

// Not owned: whoever installs a shell must keep it alive until another takes its place.
ShellArquivos* shellAtual = nullptr;

}  // namespace

ShellArquivos& Shell() { return shellAtual ? *shellAtual : Desktop(); }

ShellArquivos* InstalaShell(ShellArquivos* shell)
{
    // Handing back the previous shell lets nested scopes restore in reverse order.
    ShellArquivos* anterior = shellAtual;
    shellAtual = shell;
    return anterior;
}

// isFile is false for a folder as well as for a missing path, and the shell is then not called.
bool AbreArquivo(const QString& Arquivo) { return QFileInfo(Arquivo).isFile() && Shell().Abre(Arquivo); }

bool MostraArquivo(const QString& Arquivo)
{
    if (AbreArquivo(Arquivo))
        return true;
    // AbreArquivo fails both for a missing file and for a refused one. Only the refused one goes
    // on to the preview or the message.
    const QFileInfo arquivo(Arquivo);
    if (!arquivo.isFile())
        return false;
    const QString tipo = arquivo.suffix().toUpper();
    if (tipo == QLatin1String("PDF")) {
        // A PDF that cannot be loaded falls through to the message below.
        if (const auto documento = platform::report::PdfDocument::Load(Arquivo)) {
            std::unique_ptr<TF_Preview> previa(platform::ui::CreateForm<TF_Preview>(nullptr));
            previa->setWindowTitle(arquivo.fileName());
            previa->Execute(*documento);
            return true;
        }
    }
    platform::ui::MessageDlg(QStringLiteral("Não há programa para abrir arquivos %1 nesta máquina. O arquivo foi gravado em %2.")
                                 .arg(tipo.isEmpty() ? QStringLiteral("deste tipo") : tipo,
                                      QDir::toNativeSeparators(arquivo.absoluteFilePath())),
                             platform::ui::mtInformation, platform::ui::mbOK);
    return false;
}

bool ImprimeArquivo(const QString& Arquivo) { return QFileInfo(Arquivo).isFile() && Shell().Imprime(Arquivo); }

QString RetornaPastaEspecial(QStandardPaths::StandardLocation Pasta) { return QStandardPaths::writableLocation(Pasta); }

QString RetornaPastaDadosComuns()
{
    // The last of the data folders is the machine-wide one (/usr/share or the
    // last entry of XDG_DATA_DIRS); the first is the user's own.
    const QStringList pastas = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    return pastas.isEmpty() ? QString() : pastas.last();
}

QString MesclaPDFs(const QStringList& Arquivos, const QString& NomeArquivo)
{
    // The name is joined to the temporary folder: it must not climb out of it.
    const QString nome = NomeArquivo.trimmed();
    // The trimmed name serves this test alone, so " .. " is refused too; the path below uses
    // NomeArquivo as given.
    if (nome.isEmpty() || nome.contains(u'/') || nome == QLatin1String(".") || nome == QLatin1String(".."))
        throw platform::Exception(QStringLiteral("Nome de arquivo inválido para a mesclagem de PDF: \"%1\"").arg(NomeArquivo));
    const QString destino = QDir(QDir::tempPath()).filePath(NomeArquivo);
    if (!Arquivos.isEmpty())
        platform::pdf::MergePdfs(Arquivos, destino);
    return destino;
}

QString AjustaNomeArquivo(const QString& Texto)
{
    // The replacement is one for one, so the length stays the same: "Nota 1/2: A?" becomes "Nota
    // 1-2- A-".
    static const QString proibidos = QStringLiteral("\"*/:<>?\\|");
    QString resultado = Texto;
    // A NUL would end the name where the system reads it.
    for (QChar& caractere : resultado)
        if (proibidos.contains(caractere) || caractere.isNull())
            caractere = u'-';
    return resultado;
}

QString RetornaNomeModulo()
{
    Dl_info info{};
    // The address of this very function leads dladdr to the binary that contains it. It returns 0
    // when no loaded object matches.
    if (dladdr(reinterpret_cast<const void*>(&RetornaNomeModulo), &info) == 0 || !info.dli_fname)
        return {};
    // A relative name is resolved against the current folder.
    return QFileInfo(QFile::decodeName(info.dli_fname)).absoluteFilePath();
}

}  // namespace korva
