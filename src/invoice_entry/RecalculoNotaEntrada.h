#pragma once

#include "platform/core/Decimal.h"

#include <QVariant>

#include <functional>

namespace platform::db {
class DataSet;
class Transaction;
}  // namespace platform::db

// The recalculation of an incoming invoice's items when its products total,
// discount or accessory expenses change: each item's share of discount and
// expenses, its ICMS and cost split, the rounding remainder, the unit costs
// and the automatic tax lines.
namespace korva::nota_entrada {

struct ValoresRateio {
    platform::Decimal totalProdutos;
    platform::Decimal descontos;
    platform::Decimal despesasAcessorias;

    bool operator==(const ValoresRateio&) const = default;
};

// What the recalculation asks of the window.
struct AcoesRecalculo {
    std::function<void()> FocaValorProdutos;
    // After the items were written: reopen the items, refresh the tax tab.
    std::function<void()> AposRecalcular;
    // The header saved inside the recalculation's transaction (the older
    // detail's "Processar" posts it); none: the header is left to the window.
    std::function<void()> GravaCabecalho;
};

class RecalculoNotaEntrada {
public:
    // The amounts at the last show or recalculation, and as last typed.
    ValoresRateio antigos;
    ValoresRateio novos;
    // Whether an item's cost split must also carry its retained ST (the newer
    // detail); the older one weighs value, expenses and discount only.
    bool stRetidoNoCusto = true;

    // Both sets from the header (at the window's show).
    void Inicia(const platform::db::DataSet& cabecalho);

    // RecalculaImpostoItens: refuses expenses without products or services,
    // asks before losing taxes typed by hand (No restores the header's three
    // amounts) and recalculates the items. Returns whether the items were
    // recalculated. The item walk, the remainder, the cost split, the unit
    // costs and the tax rebuild form one transaction: a failure anywhere
    // leaves every item as it was and the old amounts unchanged.
    bool Recalcula(platform::db::DataSet& cabecalho, const AcoesRecalculo& acoes);

private:
    void RecalculaItens(const platform::db::DataSet& cabecalho, const AcoesRecalculo& acoes);
};

// AjustaDiferencasRateio: the rounding remainder of the apportioned discount
// and expenses to the item of largest value (only when the items add up to
// products plus services), that item's cost split corrected on its highest-id
// row, and, with an invoice discount, the unit costs of the items. Runs
// inside the caller's transaction. StRetidoNoCusto: the split must also carry
// the item's retained ST.
void AjustaDiferencasRateio(platform::db::Transaction& transacao, const platform::Decimal& DescontoNota,
                            const platform::Decimal& DespesasNota, const QVariant& SequencialNotaEntrada,
                            const platform::Decimal& TotalProdutos, bool StRetidoNoCusto = true);

}  // namespace korva::nota_entrada
