#pragma once

#include "platform/db/Database.h"
#include "src/xml_import/CargaImportacao.h"

namespace korva::xml {

// The payables side of the load on a database connection: the supplier's open
// advances and the carrier's freight instalments.
class FonteTitulosCargaBanco : public FonteTitulosCarga {
public:
    explicit FonteTitulosCargaBanco(platform::db::Database& banco);
    FonteTitulosCargaBanco();

    // Advances listed under key 1 of the session's key list are left out.
    std::vector<TituloAdiantamento> AdiantamentosAbertos(const QString& cnpjFornecedor, qint64 codigoEmpresa) override;
    std::vector<ParcelaTransportadora> ParcelasTransportadora(qint64 codigoFornecedor, qint64 categoria) override;

private:
    platform::db::Database& banco_;
};

}  // namespace korva::xml
