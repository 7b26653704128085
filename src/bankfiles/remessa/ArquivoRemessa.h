#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class QFile;

namespace korva::remessa {

// The text as Windows-1252 bytes, exactly one byte per character so that a
// fixed-width record keeps its width; a character the code page lacks
// becomes "?".
QByteArray CodificaWindows1252(const QString& texto);

// The remittance file: records written as Windows-1252 text, each ended by
// CR LF, then read back line by line by the file check. I/O failures raise
// platform::Exception naming the file and the system's reason.
class TArquivoRemessa {
public:
    TArquivoRemessa();
    ~TArquivoRemessa();
    TArquivoRemessa(const TArquivoRemessa&) = delete;
    TArquivoRemessa& operator=(const TArquivoRemessa&) = delete;

    void Assign(const QString& caminho);
    const QString& Caminho() const { return caminho_; }

    // Whether Rewrite may empty a file that is already there.
    enum class Criacao { SomenteNovo, SubstituiExistente };
    // Creates the file empty. A link in its place is never followed, and an
    // existing file is replaced only when the caller says so.
    void Rewrite(Criacao criacao = Criacao::SomenteNovo);
    void WriteLn(const QString& registro);
    // Writes what is pending and closes; nothing happens when not open.
    void CloseFile();
    // Closes without reporting anything (after a failure that is already
    // being reported).
    void Abandona() noexcept;
    bool Aberto() const { return arquivo_ != nullptr; }

    // The lines of the file as written, without their line ends (CR LF, LF or
    // CR); a last line without a line end counts too.
    QList<QByteArray> LeLinhas() const;

private:
    void Descarrega();
    [[noreturn]] void FalhaES(const QString& acao, const QString& motivo) const;

    QString caminho_;
    std::unique_ptr<QFile> arquivo_;
    QByteArray pendente_;
};

}  // namespace korva::remessa
