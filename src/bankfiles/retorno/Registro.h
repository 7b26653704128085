#pragma once

#include <QChar>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <optional>

namespace korva::retorno {

// One line of a return file and its number in the file (1 = first line): a
// view of the file's text, valid while the file is. Positions are 1-based. A
// line shorter than its layout (trailing blanks stripped by an editor or a
// transfer program) reads as if padded with blanks.
class Registro {
public:
    Registro(int numero, QStringView texto) : numero_(numero), texto_(texto) {}

    int Numero() const { return numero_; }
    QStringView Texto() const { return texto_; }

    QString Bruto(int inicio, int tamanho) const;
    // The field without leading and trailing blanks (U+0020 only).
    QString Campo(int inicio, int tamanho) const;
    // The same, without copying it out of the line. Inline: every field of
    // every line is cut here, mostly at constant positions.
    QStringView Vista(int inicio, int tamanho) const
    {
        if (inicio < 1 || tamanho <= 0 || inicio > texto_.size())
            return {};
        const char16_t* campo = texto_.utf16() + (inicio - 1);
        qsizetype n = std::min<qsizetype>(tamanho, texto_.size() - (inicio - 1));
        while (n > 0 && *campo == u' ')
            ++campo, --n;
        while (n > 0 && campo[n - 1] == u' ')
            --n;
        return QStringView(campo, n);
    }
    // The character at a position; a blank past the end.
    QChar Posicao(int posicao) const
    {
        if (posicao < 1)
            return {};
        return posicao > texto_.size() ? QChar(u' ') : texto_.at(posicao - 1);
    }

    // Length of the line not counting blanks after the last other character.
    int TamanhoSemBrancosFinais() const;
    // The line's length when it is no record of `tamanho` positions: it runs
    // past them (blanks after the record are tolerated), or it is shorter and
    // still ends in a blank (a line of a shorter layout, not a stripped one).
    // None when it is one.
    std::optional<int> TamanhoForaDoLayout(int tamanho) const;

private:
    int numero_;
    QStringView texto_;
};

// The same line as the file's Windows-1252 bytes, read without decoding the
// file: the same positions, blanks and lengths (one byte is one character of
// the code page). What it gives as text (Bruto, Campo, Posicao) is decoded,
// so that a message quoting the line reads as from Registro.
class RegistroDeBytes {
public:
    RegistroDeBytes(int numero, QLatin1StringView bytes) : numero_(numero), bytes_(bytes) {}

    int Numero() const { return numero_; }
    QLatin1StringView Bytes() const { return bytes_; }

    QString Bruto(int inicio, int tamanho) const;
    QString Campo(int inicio, int tamanho) const;
    // The field's bytes without leading and trailing blanks (as Registro::Vista).
    QLatin1StringView Vista(int inicio, int tamanho) const
    {
        if (inicio < 1 || tamanho <= 0 || inicio > bytes_.size())
            return {};
        const char* campo = bytes_.data() + (inicio - 1);
        qsizetype n = std::min<qsizetype>(tamanho, bytes_.size() - (inicio - 1));
        while (n > 0 && *campo == ' ')
            ++campo, --n;
        while (n > 0 && campo[n - 1] == ' ')
            --n;
        return QLatin1StringView(campo, n);
    }
    // The character at a position, decoded; a blank past the end. Inline:
    // the record type and segment of every line are read here.
    QChar Posicao(int posicao) const
    {
        if (posicao < 1)
            return {};
        if (posicao > bytes_.size())
            return QChar(u' ');
        const unsigned char byte = static_cast<unsigned char>(bytes_.data()[posicao - 1]);
        return byte < 0x80 ? QChar(char16_t(byte)) : CaractereAlto(byte);
    }

    int TamanhoSemBrancosFinais() const;
    std::optional<int> TamanhoForaDoLayout(int tamanho) const;

private:
    static QChar CaractereAlto(unsigned char byte);

    int numero_;
    QLatin1StringView bytes_;
};

// The text of a field; short codes that repeat on every line (digits, letters,
// three-digit numbers) are shared instead of allocated per field.
QString TextoDoCampo(QStringView campo);

}  // namespace korva::retorno
