#pragma once

#include <QColor>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace teste_edoc {

// The window log's lines written in red that hold text.
inline QStringList LinhasEmVermelho(const QTextEdit& Log)
{
    QStringList linhas;
    for (QTextBlock b = Log.document()->begin(); b.isValid(); b = b.next())
        if (!b.text().trimmed().isEmpty() && b.begin() != b.end()
            && b.begin().fragment().charFormat().foreground().color() == QColor(Qt::red))
            linhas << b.text();
    return linhas;
}

}  // namespace teste_edoc
