#pragma once

#include <QString>
#include <QtGlobal>

// The invoice note that the cooperative layouts print on two rows.
namespace korva {

// "Nota Fiscal: " + the title's invoice numbers (OBSERVACAO2 of its
// observation rows) joined by "/"; empty when the configuration has no
// cooperative code or the title has no observation row.
QString NotaFiscalBoleto(qint64 SequencialTituloReceber);

// Characters 1 to 55 of the note, and 56 to 166.
QString PrimeiraLinhaNota(const QString& nota);
QString SegundaLinhaNota(const QString& nota);

}  // namespace korva
