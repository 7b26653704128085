#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/core/Decimal.h"
#include "platform/db/Database.h"
#include "src/xml_import/OrdensCompraImportacao.h"

namespace korva::xml {

// The cost rows the import's save generates before it writes: from the listed
// purchase orders, for a Multi CT-e run and for a freight category. Pure
// rules over plain rows; the window turns them into rows of its cost table.

// An item row as the generators read it.
struct ItemRateioCusto {
    qint64 idItem = 0;
    QString produtoPara;
    std::optional<platform::Decimal> codigoAlmoxarifado;
    bool aplicacaoDireta = false;
    ValoresItemRateio valores;
    platform::Decimal produtoValorLiquido;
};

// A proposed cost row. An empty description is left to the code's lookup.
struct LinhaCustoImportacao {
    qint64 idItem = 0;
    QString produtoPara;
    std::optional<platform::Decimal> codigoAlmoxarifado;
    std::optional<platform::Decimal> codigoContaContabil;
    QString contaContabil;
    QString codigoObjetoCusto;
    QString objetoCusto;
    platform::Decimal valor;
};

// One row per account and cost object of the item's order split, valued
// term by term.
std::vector<LinhaCustoImportacao> RateioOrdemCompraItem(const ItemRateioCusto& item,
                                                        const std::vector<RateioOrdemCompra>& rateios, bool versaoNova);

// The account and cost object a Multi CT-e run hands over.
struct ParametroMultiCte {
    qint64 conta = 0;
    QString descricaoConta;
    qint64 objetoCusto = 0;
    QString descricaoObjetoCusto;
};

// One row on the first item, of its gross value.
std::vector<LinhaCustoImportacao> RateioMultiCte(const std::vector<ItemRateioCusto>& itens,
                                                 const ParametroMultiCte& parametro);

// What a freight category says of its cost rows.
struct CategoriaFreteCusto {
    bool frete = false;
    bool contaDocumentoReferenciado = false;
    std::optional<platform::Decimal> empenhoFrete;
    std::optional<platform::Decimal> objetoCustoFrete;
};
std::optional<CategoriaFreteCusto> LeCategoriaFreteCusto(platform::db::Database& banco, qint64 categoria);

// An item of the invoice the freight document refers to: its group's stock
// account (none when the group has none) and its value.
struct ItemNotaReferenciada {
    std::optional<platform::Decimal> conta;
    platform::Decimal valor;
};
std::vector<ItemNotaReferenciada> LeItensNotaReferenciada(platform::db::Database& banco, qint64 sequencialNota,
                                                          qint64 codigoEmpresa);

// The freight document's net total on the first item: shared by the
// referenced invoice's items on their stock accounts, or in one row on the
// category's account. Nothing outside a freight category.
std::vector<LinhaCustoImportacao> RateioFrete(const std::vector<ItemRateioCusto>& itens,
                                              const CategoriaFreteCusto& categoria,
                                              const std::vector<ItemNotaReferenciada>& referenciados);

}  // namespace korva::xml
