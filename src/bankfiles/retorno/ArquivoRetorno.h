#pragma once

#include "src/bankfiles/retorno/Registro.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <mutex>
#include <vector>

namespace korva::retorno {

// A bank return file as the bank sent it: Windows-1252 text, lines ended by
// CR LF (or LF, or CR), perhaps without a final line break, perhaps closed by
// the DOS end-of-file mark. Blank lines at the end are not records.
//
// The file keeps its bytes and cuts its lines in them; the text is decoded
// only when asked for (Registros, Texto), once, for every copy. A copy shares
// the bytes and the text, and keeps the views of both valid.
class ArquivoRetorno {
public:
    ArquivoRetorno();
    // Reads the file; a file that cannot be read, or holds more than
    // `tamanhoMaximo` bytes, raises naming the path.
    static ArquivoRetorno Le(const QString& caminho, qint64 tamanhoMaximo = kTamanhoMaximo);
    // Far above any bank's return (100,000 CNAB 240 lines are 24 MB).
    static constexpr qint64 kTamanhoMaximo = 64LL * 1024 * 1024;
    static ArquivoRetorno DeBytes(const QByteArray& conteudo);

    // The lines as decoded text (decoded on the first call).
    const std::vector<Registro>& Registros() const { return Decodificado().registros; }
    // The same lines as the file's bytes: the same numbers and lengths.
    const std::vector<RegistroDeBytes>& RegistrosDeBytes() const { return conteudo_->linhas; }
    // Registros() or RegistrosDeBytes(), for code written over either.
    template <class R>
    const std::vector<R>& Linhas() const;
    // The whole decoded text, which the lines are views of.
    const QString& Texto() const { return Decodificado().texto; }
    bool Vazio() const { return conteudo_->linhas.empty(); }
    // Whether some line holds a control character (see
    // RecusaCaracteresDeControle); told from the bytes as they are read.
    bool TemCaractereDeControle() const { return conteudo_->controles; }
    // A share of the file's bytes and (once decoded) its text: views of
    // either stay valid while it is kept.
    std::shared_ptr<const void> Partilha() const { return conteudo_; }

private:
    struct Decodificacao {
        QString texto;
        std::vector<Registro> registros;
    };
    struct Conteudo {
        QByteArray bytes;  // the file as read
        qsizetype tamanho = 0;  // its bytes before the DOS end-of-file mark
        bool controles = false;
        bool faixa80 = false;  // a byte of 0x80 to 0x9F occurs
        std::vector<RegistroDeBytes> linhas;
        std::once_flag decodificado;
        Decodificacao texto;
    };

    static ArquivoRetorno DosBytes(QByteArray bytes, qsizetype tamanho);
    const Decodificacao& Decodificado() const;

    std::shared_ptr<Conteudo> conteudo_;
};

template <>
inline const std::vector<Registro>& ArquivoRetorno::Linhas<Registro>() const
{
    return Registros();
}
template <>
inline const std::vector<RegistroDeBytes>& ArquivoRetorno::Linhas<RegistroDeBytes>() const
{
    return RegistrosDeBytes();
}

// The character a Windows-1252 byte stands for; the five bytes the code page
// leaves undefined keep their own code point, as Windows does.
QChar CaractereWindows1252(unsigned char byte);

// Windows-1252 bytes as text; the five bytes the code page leaves undefined
// keep their own code point, as Windows does.
QString DecodificaWindows1252(QByteArrayView bytes);

}  // namespace korva::retorno
