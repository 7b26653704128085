#pragma once

#include <QDir>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>

#include <string>

namespace teste_edoc {

// The bytes of a one-page PDF showing Texto, written as Pasta/Texto.pdf.
inline std::string Pdf(const QString& Pasta, const QString& Texto)
{
    const QString caminho = QDir(Pasta).filePath(Texto + QStringLiteral(".pdf"));
    {
        QPdfWriter pdf(caminho);
        QPainter pintor(&pdf);
        pintor.setFont(QFont(QStringLiteral("DejaVu Sans"), 24));
        pintor.drawText(QPointF(500, 1000), Texto);
    }
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll().toStdString();
}

}  // namespace teste_edoc
