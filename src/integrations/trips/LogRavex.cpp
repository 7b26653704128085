/*
 * Writes coloured progress lines into a caller's text widget.
 */
#include "src/integrations/trips/LogRavex.h"

#include <QCoreApplication>
#include <QTextEdit>

namespace korva::integracoes::viagens {

void AdicionaLogRavex(QTextEdit* Log, const QString& Texto, const QColor& Cor)
{
    if (!Log)
        return;
    // Set before append, since new text takes the widget's current format.
    Log->setTextColor(Cor);
    Log->setFontWeight(Cor == QColor(Qt::black) ? QFont::Normal : QFont::Bold);
    Log->append(Texto);
    if (Log->focusPolicy() != Qt::NoFocus && Log->isEnabled() && Log->isVisible())
        Log->setFocus();
    Log->repaint();
    // Handlers may run here, before the caller goes on.
    QCoreApplication::processEvents();
}

}  // namespace korva::integracoes::viagens
