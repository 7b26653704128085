#pragma once

#include <QString>

// Settings the boleto and duplicate printers read.
namespace korva {

// CODIGO_COOPERATIVA of KORVA.CONFIG_KORVA; 0 when empty or when there is no row.
double CodigoCooperativa();

// Key of QSettings("Marvessa", "preferencias") that names the print queue the
// text-file duplicates go to; empty or missing: the system's default printer.
inline constexpr const char* kChaveImpressoraDuplicata = "Duplicata/Impressora";
QString ImpressoraDuplicata();

}  // namespace korva
