#pragma once

#include <QColor>
#include <QString>

class QTextEdit;

// The coupon's tape as the operations write it: one line at a time, in the
// colour and weight currently selected in it.
namespace korva::edoc::fita {

// Black regular: steps; green bold: success; red bold: failure.
void Seleciona(QTextEdit* Fita, const QColor& Cor, bool Negrito);
inline void Preto(QTextEdit* Fita) { Seleciona(Fita, QColor(Qt::black), false); }
inline void Verde(QTextEdit* Fita) { Seleciona(Fita, QColor(Qt::darkGreen), true); }
inline void Vermelho(QTextEdit* Fita) { Seleciona(Fita, QColor(Qt::red), true); }

// Appends Linha as the tape's last line (an empty line counts as a line).
void AcrescentaLinha(QTextEdit* Fita, const QString& Linha);

// The tape's lines as plain text.
QStringList Linhas(const QTextEdit* Fita);

}  // namespace korva::edoc::fita
