#pragma once

#include "platform/db/Query.h"

#include <QString>
#include <QVariant>

#include <functional>

// The files attached to a title payable.
namespace korva::titulo_pagar {

// The refusal of an attachment row about to be stored; empty when none.
QString RecusaAnexoTitulo(const QString& nomeArquivo, const QString& descricao);

// Stores the attachment row being edited in `anexos` and, when a file was
// chosen (`arquivoAnexado`), its bytes, in one transaction: a row is never
// left without the file it was given.
void GravaAnexoTitulo(platform::db::Query& anexos, const QString& arquivoAnexado);

// A folder of this program's own, readable by the user alone, where stored
// files are written to be opened.
QString PastaAnexosTitulo();

// Writes attachment `id` into that folder under its bare name (replacing a
// file of that name) and hands it to `abre`. Returns the path written.
QString AbreAnexoTitulo(const QVariant& id, const std::function<bool(const QString&)>& abre);
// The same for a file of an incoming invoice.
QString AbreAnexoNotaEntrada(const QVariant& id, const std::function<bool(const QString&)>& abre);

}  // namespace korva::titulo_pagar
