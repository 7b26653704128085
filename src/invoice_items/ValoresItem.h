#pragma once

#include "platform/core/Decimal.h"

#include <QVariant>

#include <functional>

namespace platform::db {
class DataSet;
}

// Quantities and values of an incoming item: the goods value from quantity,
// unit value and discount, the unit value from the goods value, the item
// total, and the average unit cost that enters stock, summed over the chain
// of invoices that complement the item's invoice.
namespace korva::itens_entrada {

// VALOR_MERCADORIA := quantity × unit value (rounded to cents by the
// database) less the discount, a percentage winning over a value. A
// discount value above that gross is refused with a warning and zeroed;
// then false (the caller brings the discount edit into view).
bool Valor_Total_Item(platform::db::DataSet& item);
// VALOR_UNITARIO_ITEM from the goods value, when there is one and no unit
// value yet. A quantity of 0 or a discount of 100 % or more cannot give a
// unit value: a warning, nothing changes, false.
bool Valor_Unitario_Item(platform::db::DataSet& item);
// VALOR_TOTAL := goods value + IPI value + ICMS-ST value.
void Valor_Total(platform::db::DataSet& item);

// The discounts of the invoice's stored items, without the given item
// (every item when it is 0 or empty).
platform::Decimal SomaDescontosItens(const QVariant& SequencialNotaEntrada, const QVariant& SequencialItemEntrada);

// Stock units per purchase unit of a material (1 without a conversion).
platform::Decimal FatorConversaoCompra(const QVariant& CodigoMaterial, const QVariant& Unidade);

// The header values the average cost reads.
struct NotaCusto {
    QVariant SequencialNotaEntrada;
    QVariant CodigoEmpresa;
    QVariant CodigoFornecedor;
    QVariant CodigoCliente;
    QVariant Categoria;
    platform::Decimal TotalProdutos;
    platform::Decimal Descontos;
    platform::Decimal DespesasAcessorias;
    platform::Decimal Frete;
};

// The cost that one item row adds to the stock (R2: "0.00", halves away
// from zero): goods value with its IPI, less the credited taxes and its
// share of the invoice discount, plus its share of the expenses, freight,
// ICMS-ST when added, and DIFAL (always).
struct LinhaCusto {
    platform::Decimal ValorMercadoria, TotalProdutosNota, DescontosNota, DespesasAcessoriasNota, ValorFrete;
    platform::Decimal Ipi, ValorIpi, Icms, ReducaoIcms, ValorPis, ValorCofins, ValorIcmsSt, ValorIcmsStRetido;
    platform::Decimal ValorDiferencialAliquota;
    int CreditaIpi = 0, CreditaIcms = 0, CreditaPis = 0, CreditaCofins = 0, CreditaIcmsSt = 0;
};
platform::Decimal CustoLinha(const LinhaCusto& linha);

// VALOR_UNITARIO := the chain's cost / the stock quantity of the oldest
// invoice of the chain holding the material (0 counts as 1). Each invoice
// is visited once, so complement links that loop end the walk.
// RecalculaDifal refreshes the item's DIFAL before its cost is taken.
// Returns the cost before and after.
struct CustoMedio {
    platform::Decimal Antes, Depois;
};
CustoMedio Valor_Unitario(platform::db::DataSet& item, const NotaCusto& nota,
                          const std::function<void()>& RecalculaDifal = {});

}  // namespace korva::itens_entrada
