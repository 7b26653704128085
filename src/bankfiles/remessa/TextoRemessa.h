#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>

// Text rules shared by every remittance layout: filling that never cuts, the
// cut that comes before it, the upper case of the layouts and a fixed-width
// record built field by field.

// Tamanho - length characters "0", then Texto; a Texto as long as Tamanho or
// longer comes back unchanged (nothing is trimmed, nothing is cut).
QString CompletaZerosEsquerda(const QString& Texto, int Tamanho);
// Texto, then blanks up to Tamanho; never trims or cuts.
QString CompletaEspacosDireita(const QString& Texto, int Tamanho);

namespace korva::remessa {

// The letters a to z in upper case; every other character (accented ones
// included) unchanged.
QString MaiusculasAscii(const QString& texto);

// The characters 0-9, A-Z and a-z of a text, in order.
QString ApenasAlfanumericos(const QString& texto);

// Cents written as a "000…0" mask of Largura digits: "0000012345"; a negative
// amount gets its "-" in front, as the mask gives it, and so a longer field.
QString FormataCentavos(std::int64_t centavos, int largura);

// A text field's content: its first Largura characters, upper case, without
// accents (an accented small letter comes out of the accent table small, so
// the upper case is applied again).
QString TextoCampo(const QString& texto, int largura);

// Quantidade characters from position Inicio (1-based); shorter near the end,
// empty past it.
QString Copia(const QString& texto, int inicio, int quantidade);

// Whether Valor is one of the codes.
bool Em(const QString& valor, std::initializer_list<const char*> lista);
// Empty after trimming.
bool Vazio(const QString& texto);

// Upper, then plain, then upper again: the order of most text fields. The
// upper-casing only knows ASCII, so an accented small letter would come out
// of the accent table as a small letter; banks take upper case only.
QString MaiusculoSemAcento(const QString& texto);
// Plain, then upper.
QString SemAcentoMaiusculo(const QString& texto);

// "1" for a natural person ("F"), "2" for anyone else.
QString PessoaFisicaOuJuridica(const QString& tipoPessoa);

// An inscription type stored with a leading zero, as a number: "02" gives "2".
QString TipoInscricao(const QString& texto);

// A title number without its first "-" and then its first "/".
QString NumeroTituloSemSeparadores(QString numero);
// Whether the first ten characters of that read as a number.
bool NumeroTituloValido(const QString& numero);

// One record of a remittance file, written field by field with nothing
// between the fields.
class RegistroRemessa {
public:
    RegistroRemessa() { texto_.reserve(256); }

    // Numeric field: zero-filled on the left.
    RegistroRemessa& N(const QString& valor, int largura);
    // Text field: blank-filled on the right.
    RegistroRemessa& A(const QString& valor, int largura);
    // Blanks only.
    RegistroRemessa& X(int largura);

    const QString& Texto() const { return texto_; }

private:
    QString texto_;
};

}  // namespace korva::remessa
