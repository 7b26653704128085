#pragma once

#include <QColor>
#include <QString>

class QTextEdit;

namespace korva::integracoes::viagens {

// Appends one line to a caller's log in the colour given, bold for every
// colour but black, and shows it at once (pending window events run).
void AdicionaLogRavex(QTextEdit* Log, const QString& Texto, const QColor& Cor);

}  // namespace korva::integracoes::viagens
