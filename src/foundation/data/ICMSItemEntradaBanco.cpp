/*
 * Supplies the ICMS calculation of an incoming-invoice item with facts read from the database.
 * CalculaICMSItemEntrada hands the calculation a stateless source object whose overrides query the
 * shared connection when called. The apportionment override forwards to AjustaDescontoDespesaItem,
 * which compares the invoice totals with the sum over its items and may change the two amounts in
 * place through their references.
 */
#include "src/foundation/data/ICMSItemEntradaBanco.h"

#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"

namespace korva {

namespace {

using platform::db::Query;

constexpr double kPaisImpostoContido = 5860;

class FonteBanco : public FonteICMSItemEntrada {
public:
    void AjustaRateio(double& Desconto, double& Despesas, double SequencialNotaEntrada, double SequencialItemEntrada,
                      double DespesasNota, double DescontoNota) override
    {
        // The last argument, the product value, plays no part in the adjustment, so 0 will do.
        AjustaDescontoDespesaItem(Desconto, Despesas, SequencialNotaEntrada, SequencialItemEntrada, DespesasNota,
                                  DescontoNota, 0);
    }

    bool ImpostoContidoNoPreco() override
    {
        Query q(&BancoCompartilhado());
        q.SQL() << QStringLiteral("SELECT codigo_pais_empresa FROM korva.config_korva");
        q.Open();
        // A missing configuration row gives false, the same as any other country code.
        return !q.IsEmpty() && q.FieldByName("codigo_pais_empresa")->AsFloat() == kPaisImpostoContido;
    }

    bool NotaEmMoedaNacional(double SequencialNotaEntrada) override
    {
        Query q(&BancoCompartilhado());
        q.SQL() << QStringLiteral("SELECT n.codigo_indice, c.moeda_nacional")
                << QStringLiteral("  FROM korva_mat.nota_entrada n CROSS JOIN korva.config_korva c")
                << QStringLiteral(" WHERE n.sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric)");
        q.ParamByName(QStringLiteral("sequencial_nota_entrada"))->SetAsFloat(SequencialNotaEntrada);
        q.Open();
        // The cross join needs both sides, so the result is empty when either the invoice or the
        // configuration row is missing.
        if (q.IsEmpty())
            return false;
        const auto* indice = q.FieldByName("codigo_indice");
        const auto* moeda = q.FieldByName("moeda_nacional");
        // Compared as trimmed text, so "10 " equals "10". A null on either side gives false, even
        // when both are null.
        return !indice->IsNull() && !moeda->IsNull() && indice->AsString().trimmed() == moeda->AsString().trimmed();
    }
};

}  // namespace

void CalculaICMSItemEntrada(DadosICMSItemEntrada& Item)
{
    FonteBanco fonte;
    CalculaICMSItemEntrada(fonte, Item);
}

// For example, a discount of 10.00 split over three items gives 3.33 each. The other two items sum
// to 6.66, this item's 3.33 makes 9.99, and the difference of 0.01 raises this item to 3.34 if it
// is the largest.
void AjustaDescontoDespesaItem(double& Desconto, double& Despesas, double SequencialNotaEntrada,
                               double SequencialItemEntrada, double DespesasNota, double DescontoNota,
                               [[maybe_unused]] double ValorProduto)
{
    Query diferencas(&BancoCompartilhado());
    // This item's stored row is left out of the sums and the amounts passed in take its place, so
    // the result does not depend on whether they are already saved. SUM with OVER () repeats the
    // same differences on the row of each other item, and reading the first row is enough.
    diferencas.SQL()
        << QStringLiteral("SELECT CAST(:desconto_nota AS numeric)")
        << QStringLiteral("       - (SUM(i.desconto_nota) OVER () + CAST(:desconto AS numeric)) AS diferenca_desconto,")
        << QStringLiteral("       CAST(:despesas_nota AS numeric)")
        << QStringLiteral("       - (SUM(i.despesas_acessorias) OVER () + CAST(:despesas AS numeric)) AS diferenca_despesas")
        << QStringLiteral("  FROM korva_mat.item_entrada i")
        << QStringLiteral(" WHERE i.sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric)")
        << QStringLiteral("   AND i.sequencial_item_entrada <> CAST(:sequencial_item_entrada AS numeric)")
        << QStringLiteral("   AND (CAST(:desconto_nota AS numeric) > 0 OR CAST(:despesas_nota AS numeric) > 0)");
    diferencas.ParamByName(QStringLiteral("desconto_nota"))->SetAsFloat(DescontoNota);
    diferencas.ParamByName(QStringLiteral("desconto"))->SetAsFloat(Desconto);
    diferencas.ParamByName(QStringLiteral("despesas_nota"))->SetAsFloat(DespesasNota);
    diferencas.ParamByName(QStringLiteral("despesas"))->SetAsFloat(Despesas);
    diferencas.ParamByName(QStringLiteral("sequencial_nota_entrada"))->SetAsFloat(SequencialNotaEntrada);
    diferencas.ParamByName(QStringLiteral("sequencial_item_entrada"))->SetAsFloat(SequencialItemEntrada);
    diferencas.Open();
    // No row comes back when the invoice has no other item or neither invoice total is above zero;
    // both amounts then stay as they are.
    if (diferencas.IsEmpty())
        return;
    const double diferencaDesconto = diferencas.FieldByName("diferenca_desconto")->AsFloat();
    const double diferencaDespesas = diferencas.FieldByName("diferenca_despesas")->AsFloat();
    if (diferencaDesconto == 0 && diferencaDespesas == 0)
        return;

    Query maior(&BancoCompartilhado());
    // Equal values are settled by the lowest item number, so a single item qualifies for the
    // remainder. NULLS LAST is needed because PostgreSQL puts nulls first in a descending order.
    maior.SQL() << QStringLiteral("SELECT i.sequencial_item_entrada")
                << QStringLiteral("  FROM korva_mat.item_entrada i")
                << QStringLiteral(" WHERE i.sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric)")
                << QStringLiteral(" ORDER BY i.valor_total DESC NULLS LAST, i.sequencial_item_entrada")
                << QStringLiteral(" LIMIT 1");
    maior.ParamByName(QStringLiteral("sequencial_nota_entrada"))->SetAsFloat(SequencialNotaEntrada);
    maior.Open();
    if (!maior.IsEmpty()
        && maior.FieldByName("sequencial_item_entrada")->AsFloat() == SequencialItemEntrada) {
        // The remainder may be negative: items that sum to 10.01 against a total of 10.00 take
        // 0.01 away here.
        Desconto += diferencaDesconto;
        Despesas += diferencaDespesas;
    }
}

}  // namespace korva
