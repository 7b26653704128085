#pragma once

#include <QString>
#include <vector>

#include "platform/db/MemTable.h"
#include "src/xml_import/CargaImportacao.h"

namespace platform::db {
class Transaction;
}

namespace korva::xml {

// The documents of the grid "Documentos Referenciados" as the save reads them.
std::vector<DocumentoRelacionado> LeDocumentosGravacao(platform::db::MemTable& documentos);

// One row per referenced document, resolved when possible: by access key to
// the company's e-document ('E' incoming, 'S' outgoing), by number, series,
// kind, date and value (when not "0") to a producer's invoice ('R'); 'I' with
// the document's own data when not found. The older window marks every keyed
// document as "NFE", the newer one only those it found.
void GravaDocumentosRelacionados(platform::db::Transaction& transacao, VersaoImportacao versao, qint64 sequencialNota,
                                 qint64 codigoEmpresa, const std::vector<DocumentoRelacionado>& documentos);

}  // namespace korva::xml
