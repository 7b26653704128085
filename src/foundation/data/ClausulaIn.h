#pragma once

#include <QVariant>

// Key lists in KORVA.CLAUSULA_IN, which long IN lists join against instead of
// a literal list: LimpaClausulaIn(n), one InsereClausulaIn(n, key) per key,
// then SQL that joins KORVA.CLAUSULA_IN on CHAVE = n. The lists belong to the
// session: another connection never sees them.
namespace korva {

// Empties list Chave.
void LimpaClausulaIn(int Chave);

// Adds one key to list Chave: numbers go to NUMERO, dates to DATA, texts to
// CARACTER. Any other type (Null and booleans included) raises
// "Tipo de dado inválido!" and inserts nothing.
void InsereClausulaIn(int Chave, const QVariant& Dado);

}  // namespace korva
