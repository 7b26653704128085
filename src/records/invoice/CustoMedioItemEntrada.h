#pragma once

#include "platform/core/Decimal.h"

#include <QVariant>

#include <functional>

namespace platform::db {
class DataSet;
}

// The average unit cost an incoming item brings into stock: the cost of its
// row, and that cost summed over the chain of invoices that complement the
// item's invoice. The item form and the XML import both work it out here.
namespace korva::registros {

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

}  // namespace korva::registros
