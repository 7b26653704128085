#include "src/edocs/nfce/FitaCupom.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace korva::edoc::fita {

namespace {
// Set while the tape holds only an empty first line, which leaves the
// document looking empty (a tape cleared by its owner does not).
const char* const kSoLinhaVazia = "korva_fita_so_linha_vazia";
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
    const bool vazia = Fita->document()->isEmpty();
    const bool primeira = vazia && !Fita->property(kSoLinhaVazia).toBool();
    if (!primeira)
        cursor.insertBlock(QTextBlockFormat(), formato);
    cursor.insertText(Linha, formato);
    Fita->setProperty(kSoLinhaVazia, primeira && Linha.isEmpty());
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
