#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/core/Exceptions.h"
#include "src/xml_import/CabecalhoNotaImportada.h"
#include "src/xml_import/CategoriaImportacao.h"
#include "src/xml_import/ImportacaoNota.h"

namespace platform::db {
class Transaction;
}

namespace korva::xml {

// A grouped item's warehouse holds no stock record of its material.
class AlmoxarifadoNaoPermitido : public platform::Exception {
public:
    using platform::Exception::Exception;
};

// A grouped item's unit is not registered.
class UnidadeRecusada : public platform::Exception {
public:
    using platform::Exception::Exception;
};

struct ResultadoGravacaoImportacao {
    qint64 sequencialNotaEntrada = 0;
    bool custoMedio = false;  // an item took a tax credit
    std::vector<qint64> titulos;  // the new titles
};

// The import's whole save inside the caller's transaction: the header, the
// cattle orders and bulletins, the mapping memory, the items, their cost rows,
// the order links, the titles, the referenced documents, the box quantities,
// the document's text and (older window) the new items' unit values. The
// checks that ask the user come before it; a document whose key the company
// already carries is refused here too. Raises QuantidadeNaoInformada,
// AlmoxarifadoNaoPermitido, UnidadeRecusada and FornecedorTituloInativo for
// each window to show in its way; any other failure as it comes.
ResultadoGravacaoImportacao GravaImportacao(platform::db::Transaction& transacao, const ImportacaoNota& importacao);

// A document with products whose mapped rows are empty (the category never
// mapped them): the refusal, else nothing.
std::optional<QString> RecusaNotaSemItens(const ImportacaoNota& importacao, std::size_t linhasMapeadas);

// The category the save's rows follow: the one typed, else the one taken.
qint64 CategoriaDaGravacao(const ImportacaoNota& importacao);

// The header row of the document for the category (read once by the caller).
CabecalhoNotaImportada CabecalhoDaImportacao(const ImportacaoNota& importacao, qint64 sequencialNotaEntrada,
                                             const std::optional<ConfiguracaoCategoria>& configuracao);

// The steps of the save after the header, each inside the caller's transaction.
ItensAgrupados AgrupaItensImportacao(const ImportacaoNota& importacao);
// Whether an item took a tax credit.
bool GravaItensImportacao(platform::db::Transaction& transacao, const ImportacaoNota& importacao,
                          qint64 sequencialNotaEntrada, ItensAgrupados& itens);
std::vector<qint64> GravaCustosOrdensTitulosImportacao(platform::db::Transaction& transacao,
                                                      const ImportacaoNota& importacao, qint64 sequencialNotaEntrada,
                                                      const platform::Decimal& almoxarifadoPadrao);
void GravaDocumentosReferenciadosImportacao(platform::db::Transaction& transacao, const ImportacaoNota& importacao,
                                            qint64 sequencialNotaEntrada);

}  // namespace korva::xml
