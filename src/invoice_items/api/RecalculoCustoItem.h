#pragma once

#include "platform/core/Decimal.h"

#include <QVariant>

namespace platform::db {
class DataSet;
}

// What the item form's unit-value step refreshes with the average cost, for
// an item row worked on outside the form (the older XML import's closing):
// the item's DIFAL before the cost is taken and its depreciation base after
// it. The items subsystem owns the rules; the frame registers them here.
namespace korva::itens_entrada {

class RecalculoCustoItem {
public:
    virtual ~RecalculoCustoItem() = default;
    // The DIFAL base and value of the item (a released base keeps its value).
    virtual void RecalculaDifal(platform::db::DataSet& item) = 0;
    // On a category that controls assets, the depreciation base after the
    // unit value changed from `custoAntes`.
    virtual void AtualizaBaseDepreciacao(platform::db::DataSet& item, const QVariant& categoria,
                                         const platform::Decimal& custoAntes) = 0;
};

namespace registro {
inline RecalculoCustoItem* recalculoCusto = nullptr;
}

inline void RegistraRecalculoCustoItem(RecalculoCustoItem* recalculo) { registro::recalculoCusto = recalculo; }

// Nullptr when the frame registered none.
inline RecalculoCustoItem* RecalculoCustoItemRegistrado() { return registro::recalculoCusto; }

}  // namespace korva::itens_entrada
