#pragma once

#include <QColor>
#include <QString>

namespace korva::nota_entrada {

// The colour a server routine names the way the original windows did
// ("clRed", "clWindowText"); the window text colour for a name it does not
// know.
QColor CorPorNome(const QString& Nome);

}  // namespace korva::nota_entrada
