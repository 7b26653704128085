#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "platform/core/Decimal.h"
#include "src/xml_import/CargaImportacao.h"
#include "src/xml_import/DocumentoFiscalXml.h"

namespace platform::db {
class Database;
}

namespace korva::xml {

// A title's duplicate number holds 7 characters; longer numbers are cut.
QString NumeroDuplicataTitulo(const QString& numero);

// What a CT-e's titles are made of once its entry category is known.
struct BaseTitulosCTe {
    QString numeroNota;
    QDate dataEmissao;
    platform::Decimal valorTotal;
    qint64 codigoFornecedor = 0;
    // Advances the invoice keeps: they pay for their part first.
    platform::Decimal adiantamentos;
};

struct TitulosCTe {
    std::vector<TituloImportacao> titulos;
    // The carrier's instalments are not changed by hand; other titles are.
    bool editaveis = true;
};

// The titles a CT-e proposes for its category: the carrier's instalments when
// its first rule row says so, else the collection group's invoice. `parcelas`
// are the carrier rows for the supplier and category, empty when the supplier
// is no carrier.
TitulosCTe GeraTitulosCTe(const NoXml& infCte, const BaseTitulosCTe& base,
                          const std::vector<ParcelaTransportadora>& parcelas);

// The carrier's instalments: each share of the total rounded to cents, the
// last instalment the rest; shares that come to nothing make no title.
std::vector<TituloImportacao> ParcelasDaTransportadora(const std::vector<ParcelaTransportadora>& parcelas,
                                                       const BaseTitulosCTe& base);

// One title for the invoice (`fat`) of infCTeNorm/cobr, due on the issue date,
// and one for each later element of the group that carries an original value;
// the duplicates (`dup`) are that invoice's instalments, not titles of their own.
std::vector<TituloImportacao> TitulosDaCobranca(const NoXml& infCte, const BaseTitulosCTe& base,
                                                const QString& razaoSocial);

// The sum of the advance rows' values.
platform::Decimal TotalAdiantamentos(const std::vector<TituloImportacao>& titulos);

// The supplier's name; none when no supplier has that code.
std::optional<QString> RazaoSocialFornecedor(platform::db::Database& banco, const platform::Decimal& codigoFornecedor);

}  // namespace korva::xml
