#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Small .docx and .odt packages written by the tests themselves, and the
// reading back of one of their parts.
namespace korva::teste {

// A .docx whose body holds the given paragraphs' XML (each "<w:p>...</w:p>").
QByteArray DocxCom(const QString& corpo);
// An .odt whose text body holds the given XML (each "<text:p>...</text:p>").
QByteArray OdtCom(const QString& corpo);
// A package of the given parts (name, bytes), each compressed; the bytes are
// not copied, so one large text may stand for several parts.
QByteArray PacoteCom(const std::vector<std::pair<std::string, std::string_view>>& partes);
// The package with the uncompressed size that its local header and its
// central directory give for the part `nome` replaced by `tamanho`: what a
// package may claim whatever its data hold.
QByteArray ComTamanhoDeclarado(QByteArray pacote, const std::string& nome, quint32 tamanho);
// One part of a package; empty when it is absent.
QByteArray ParteDoPacote(const QByteArray& pacote, const char* nome);
// The visible text of every paragraph of a filled part, one line each.
QString TextoDosParagrafos(const QByteArray& xml, const char* paragrafo, const char* texto);

}  // namespace korva::teste
