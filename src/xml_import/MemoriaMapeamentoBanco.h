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
// document's unit converts to with its factor, warehouse and direct
// application (from the listed purchase orders when there are any, else the
// material's in the company).
class ResolucaoMaterialBanco : public ResolucaoMaterial {
public:
    ResolucaoMaterialBanco(platform::db::Database& banco, qint64 codigoEmpresa,
                           VersaoImportacao versao = VersaoImportacao::V3)
        : banco_(banco), codigoEmpresa_(codigoEmpresa), versao_(versao)
    {
    }

    // The orders listed for the invoice, "year/number" each.
    void DefineOrdensCompra(const QStringList& ordens) { ordens_ = ordens; }
    // The bulletin the category asks for: only its products are taken (0: any).
    void DefineBoletim(qint64 boletim) { boletim_ = boletim; }

    void Completa(LinhaImportacao& linha) override;

    // 1 when the first listed order is a direct one; refreshed at every completion.
    int ordemCompraDireta() const { return ordemCompraDireta_; }
    // The same read now, for the listed orders (the save refreshes it).
    int OrdemCompraDireta();

private:
    void DasOrdens(LinhaImportacao& linha, qint64 material);

    platform::db::Database& banco_;
    qint64 codigoEmpresa_;
    VersaoImportacao versao_;
    QStringList ordens_;
    qint64 boletim_ = 0;
    int ordemCompraDireta_ = 0;
};

// Stock units one unit of the measure holds for the material; none without a
// conversion.
std::optional<platform::Decimal> FatorConversao(platform::db::Database& banco, const QString& codigoMaterial,
                                                const QString& unidade);

// The auxiliary quantity of an item the save writes: the document quantity in
// the purchase unit, unless the category has the user give it (then the
// converted quantity as it stands).
platform::Decimal RetornaQtd(platform::db::Database& banco, int calculaQtd, const QString& codigoMaterial,
                             const platform::Decimal& produtoQtde, const platform::Decimal& qtdeConvertida,
                             const QString& unidade);

// The entry category applied to an import; none when it does not exist.
std::optional<CategoriaEntrada> LeCategoriaEntrada(platform::db::Database& banco, qint64 categoria);

// Raises when the unit (compared in upper case) is not registered.
void ValidaUnidadeMedida(platform::db::Database& banco, const QString& unidade);

inline const QString kMaterialIndisponivel = QStringLiteral("Material não existe ou está bloqueado!");

}  // namespace korva::xml
