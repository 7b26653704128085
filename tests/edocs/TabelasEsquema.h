#pragma once

#include "tests/edocs/ConferenciaEsquema.h"

// Where each document kind's groups are in its text, by the identifiers the
// published layouts give their fields (NF-e and NFC-e: the manual's letters,
// "C06" for xLgr of the issuer; CT-e and MDF-e: the manager's field numbers,
// grouped as the layout orders them).
namespace teste_edoc::esquema {

QStringList ArquivosNFe();
QList<Conferencia> TabelaNFe();

QStringList ArquivosCTe();
QList<Conferencia> TabelaCTe();

QStringList ArquivosMDFe();
QList<Conferencia> TabelaMDFe();

// A regular expression over identifiers that are numbers: any of Numeros.
QRegularExpression Numeros(std::initializer_list<std::pair<int, int>> Faixas);

}  // namespace teste_edoc::esquema
