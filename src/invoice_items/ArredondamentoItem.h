#pragma once

#include "platform/core/Decimal.h"

// The two roundings of the item form: in the database (SQL ROUND, halves away
// from zero) and locally (halves to even).
namespace korva::itens_entrada {

// Money with 2 places, quantities with 4.
platform::Decimal Redonda(const platform::Decimal& Valor, int CasasDecimais);
// Valor × 10^Casas to the nearest integer, halves to the even neighbour.
double RedondaValores(double Valor, int Casas);

}  // namespace korva::itens_entrada
