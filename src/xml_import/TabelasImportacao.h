#pragma once

#include <vector>

#include "platform/db/MemTable.h"
#include "src/xml_import/CargaImportacao.h"
#include "src/xml_import/MapeamentoItens.h"

namespace korva::xml {

// The in-memory tables of an import, under the field names the grids and the
// save address: items (RxMemoryData), titles (RxMTitulos) and referenced
// documents (RxMemoryDocRelacionados).
void DefineTabelaItens(platform::db::MemTable& tabela);
void DefineTabelaTitulos(platform::db::MemTable& tabela);
void DefineTabelaDocumentos(platform::db::MemTable& tabela);
// Cost split (RxMDistribuicaoCusto), purchase orders (RxMemoryOrdemCompra),
// occurrence bulletins (RxMemoryBO) and cattle orders (RxMemoryOcAnimais).
void DefineTabelaDistribuicaoCusto(platform::db::MemTable& tabela);
void DefineTabelaOrdensCompra(platform::db::MemTable& tabela);
void DefineTabelaBoletins(platform::db::MemTable& tabela);
void DefineTabelaOrdensAnimais(platform::db::MemTable& tabela);

// Empties the table and writes the rows.
void PreencheItens(platform::db::MemTable& tabela, const std::vector<LinhaImportacao>& linhas);
void PreencheTitulos(platform::db::MemTable& tabela, const std::vector<TituloImportacao>& titulos);
// The rows of the titles table as they stand, the cursor left where it was.
std::vector<TituloImportacao> LeTitulos(platform::db::MemTable& tabela);
void PreencheDocumentos(platform::db::MemTable& tabela, const std::vector<DocumentoRelacionado>& documentos);
// Appends one order row per number (the items' xPed, repeats kept).
void AcrescentaOrdensCompra(platform::db::MemTable& tabela, const QStringList& numeros);

}  // namespace korva::xml
