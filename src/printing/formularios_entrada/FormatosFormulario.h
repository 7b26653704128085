#pragma once

#include "platform/core/Decimal.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace platform::db {
class Field;
}

// How the pre-printed incoming-invoice forms write their values: the same
// masks and rules on every form, always with Brazilian separators.
namespace korva::formularios_entrada {

// "###,###,##0.00": 1234.5 is "1.234,50".
QString Valor(const platform::Decimal& valor);
// The amount mask right-aligned in `largura`: blanks in front up to the
// width, so that the last character falls on column + largura - 1; a longer
// text comes out whole.
QString ValorDireita(const platform::Decimal& valor, int largura = 10);
// Carry-forward totals: "##,###,##0.00".
QString ValorTransporte(const platform::Decimal& valor);
// "00#.###".
QString Quantidade(const platform::Decimal& quantidade);
// "#,##0.00" right-aligned in `largura`.
QString QuantidadeDireita(const platform::Decimal& quantidade, int largura);
// The ICMS rate in the form's mask ("#0.0", "#0" or "##0.00").
QString Aliquota(const QString& mascara, const platform::Decimal& aliquota);
// The rate rounded to a whole number and a percent sign: 12 is "12%".
QString PercentualInteiro(const platform::Decimal& aliquota);
// "000000": six digits with leading zeros, more when the number is larger.
QString NumeroNota(const platform::Decimal& numero);
// The number's plain text, of which the last six characters (the number on
// the unfinished sheets of the two-area form).
QString NumeroNotaParcial(const platform::Decimal& numero);

// Tax-number rule: more than eleven digits print as a CNPJ
// ("12.345.678/0001-95"), otherwise as a CPF by position ("123.456.789-01";
// a short or empty number still prints its separators, "..-"). Only the
// digits count, so a number stored with its punctuation prints as well as one
// stored bare.
QString DocumentoFiscal(const QString& numero);

// A field as the forms print a text: numbers without trailing zeros and with
// the decimal comma ("12,5"), dates "dd/mm/yyyy" (with the time when the value
// carries one), texts unchanged, null empty.
QString TextoDoCampo(const platform::db::Field& campo);

// Observations cut into the form's slices: characters 1 to largura, largura+1
// to 2*largura, ... (quantas slices), empty ones kept in their place.
QStringList Fatias(const QString& texto, int largura, int quantas);
// The observation's stored lines, as a memo holds them (no line after a final
// line break).
QStringList LinhasGuardadas(const QString& texto);
// The number of slices of `largura` a text needs (0 for an empty one).
int LinhasNecessarias(const QString& texto, int largura);

// The amount in Portuguese words in plain capitals: upper case first, then
// the accents taken off, slice by slice of `largura` (quantas of them).
QStringList ExtensoEmFatias(const platform::Decimal& valor, int largura, int quantas);

}  // namespace korva::formularios_entrada
