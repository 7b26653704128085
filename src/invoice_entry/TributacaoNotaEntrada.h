#pragma once

#include <QString>
#include <QVariant>

// The tax lines of an incoming invoice (korva_mat.tributacao_entrada).
namespace korva::nota_entrada {

// Rebuilds the invoice's automatic tax lines from its items, in one
// transaction (joined when one is open): with ApagaAutomaticas the automatic
// lines (ORIGEM 'A' or null) are deleted first; lines typed by hand stay.
void GeraTributacao(const QVariant& SequencialNotaEntrada, bool ApagaAutomaticas = true);

}  // namespace korva::nota_entrada
