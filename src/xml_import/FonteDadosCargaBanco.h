/*
 * Puts the load's look-up interface on top of a database connection, so the load itself needs no
 * SQL.
 */
#pragma once

#include "platform/db/Database.h"
#include "src/xml_import/CargaImportacao.h"

namespace korva::xml {

// The load's look-ups on a database connection (the shared one by default).
class FonteDadosCargaBanco : public FonteDadosCarga {
public:
    explicit FonteDadosCargaBanco(platform::db::Database& banco);
    FonteDadosCargaBanco();

    std::optional<FornecedorImportacao> Fornecedor(qint64 codigoFornecedor, const QString& cnpj) override;
    QString UfEmpresa(qint64 codigoEmpresa) override;
    std::optional<DocumentoEncontrado> NotaEntradaPorChave(const QString& chave, qint64 codigoEmpresa) override;
    std::optional<DocumentoEncontrado> NotaFiscalPorChave(const QString& chave, qint64 codigoEmpresa) override;

private:
    // Not owned: the connection must outlive this object, and as a reference it can't be pointed
    // at another one later.
    platform::db::Database& banco_;
};

}  // namespace korva::xml
