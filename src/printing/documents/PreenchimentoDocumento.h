#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Fills the placeholders "<<" + column + ">>" of a word-processor model
// (.docx or .odt, both zip packages of XML parts) from one row of values.
namespace korva::impressao {

// One placeholder and its value, in the query's column order.
using Substituicao = QPair<QString, QString>;
using Substituicoes = QList<Substituicao>;

// Formats a package can be filled in.
enum class FormatoDocumento { Docx, Odt, Outro };

// By the file name's extension, case-blind.
FormatoDocumento FormatoPorNome(const QString& nomeArquivo);

// Replaces the placeholders in the text runs of one paragraph. For each
// pair in order every occurrence of "<<" + name + ">>" is replaced, also
// when it is split over several runs; a value is never searched again for
// the placeholder just put in (so a value holding it is filled once), but a
// later pair does search it. Returns the runs' new texts (same count).
QStringList SubstituiEmTrechos(const QStringList& trechos, const Substituicoes& valores);

// A text part of a model is read whole into memory, and so are all of them
// together: bounds on the bytes that really come out of the package.
inline constexpr qint64 kTamanhoMaximoParteModelo = 32LL * 1024 * 1024;
inline constexpr qint64 kTamanhoMaximoModelo = 128LL * 1024 * 1024;

// Fills a whole package held in memory and returns the filled package.
// Raises platform::Exception with a Portuguese text when the package or one
// of its XML parts cannot be read, when a text part claims or gives more
// than kTamanhoMaximoParteModelo bytes, or all of them more than
// kTamanhoMaximoModelo, or when memory runs out.
QByteArray PreenchePacote(const QByteArray& pacote, FormatoDocumento formato,
                          const Substituicoes& valores);

}  // namespace korva::impressao
