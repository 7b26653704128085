#pragma once

#include <QStandardPaths>
#include <QString>
#include <QStringList>

// Files and the desktop: opening or printing a file with the program the
// desktop associates with it, the user's and the shared data folders,
// merging PDF files, file names made from free text and the library's own
// path.
namespace korva {

// How a file reaches the desktop. The desktop's opener and the print
// system by default; tests install a double that records what was asked.
class ShellArquivos {
public:
    virtual ~ShellArquivos() = default;
    // true when the desktop accepted to open the file.
    virtual bool Abre(const QString& caminho) = 0;
    // true when the print system accepted the file as a job.
    virtual bool Imprime(const QString& caminho) = 0;
};

// The one in use.
ShellArquivos& Shell();
// Installs a shell (nullptr: back to the desktop's) and returns the previous one.
ShellArquivos* InstalaShell(ShellArquivos* shell);

// Installs a shell for the lifetime of the scope.
class ShellScope {
public:
    explicit ShellScope(ShellArquivos& shell) : anterior_(InstalaShell(&shell)) {}
    ~ShellScope() { InstalaShell(anterior_); }
    ShellScope(const ShellScope&) = delete;
    ShellScope& operator=(const ShellScope&) = delete;

private:
    ShellArquivos* anterior_;
};

// When the file exists: hands it to the desktop's opener; false when it
// does not exist or the desktop refused it.
bool AbreArquivo(const QString& Arquivo);
// Shows the file to the user: through the desktop's program for it; a PDF
// the desktop has no program for in the library's own preview; anything
// else (or a PDF that cannot be read) with a message saying that no program
// opens it and where it was written. false when it was not shown.
bool MostraArquivo(const QString& Arquivo);
// When the file exists: sends it to the default printer through the print
// system; false when it does not exist or no job could be made.
bool ImprimeArquivo(const QString& Arquivo);

// A standard folder of the user; empty when the desktop has none.
QString RetornaPastaEspecial(QStandardPaths::StandardLocation Pasta);
// The folder of application data shared by every user of the machine.
QString RetornaPastaDadosComuns();

// Merges the PDF files, in list order, into NomeArquivo inside the user's
// temporary folder and returns its full path. An empty list merges nothing
// and still returns the path. NomeArquivo must be a plain file name; a read
// or write failure raises, leaving any earlier file of that name as it was.
QString MesclaPDFs(const QStringList& Arquivos, const QString& NomeArquivo);

// Texto with each character a file name may not hold on the systems the
// files travel to (" * / : < > ? \ | and NUL) replaced by "-".
QString AjustaNomeArquivo(const QString& Texto);

// Full path of the file that holds this code (the shared library when
// loaded by the host, the program otherwise).
QString RetornaNomeModulo();

}  // namespace korva
