#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

// The rules of a settlement's receipt that need no window nor drawing.
namespace korva::liquidacao::recibo {

enum class LayoutRecibo { A, B };

// "LAYOUT_A" (or nothing) is layout A; any other name is B.
LayoutRecibo EscolheLayout(const QString& layoutRecibo);

// A client's total in figures: "R$1.234,50".
QString ValorEmReais(const platform::Decimal& valor);
// An amount in words closed by a blank and 24 asterisks.
QString ValorPorExtenso(const platform::Decimal& valor);
// "Goiânia, 10  de  junho  de  2024".
QString LocalEData(const QString& cidade, const QDate& data);

// Who the receipt names: the client (SACADO) or the text typed for "Outro",
// even when empty.
struct Pagador {
    bool outro = false;
    QString texto;
};
QString NomePagador(const Pagador& pagador, const QString& sacado);

// Layout B's payer line: the name, four blanks and "a  importância  líquida  de  R$".
QString PagadorLayoutB(const QString& nome);

}  // namespace korva::liquidacao::recibo
