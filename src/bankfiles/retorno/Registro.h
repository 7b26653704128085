#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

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
    // The same, without copying it out of the line.
    QStringView Vista(int inicio, int tamanho) const;
    // The character at a position; a blank past the end.
    QChar Posicao(int posicao) const;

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

// The text of a field; short codes that repeat on every line (digits, letters,
// three-digit numbers) are shared instead of allocated per field.
QString TextoDoCampo(QStringView campo);

}  // namespace korva::retorno
