#include "src/integrations/shipping/traceability/LogSafeTrace.h"

#include <QCoreApplication>
#include <QTextBlock>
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
    // document's block (marked as written), every later one a block of its own.
    constexpr int kLinhaEscrita = 1;
    QTextDocument* documento = Log->document();
    const bool primeira = documento->isEmpty() && documento->firstBlock().userState() != kLinhaEscrita;
    QTextCursor cursor(documento);
    cursor.movePosition(QTextCursor::End);
    if (!primeira)
        cursor.insertBlock();
    cursor.block().setUserState(kLinhaEscrita);
    cursor.insertText(Texto, formato);
    if (Log->focusPolicy() != Qt::NoFocus && Log->isEnabled() && Log->isVisible())
        Log->setFocus();
    Log->repaint();
    QCoreApplication::processEvents();
}

}  // namespace korva::integracoes::rastreabilidade
