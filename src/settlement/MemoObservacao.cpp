/*
 * Each change of text runs Ajusta, which replaces the text only when its adjusted form differs
 * from it.
 */
#include "src/settlement/MemoObservacao.h"

#include <QTextCursor>

#include <algorithm>

namespace korva::liquidacao {

MemoObservacao::MemoObservacao(QWidget* parent) : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::textChanged, this, &MemoObservacao::Ajusta);
}

void MemoObservacao::Ajusta()
{
    const QString texto = toPlainText();
    // The cut follows toUpper because upper-casing can lengthen a text: "ß" becomes "SS".
    const QString ajustado = texto.toUpper().left(kTamanho);
    if (ajustado == texto)
        return;
    // Read before setPlainText, which moves the cursor to the start.
    const int posicao = std::min(textCursor().position(), int(ajustado.size()));
    setPlainText(ajustado);  // comes back here once, already adjusted
    QTextCursor cursor = textCursor();
    cursor.setPosition(posicao);
    setTextCursor(cursor);
}

void MemoObservacao::focusOutEvent(QFocusEvent* evento)
{
    QPlainTextEdit::focusOutEvent(evento);
    if (OnExit)
        OnExit();
}

}  // namespace korva::liquidacao
