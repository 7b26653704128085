#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

#include <functional>

// The texts in words of a promissory note, and their two printed lines.
namespace korva::recebimento {

// "cinco dia(s) do mês de março do ano de dois mil e vinte e quatro".
QString VencimentoPorExtenso(const QDate& vencimento);
// "mil duzentos e trinta e quatro reais e cinquenta centavos".
QString ValorPorExtenso(const platform::Decimal& valor);
// The month's name in Portuguese, lower case ("março").
QString NomeMes(int mes);

struct DuasLinhas {
    QString linha1, linha2;
};

// The text wrapped by words over two lines of `largura` (in the units
// `mede` answers), the rest of both lines filled with " *" up to the edge:
// what a word-wrapping label of that width shows of the text followed by
// " *" many times. A word wider than a line is broken where the line ends.
DuasLinhas DuasLinhasComAsteriscos(const QString& texto, double largura,
                                   const std::function<double(const QString&)>& mede);

}  // namespace korva::recebimento
