/*
 * Works out the ICMS of one incoming invoice item: its share of the invoice's discount and
 * expenses, the tax base and the tax value. The overload without a source builds a FonteBanco and
 * hands over to the one that holds the arithmetic, which reaches the database only through that
 * source. The steps run in a fixed order (shares, optional adjustment, base, value) because each
 * reads what the one before left. Aliquota, PercentualReducao and BaseCalculo are read as well as
 * written, so the caller's values decide part of the path.
 */
#include "src/foundation/ICMSItemEntrada.h"

#include "platform/db/Query.h"
#include "src/foundation/BancoCompartilhado.h"
#include "src/foundation/Numeros.h"

namespace korva {

namespace {

using platform::db::Query;

// Compared with codigo_pais_empresa of the configuration; a match selects the calculation in which
// the tax is part of the price.
constexpr double kPaisImpostoContido = 5860;

// Shares and bases are computed in extended precision, as the original's
// expressions are, and stored as doubles through Arredonda.
double Centavos(long double valor) { return Arredonda(2, static_cast<double>(valor)); }

// The item's share of an invoice amount, by the weight of its goods value.
double Rateio(double valorMercadoria, double totalProdutosNota, double valorNota)
{
    // An invoice without a products total has nothing to apportion by.
    if (totalProdutosNota == 0)
        return 0;
    // Goods of 200 in an invoice of 1000 with a discount of 50 weigh 20 percent and take 10.00.
    // Each share is rounded alone, so the shares of an invoice need not add up to its amount;
    // AjustaDescontoDespesaItem deals with that remainder.
    return Centavos(static_cast<long double>(valorMercadoria) * 100 / totalProdutosNota * valorNota / 100);
}

// Answers the calculation's questions from the shared database. Nothing is kept between calls:
// each question runs its own query.
class FonteBanco : public FonteICMSItemEntrada {
public:
    void AjustaRateio(double& Desconto, double& Despesas, double SequencialNotaEntrada, double SequencialItemEntrada,
                      double DespesasNota, double DescontoNota) override
    {
        AjustaDescontoDespesaItem(Desconto, Despesas, SequencialNotaEntrada, SequencialItemEntrada, DespesasNota,
                                  DescontoNota, 0);
    }

    bool ImpostoContidoNoPreco() override
    {
        Query q(&BancoCompartilhado());
        q.SQL() << QStringLiteral("SELECT codigo_pais_empresa FROM korva.config_korva");
        q.Open();
        // Without a configuration row the answer is false, which selects the plain percentage
        // calculation.
        return !q.IsEmpty() && q.FieldByName(QStringLiteral("codigo_pais_empresa"))->AsFloat() == kPaisImpostoContido;
    }

    bool NotaEmMoedaNacional(double SequencialNotaEntrada) override
    {
        Query q(&BancoCompartilhado());
        // The join brings the invoice's index and the configured national currency in one row. A
        // missing invoice or an empty configuration gives no row, and the answer is then false.
        q.SQL() << QStringLiteral("SELECT n.codigo_indice, c.moeda_nacional")
                << QStringLiteral("  FROM korva_mat.nota_entrada n CROSS JOIN korva.config_korva c")
                << QStringLiteral(" WHERE n.sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric)");
        q.ParamByName(QStringLiteral("sequencial_nota_entrada"))->SetAsFloat(SequencialNotaEntrada);
        q.Open();
        if (q.IsEmpty())
            return false;
        const auto* indice = q.FieldByName(QStringLiteral("codigo_indice"));
        const auto* moeda = q.FieldByName(QStringLiteral("moeda_nacional"));
        // Trimming keeps padding blanks from making equal codes differ. A null on either side
        // answers false, and the amounts then keep two decimals.
        return !indice->IsNull() && !moeda->IsNull() && indice->AsString().trimmed() == moeda->AsString().trimmed();
    }
};

}  // namespace

void CalculaICMSItemEntrada(double& Aliquota, double& PercentualReducao, double& BaseCalculo, double DescontoNota,
                            double ValorMercadoria, double TotalProdutosNota, double DespesasAcessoriasNota,
                            double ValorFrete, double ValorIPI, double TipoTributacao, double AjustaRateio,
                            double& DescontoItem, double& DespesasItem, double& ValorICMS, double RecalculaBase,
                            double CalculaValor, double SequencialNotaEntrada, double SequencialItemEntrada,
                            double NaoConsideraDesconto, double Transferencia090, double PercentualDiferimento,
                            double ValorDescontoItem, double ModalidadeBase, double ValorPauta)
{
    FonteBanco fonte;
    CalculaICMSItemEntrada(fonte, Aliquota, PercentualReducao, BaseCalculo, DescontoNota, ValorMercadoria,
                           TotalProdutosNota, DespesasAcessoriasNota, ValorFrete, ValorIPI, TipoTributacao,
                           AjustaRateio, DescontoItem, DespesasItem, ValorICMS, RecalculaBase, CalculaValor,
                           SequencialNotaEntrada, SequencialItemEntrada, NaoConsideraDesconto, Transferencia090,
                           PercentualDiferimento, ValorDescontoItem, ModalidadeBase, ValorPauta);
}

void CalculaICMSItemEntrada(FonteICMSItemEntrada& Fonte, double& Aliquota, double& PercentualReducao,
                            double& BaseCalculo, double DescontoNota, double ValorMercadoria,
                            double TotalProdutosNota, double DespesasAcessoriasNota, double ValorFrete,
                            double ValorIPI, double TipoTributacao, double AjustaRateio, double& DescontoItem,
                            double& DespesasItem, double& ValorICMS, double RecalculaBase, double CalculaValor,
                            double SequencialNotaEntrada, double SequencialItemEntrada,
                            double NaoConsideraDesconto, double Transferencia090, double PercentualDiferimento,
                            double ValorDescontoItem, double ModalidadeBase, double ValorPauta)
{
    // Cleared first because the shares below are written only for amounts above zero, and the
    // adjustment adds to whatever it finds.
    DescontoItem = 0;
    DespesasItem = 0;
    // From here on the goods value includes ValorDescontoItem, so the shares and the base both
    // start from the raised value.
    ValorMercadoria = ValorMercadoria + ValorDescontoItem;
    if (DescontoNota > 0)
        DescontoItem = Rateio(ValorMercadoria, TotalProdutosNota, DescontoNota);
    if (DespesasAcessoriasNota > 0)
        DespesasItem = Rateio(ValorMercadoria, TotalProdutosNota, DespesasAcessoriasNota);
    // Has to run before the base is computed, as calculaBase reads both shares.
    if (AjustaRateio == 1)
        Fonte.AjustaRateio(DescontoItem, DespesasItem, SequencialNotaEntrada, SequencialItemEntrada,
                           DespesasAcessoriasNota, DescontoNota);

    auto calculaBase = [&] {
        // ValorPauta replaces the goods value only in modality 1 and when positive. Goods 1000,
        // IPI 50, expenses 10, freight 40 and discount 100 sum to 1000; a reduction of 20 percent
        // takes off 200.00 and leaves a base of 800.00.
        const double valor = ModalidadeBase == 1 && ValorPauta > 0 ? ValorPauta : ValorMercadoria;
        long double soma = static_cast<long double>(valor) + ValorIPI + DespesasItem + ValorFrete;
        if (NaoConsideraDesconto == 0)
            soma -= DescontoItem;
        const double reducao = Centavos(soma * PercentualReducao / 100);
        BaseCalculo = Centavos(soma - reducao);
    };
    auto calculaValor = [&] {
        if (!Fonte.ImpostoContidoNoPreco()) {
            ValorICMS = Centavos(static_cast<long double>(BaseCalculo) * Aliquota / 100);
            return;
        }
        // The tax is contained in the base; the national currency has no cents.
        const auto casas = static_cast<std::uint8_t>(Fonte.NotaEmMoedaNacional(SequencialNotaEntrada) ? 0 : 2);
        BaseCalculo = Arredonda(casas, BaseCalculo);
        // A base of 1100 at 10 percent: (100 + 10) / 10 = 11, so the tax is 1100 / 11 = 100 and
        // the base leaves as 1000. A zero rate is handled apart because the formula divides by it.
        ValorICMS = Aliquota == 0
                        ? 0
                        : Arredonda(casas, static_cast<double>(BaseCalculo / ((100.0L + Aliquota) / Aliquota)));
        BaseCalculo = BaseCalculo - ValorICMS;
    };
    // A deferral of 30 percent leaves a factor of 0.7, turning a tax of 18.00 into 12.60. The
    // factor is applied to the rounded tax and the product is not rounded again.
    const long double parteNaoDiferida = 1 - static_cast<long double>(PercentualDiferimento) / 100;

    if (TipoTributacao != 1 && Transferencia090 == 0) {
        // Rate and reduction are cleared before calculaBase runs, so the base it gives is the
        // full, unreduced sum.
        Aliquota = 0;
        PercentualReducao = 0;
        if (BaseCalculo == 0 || RecalculaBase == 1)
            calculaBase();
        if (CalculaValor == 1)
            ValorICMS = 0;
    } else if (TipoTributacao != 1 && Transferencia090 == 1) {
        // Takes the caller's base and rate as they come, whatever RecalculaBase and CalculaValor
        // say, and does not ask the source whether the tax is contained.
        ValorICMS = static_cast<double>(Centavos(static_cast<long double>(BaseCalculo) * Aliquota / 100) * parteNaoDiferida);
    } else {
        // Without a positive goods value the caller's base stays, even when a recalculation is
        // asked for.
        if ((BaseCalculo == 0 || RecalculaBase == 1) && ValorMercadoria > 0)
            calculaBase();
        if (CalculaValor == 1) {
            calculaValor();
            ValorICMS = static_cast<double>(ValorICMS * parteNaoDiferida);
        }
    }
}

void AjustaDescontoDespesaItem(double& Desconto, double& Despesas, double SequencialNotaEntrada,
                               double SequencialItemEntrada, double DespesasNota, double DescontoNota,
                               [[maybe_unused]] double ValorProduto)
{
    // Gives the rounding remainder to one item. A discount of 10.00 over three equal items makes
    // shares of 3.33: the other two hold 6.66, this one brings 3.33, and the difference is 0.01.
    Query diferencas(&BancoCompartilhado());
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
    // No row means that the invoice has no other stored item or that neither amount is positive;
    // the shares then stay as they came.
    if (diferencas.IsEmpty())
        return;
    const double diferencaDesconto = diferencas.FieldByName(QStringLiteral("diferenca_desconto"))->AsFloat();
    const double diferencaDespesas = diferencas.FieldByName(QStringLiteral("diferenca_despesas"))->AsFloat();
    if (diferencaDesconto == 0 && diferencaDespesas == 0)
        return;

    // Only the item with the highest valor_total takes the remainder, and on a tie the lowest
    // sequential, so two items cannot both absorb it.
    Query maior(&BancoCompartilhado());
    maior.SQL() << QStringLiteral("SELECT i.sequencial_item_entrada")
                << QStringLiteral("  FROM korva_mat.item_entrada i")
                << QStringLiteral(" WHERE i.sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric)")
                << QStringLiteral(" ORDER BY i.valor_total DESC NULLS LAST, i.sequencial_item_entrada")
                << QStringLiteral(" LIMIT 1");
    maior.ParamByName(QStringLiteral("sequencial_nota_entrada"))->SetAsFloat(SequencialNotaEntrada);
    maior.Open();
    if (!maior.IsEmpty()
        && maior.FieldByName(QStringLiteral("sequencial_item_entrada"))->AsFloat() == SequencialItemEntrada) {
        // The difference may be negative: 20.00 over three equal items gives 6.67 each, 20.01 in
        // all, and this item loses 0.01.
        Desconto += diferencaDesconto;
        Despesas += diferencaDespesas;
    }
}

}  // namespace korva
