#pragma once

#include "platform/core/Decimal.h"

#include <QVariant>

namespace platform::db {
class DataSet;
}

// Quantities and values of an incoming item: the goods value from quantity,
// unit value and discount, the unit value from the goods value and the item
// total. The average unit cost that enters stock is a rule of the item row
// (src/records/invoice/CustoMedioItemEntrada.h).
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

}  // namespace korva::itens_entrada
