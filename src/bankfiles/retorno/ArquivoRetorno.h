#pragma once

#include "src/bankfiles/retorno/Registro.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

namespace korva::retorno {

// A bank return file as the bank sent it: Windows-1252 text, lines ended by
// CR LF (or LF, or CR), perhaps without a final line break, perhaps closed by
// the DOS end-of-file mark. Blank lines at the end are not records.
class ArquivoRetorno {
public:
    // Reads the file; a file that cannot be read, or holds more than
    // `tamanhoMaximo` bytes, raises naming the path.
    static ArquivoRetorno Le(const QString& caminho, qint64 tamanhoMaximo = kTamanhoMaximo);
    // Far above any bank's return (100,000 CNAB 240 lines are 24 MB).
    static constexpr qint64 kTamanhoMaximo = 64LL * 1024 * 1024;
    static ArquivoRetorno DeBytes(const QByteArray& conteudo);

    const std::vector<Registro>& Registros() const { return registros_; }
    // The whole decoded text, which the lines are views of: a copy shares it
    // and keeps those views valid.
    const QString& Texto() const { return texto_; }
    bool Vazio() const { return registros_.empty(); }
    // Whether some line holds a control character (see
    // RecusaCaracteresDeControle); told from the bytes as they are read.
    bool TemCaractereDeControle() const { return controles_; }

private:
    // The file whose `tamanho` bytes lie from byte `inicio` of `texto`'s own
    // buffer, widened there; `inicio` is at least `tamanho`, so each byte lies
    // past the character it becomes.
    static ArquivoRetorno DeBytesNoTexto(QString texto, qsizetype inicio, qsizetype tamanho);
    // The lines of `bytes`, as views of the text at the same offsets.
    void CortaLinhas(QByteArrayView bytes);
    void TiraBrancosDoFim();

    QString texto_;  // the whole file, decoded once; the records are views of it
    bool controles_ = false;
    std::vector<Registro> registros_;
};

// Windows-1252 bytes as text; the five bytes the code page leaves undefined
// keep their own code point, as Windows does.
QString DecodificaWindows1252(QByteArrayView bytes);

}  // namespace korva::retorno
