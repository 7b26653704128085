#include "src/integrations/shipping/traceability/LogSafeTrace.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace korva::integracoes::rastreabilidade {

void AdicionaLogSafeTrace(QTextEdit* Log, const QString& Texto, const QColor& Cor)
{
    if (!Log)
        return;
    QTextCharFormat formato;
    formato.setForeground(Cor);
    formato.setFontWeight(Cor.rgb() == QColor(Qt::black).rgb() ? QFont::Normal : QFont::Bold);
    // A blank line counts as a line: the first line written takes the empty
    // document's block, every later one a block of its own.
    QTextDocument* documento = Log->document();
    const char* kLinhas = "korva_linhas_log";
    const bool primeira = documento->isEmpty() && documento->property(kLinhas).toInt() == 0;
    documento->setProperty(kLinhas, documento->property(kLinhas).toInt() + 1);
    QTextCursor cursor(documento);
    cursor.movePosition(QTextCursor::End);
    if (!primeira)
        cursor.insertBlock();
    cursor.insertText(Texto, formato);
    if (Log->focusPolicy() != Qt::NoFocus && Log->isEnabled() && Log->isVisible())
        Log->setFocus();
    Log->repaint();
    QCoreApplication::processEvents();
}

}  // namespace korva::integracoes::rastreabilidade
