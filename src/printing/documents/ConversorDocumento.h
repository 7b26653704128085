#pragma once

#include <QString>

// Turns a word-processor file into another format (PDF for printing, .docx
// for an old .doc model) with LibreOffice headless, run as a child process
// with a profile of its own and a time bound.
namespace korva::impressao {

class ConversorDocumento {
public:
    // programa: the converter's path (empty: none installed).
    explicit ConversorDocumento(QString programa, int limiteMs = 60000);

    // The program named by the setting "Documentos/ConversorPdf" of the
    // user's preferences, else soffice or libreoffice found on the PATH;
    // empty when there is none.
    static QString ProgramaConfigurado();

    bool Disponivel() const { return !Programa.isEmpty(); }

    // Converts arquivo into pastaSaida as formato ("pdf", "docx") and
    // returns the new file's path. Raises platform::Exception with the
    // reason when the program cannot start, fails, exceeds the bound or
    // writes no file.
    QString Converte(const QString& arquivo, const QString& formato, const QString& pastaSaida) const;

    QString Programa;
    int LimiteMs;
};

}  // namespace korva::impressao
