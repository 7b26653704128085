#pragma once

#include <QByteArray>
#include <QString>

// Small .docx and .odt packages written by the tests themselves, and the
// reading back of one of their parts.
namespace korva::teste {

// A .docx whose body holds the given paragraphs' XML (each "<w:p>...</w:p>").
QByteArray DocxCom(const QString& corpo);
// An .odt whose text body holds the given XML (each "<text:p>...</text:p>").
QByteArray OdtCom(const QString& corpo);
// One part of a package; empty when it is absent.
QByteArray ParteDoPacote(const QByteArray& pacote, const char* nome);
// The visible text of every paragraph of a filled part, one line each.
QString TextoDosParagrafos(const QByteArray& xml, const char* paragrafo, const char* texto);

}  // namespace korva::teste
