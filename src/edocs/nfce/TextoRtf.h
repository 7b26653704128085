#pragma once

#include <QString>

class QTextDocument;

// The coupon's stored tape: rich text as the point of sale reads it (RTF of
// lines in colours, bold or regular). Only what the tape uses is written and
// read: paragraphs, colours, bold, and any character (cp1252 escapes, \u for
// the rest).
namespace korva::edoc::rtf {

QString DeDocumento(const QTextDocument& Documento);

// Appends the RTF's lines to the end of Documento; a text that is not RTF is
// appended as plain lines.
void AcrescentaAoDocumento(const QString& Rtf, QTextDocument& Documento);

}  // namespace korva::edoc::rtf
