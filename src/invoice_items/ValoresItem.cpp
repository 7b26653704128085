/*
 * Works out the money fields of an incoming invoice item directly on the dataset row it is given.
 * One function goes from quantity and unit value to the goods value, another goes back from the
 * goods value to the unit value, and a third adds the taxes into the item total, so it has to run
 * after the goods value is settled. Nothing here posts the row. Two lookups ask the database for
 * the discounts already stored and for the purchase conversion factor.
 */
#include "src/invoice_items/ValoresItem.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "src/invoice_items/ArredondamentoItem.h"
#include "src/invoice_items/CamposItem.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::itens_entrada {

using platform::Decimal;
using platform::db::DataSet;

using namespace campos;

namespace {

void Aviso(const QString& texto)
{
    platform::ui::MessageDlg(texto, platform::ui::mtWarning, {platform::ui::mbOK});
}

}  // namespace

bool Valor_Total_Item(DataSet& item)
{
    const Decimal bruto = Redonda(Dec(item, "QUANTIDADE_CONVERSAO") * Dec(item, "VALOR_UNITARIO_ITEM"), 2);
    bool aceito = true;
    // A discount equal to the gross passes. The check comes before the percentage is read, so it
    // also covers a value that the percentage would override.
    if (Dec(item, "VALOR_DESCONTO_ITEM") > bruto) {
        Aviso(QStringLiteral("O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços."));
        Grava(item, "VALOR_DESCONTO_ITEM", Decimal());
        aceito = false;
    }
    const Decimal percentual = Dec(item, "PERCENTUAL_DESCONTO_ITEM");
    // With 3 × 10.00 the gross is 30.00; a percentage of 10 takes off 3.00 and leaves 27.00,
    // whatever the discount value holds.
    const Decimal desconto = !percentual.IsZero() ? Div(bruto * percentual, kCem) : Dec(item, "VALOR_DESCONTO_ITEM");
    // A zero gross leaves the goods value alone, so one entered without a unit value survives for
    // Valor_Unitario_Item to work from.
    if (!bruto.IsZero())
        Grava(item, "VALOR_MERCADORIA", bruto - desconto);
    return aceito;
}

bool Valor_Unitario_Item(DataSet& item)
{
    const Decimal mercadoria = Dec(item, "VALOR_MERCADORIA");
    // True here means that nothing was refused, not that a unit value was written.
    if (mercadoria <= Decimal() || Dec(item, "VALOR_UNITARIO_ITEM") > Decimal())
        return true;
    const Decimal percentual = Dec(item, "PERCENTUAL_DESCONTO_ITEM");
    const Decimal quantidade = Dec(item, "QUANTIDADE_CONVERSAO");
    // Must precede the division below, whose divisor of 100 less the percentage would be zero or
    // negative.
    if (percentual >= kCem) {
        Aviso(QStringLiteral("Não é possível calcular o Valor Unitário com desconto de 100% ou mais. Por favor verifique!"));
        return false;
    }
    if (quantidade.IsZero()) {
        Aviso(QStringLiteral("Não é possível calcular o Valor Unitário sem a Quantidade Compra. Por favor verifique!"));
        return false;
    }
    // The goods value is net, so the discount is put back first: 90.00 at 10 % gives 90 × 100 / 90
    // = 100.00, and a quantity of 4 makes the unit value 25.
    const Decimal bruto = percentual <= Decimal() ? mercadoria + Dec(item, "VALOR_DESCONTO_ITEM")
                                                  : Div(mercadoria * kCem, kCem - percentual);
    Grava(item, "VALOR_UNITARIO_ITEM", Div(bruto, quantidade));
    return true;
}

void Valor_Total(DataSet& item)
{
    Grava(item, "VALOR_TOTAL", Dec(item, "VALOR_MERCADORIA") + Dec(item, "VALOR_IPI") + Dec(item, "VALOR_ICMS_ST"));
}

Decimal SomaDescontosItens(const QVariant& SequencialNotaEntrada, const QVariant& SequencialItemEntrada)
{
    // A null or 0 item key makes the first half of the OR true and keeps every row; key 7 leaves
    // out item 7 alone.
    const QVariant soma = korva::sql::Valor(QStringLiteral(R"SQL(SELECT nvl(sum(nvl(valor_desconto_item, 0)), 0)
  FROM korva_mat.item_entrada
 WHERE sequencial_nota_entrada = :sequencial_nota_entrada
   AND (nvl(CAST(:sequencial_item_entrada AS numeric), 0) = 0 OR sequencial_item_entrada <> :sequencial_item_entrada))SQL"),
                                        {{"sequencial_nota_entrada", SequencialNotaEntrada},
                                         {"sequencial_item_entrada", SequencialItemEntrada}});
    return soma.isNull() ? Decimal() : Decimal::Parse(soma.toString());
}

Decimal FatorConversaoCompra(const QVariant& CodigoMaterial, const QVariant& Unidade)
{
    const QVariant fator = korva::sql::Valor(QStringLiteral("SELECT korva_mat.f_fator_conversao_compra("
                                                        "CAST(:cod_material AS numeric), CAST(:unidade AS varchar))"),
                                         {{"cod_material", CodigoMaterial.toLongLong()}, {"unidade", Unidade}});
    return fator.isNull() ? Decimal(1) : Decimal::Parse(fator.toString());
}

}  // namespace korva::itens_entrada
