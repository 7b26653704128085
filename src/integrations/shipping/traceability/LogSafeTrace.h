#pragma once

#include <QColor>
#include <QString>

class QTextEdit;

namespace korva::integracoes::rastreabilidade {

// Appends one line to the caller's log in that colour (bold unless black),
// focuses the log when it can take the focus and lets the window repaint.
void AdicionaLogSafeTrace(QTextEdit* Log, const QString& Texto, const QColor& Cor);

}  // namespace korva::integracoes::rastreabilidade
