#include "src/edocs/nfce/FitaCupom.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace korva::edoc::fita {

namespace {
// Set once the tape got its first line: an empty first line leaves the
// document looking empty.
const char* const kComLinhas = "korva_fita_com_linhas";
}

void Seleciona(QTextEdit* Fita, const QColor& Cor, bool Negrito)
{
    if (!Fita)
        return;
    QTextCharFormat f = Fita->currentCharFormat();
    f.setForeground(Cor);
    f.setFontWeight(Negrito ? QFont::Bold : QFont::Normal);
    Fita->setCurrentCharFormat(f);
}

void AcrescentaLinha(QTextEdit* Fita, const QString& Linha)
{
    if (!Fita)
        return;
    const QTextCharFormat formato = Fita->currentCharFormat();
    QTextCursor cursor(Fita->document());
    cursor.movePosition(QTextCursor::End);
    const bool primeira = Fita->document()->isEmpty() && !Fita->property(kComLinhas).toBool();
    if (!primeira)
        cursor.insertBlock(QTextBlockFormat(), formato);
    cursor.insertText(Linha, formato);
    Fita->setProperty(kComLinhas, true);
}

QStringList Linhas(const QTextEdit* Fita)
{
    QStringList linhas;
    if (!Fita)
        return linhas;
    for (QTextBlock b = Fita->document()->begin(); b.isValid(); b = b.next())
        linhas << b.text();
    return linhas;
}

}  // namespace korva::edoc::fita
