#pragma once

#include "platform/db/Database.h"
#include "src/xml_import/MapeamentoItens.h"

namespace korva::xml {

// What earlier imports remembered, read from the database.
class MemoriaMapeamentoBanco : public MemoriaMapeamento {
public:
    explicit MemoriaMapeamentoBanco(platform::db::Database& banco) : banco_(banco) {}

    std::optional<MaterialFornecedor> Material(const QString& cnpjFornecedor, const QString& codigoProduto) override;
    std::optional<QString> NaturezaOperacao(const QString& cfop, qint64 categoria) override;
    std::optional<QString> SituacaoIcms(const QString& cst, qint64 categoria) override;
    std::optional<QString> SituacaoIpi(const QString& cstTresDigitos, qint64 categoria) override;
    std::optional<PisCofinsMemoria> SituacaoPisCofins(const QString& cst, qint64 categoria, qint64 codigoEmpresa) override;
    std::optional<ParametroCTe> ParametroFrete(qint64 categoria, const QString& descricao) override;
    std::optional<QString> UltimaSituacaoIpi(const QString& codigoMaterial, const QString& cnpjFornecedor,
                                             const QString& cfopPara) override;

private:
    std::optional<QString> Para(const QString& sql, const QString& de, qint64 categoria);

    platform::db::Database& banco_;
};

// Completes an import row from its material: name, stock unit, the unit the
// document's unit converts to, warehouse of the company and direct application.
class ResolucaoMaterialBanco : public ResolucaoMaterial {
public:
    ResolucaoMaterialBanco(platform::db::Database& banco, qint64 codigoEmpresa)
        : banco_(banco), codigoEmpresa_(codigoEmpresa)
    {
    }

    void Completa(LinhaImportacao& linha) override;

private:
    platform::db::Database& banco_;
    qint64 codigoEmpresa_;
};

// The entry category applied to an import; none when it does not exist.
std::optional<CategoriaEntrada> LeCategoriaEntrada(platform::db::Database& banco, qint64 categoria);

// Raises when the unit (compared in upper case) is not registered.
void ValidaUnidadeMedida(platform::db::Database& banco, const QString& unidade);

inline const QString kMaterialIndisponivel = QStringLiteral("Material não existe ou está bloqueado!");

}  // namespace korva::xml
