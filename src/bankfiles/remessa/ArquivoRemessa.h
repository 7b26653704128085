#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace korva::remessa {

// The text as Windows-1252 bytes, exactly one byte per character so that a
// fixed-width record keeps its width; a character the code page lacks
// becomes "?".
QByteArray CodificaWindows1252(const QString& texto);

// The system's reason for an I/O failure (errno), in Portuguese.
QString MotivoES(int erro);

// The remittance file: records written as Windows-1252 text, each ended by
// CR LF, then read back line by line by the file check. I/O failures raise
// platform::Exception naming the file and the system's reason in Portuguese.
//
// A run writes under a temporary name in the destination's folder
// (RewriteTemporario) and gives the file its name only once the payment is
// marked sent (Publica); Descarta removes what was written, so the folder
// never holds a truncated or unsent file under a remittance name.
class TArquivoRemessa {
public:
    TArquivoRemessa();
    ~TArquivoRemessa();
    TArquivoRemessa(const TArquivoRemessa&) = delete;
    TArquivoRemessa& operator=(const TArquivoRemessa&) = delete;

    void Assign(const QString& caminho);
    // The file being written or read: the temporary one during a run.
    const QString& Caminho() const { return caminho_; }
    // The name the file gets when published (the assigned path).
    const QString& Destino() const { return destino_; }
    bool Temporario() const { return caminho_ != destino_; }

    // Whether Rewrite may empty a file that is already there.
    enum class Criacao { SomenteNovo, SubstituiExistente };
    // Creates the file empty. A link in its place is never followed, and an
    // existing file is replaced only when the caller says so.
    void Rewrite(Criacao criacao = Criacao::SomenteNovo);
    // Creates an empty file of a new name beside the destination, after
    // checking that the destination may take the file: free, or (when the
    // caller says so) a plain file to replace; never a link.
    void RewriteTemporario(Criacao criacao);
    // The same check of the destination alone (raises as Rewrite would).
    void ConfereDestino(Criacao criacao) const;
    // Gives the closed temporary file its destination's name: an existing
    // file there is replaced only when the caller says so.
    void Publica(Criacao criacao);
    // Closes and removes the temporary file, if any.
    void Descarta() noexcept;
    void WriteLn(const QString& registro);
    // Writes what is pending, flushes it to the disk and closes; nothing
    // happens when not open.
    void CloseFile();
    // Closes without reporting anything (after a failure that is already
    // being reported).
    void Abandona() noexcept;
    bool Aberto() const { return fd_ >= 0; }

    // Tests: called with the new file's descriptor right after it is
    // created, to make the device underneath fail (e.g. /dev/full).
    static std::function<void(int)>& AoCriarParaTeste();

    // The lines of the file as written, without their line ends (CR LF, LF or
    // CR); a last line without a line end counts too.
    QList<QByteArray> LeLinhas() const;

private:
    void Cria(int modo);
    void Adota(int fd);
    void Descarrega();
    [[noreturn]] void FalhaES(const QString& acao, const QString& motivo) const;

    QString caminho_;
    QString destino_;
    int fd_ = -1;
    QByteArray pendente_;
};

}  // namespace korva::remessa
