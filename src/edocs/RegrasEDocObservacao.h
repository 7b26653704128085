#pragma once

#include <QString>

#include <optional>

// What the observation dialog decides without a window: which document the
// first selected row is, what it asks before writing to several, and the
// text of a failed write.
namespace korva::edoc::observacao {

// The kind of the current row of the window's observation query.
enum class Documento { NotaEntrada, NotaSaida, CTe, MDFe };

// "ne" incoming invoice, "ct" CT-e, "mdf" manifest; anything else (also "ns"
// or no row at all) the outgoing invoice.
Documento DocumentoDoTipo(const QString& Tipo);

// The question before the text goes to several selected documents; the
// manifest's text goes to the first one only, so it asks nothing.
QString PerguntaVariosDocumentos(Documento Doc);

// "Problemas ao gravar Observações!" + CR + the error.
QString FalhaAoGravar(const QString& Erro);

// The characters the document's column keeps: 4000 for an incoming
// invoice, 5000 for a manifest, 2000 otherwise.
int TamanhoMaximo(Documento Doc);
// A text longer than the column keeps is refused before anything is written.
std::optional<QString> RecusaTamanho(Documento Doc, const QString& Texto);

}  // namespace korva::edoc::observacao
