/*
 * Spreads an invoice's discount and accessory expenses over its items again when the header
 * amounts change. Inicia takes the starting amounts; Recalcula compares novos with antigos, asks
 * before manual tax changes are lost and calls RecalculaItens. That method recomputes each
 * selected item's ICMS and shares, lets AjustaDiferencasRateio place the rounding remainder, then
 * saves the header and generates the taxation before one commit. The comparison uses novos while
 * the recalculation reads cabecalho, so both must hold the same amounts when Recalcula is called.
 */
#include "src/invoice_entry/RecalculoNotaEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ICMSItemEntradaBanco.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_entry/TributacaoNotaEntrada.h"
#include "src/records/invoice/RegistroCustosNotaEntrada.h"
#include "src/records/invoice/RegistroItemEntrada.h"

#include <optional>

namespace korva::nota_entrada {

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

// Null reads as zero, so an empty amount and a typed 0 compare as equal.
Decimal Valor(const DataSet& d, const char* campo)
{
    const auto* f = d.FieldByName(campo);
    return f->IsNull() ? Decimal() : f->AsDecimal();
}

// Amounts are bound as text and cast to numeric in the statement, so they do not pass through a
// double.
QVariant Texto(const Decimal& d) { return d.ToString(); }

// What the ICMS of the items asks of the database, read once for the whole
// walk: the company's country and the invoice's currency do not change in it.
class FonteICMSDaNota : public FonteICMSItemEntrada {
public:
    explicit FonteICMSDaNota(const QVariant& nota) : nota_(nota) {}

    // Leaves the item shares as they are; the remainder is settled once for the invoice by
    // AjustaDiferencasRateio after the walk.
    void AjustaRateio(double&, double&, double, double, double, double) override {}

    bool ImpostoContidoNoPreco() override
    {
        // An unset optional means not read yet, so a false answer is remembered as well. A missing
        // country converts to 0 and gives false.
        if (!impostoContido_)
            impostoContido_ = korva::sql::Valor(QStringLiteral("SELECT codigo_pais_empresa FROM korva.config_korva")).toInt()
                              == kPaisImpostoContido;
        return *impostoContido_;
    }

    bool NotaEmMoedaNacional(double) override
    {
        // The argument is ignored, as the invoice was fixed in the constructor. The query yields a
        // row only when the trimmed currency codes match; a null currency on either side gives
        // none, hence false.
        if (!moedaNacional_)
            moedaNacional_ = korva::sql::Valor(QStringLiteral(R"SQL(SELECT 1
  FROM korva_mat.nota_entrada n CROSS JOIN korva.config_korva c
 WHERE n.sequencial_nota_entrada = :sequencial_nota_entrada
   AND trim(n.codigo_indice::text) = trim(c.moeda_nacional::text))SQL"),
                                           {{"sequencial_nota_entrada", nota_}})
                                 .isValid();
        return *moedaNacional_;
    }

private:
    static constexpr int kPaisImpostoContido = 5860;
    QVariant nota_;
    std::optional<bool> impostoContido_;
    std::optional<bool> moedaNacional_;
};

ValoresRateio LeRateio(const DataSet& cabecalho)
{
    return {Valor(cabecalho, "TOTAL_PRODUTOS"), Valor(cabecalho, "DESCONTOS"), Valor(cabecalho, "DESPESAS_ACESSORIAS")};
}

}  // namespace

void RecalculoNotaEntrada::Inicia(const DataSet& cabecalho)
{
    // Must run before the amounts are edited, since antigos is the baseline for Recalcula and what
    // a refusal restores.
    antigos = LeRateio(cabecalho);
    novos = antigos;
}

bool RecalculoNotaEntrada::Recalcula(DataSet& cabecalho, const AcoesRecalculo& acoes)
{
    using platform::ui::MessageDlg;
    // Expenses need a products or a service amount beside them; service alone is enough to pass.
    // Abort leaves the method, so the focus moves first.
    if (novos.despesasAcessorias > Decimal() && novos.totalProdutos.IsZero()
        && Valor(cabecalho, "VALOR_SERVICO").IsZero()) {
        MessageDlg(QStringLiteral("Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!"),
                   platform::ui::mtError, {platform::ui::mbOK});
        if (acoes.FocaValorProdutos)
            acoes.FocaValorProdutos();
        platform::Abort();
    }
    const Decimal zero;
    // With no discount or expenses before or after, a new products total alone changes no share:
    // 100 to 150 stops here. A discount going from 10 to 0 continues, because the items still
    // carry their parts of the 10.
    if (novos == antigos
        || (novos.despesasAcessorias <= zero && antigos.despesasAcessorias <= zero && novos.descontos <= zero
            && antigos.descontos <= zero))
        return false;

    const auto itens = korva::sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #1754*/ MAX(nvl(tributacao_alterada_manual,0)) tributacao_alterada_manual,
       COUNT(tributacao_alterada_manual) qtd_itens
  FROM korva_mat.item_entrada
 WHERE sequencial_nota_entrada = :sequencial_nota_entrada)SQL"),
                                    {{"sequencial_nota_entrada", cabecalho.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
    if (itens->FieldByName("QTD_ITENS")->AsInteger() == 0)
        return false;
    if (itens->FieldByName("TRIBUTACAO_ALTERADA_MANUAL")->AsInteger() == 1
        && MessageDlg(QStringLiteral("Existem tributações que foram alteradas manualmente, devido a essa alteração as "
                                     "tributações serão reprocessadas e as alterações manuais serão perdidas, deseja "
                                     "continuar?"),
                      platform::ui::mtWarning, platform::ui::mbYesNo)
               != platform::ui::mrYes) {
        // A refusal puts the old amounts back in the header, which must be in an edit state before
        // its fields are set, and in novos, so the next call finds no difference.
        if (cabecalho.State() != DataSetState::Edit && cabecalho.State() != DataSetState::Insert)
            cabecalho.Edit();
        cabecalho.FieldByName("TOTAL_PRODUTOS")->SetAsDecimal(antigos.totalProdutos);
        cabecalho.FieldByName("DESCONTOS")->SetAsDecimal(antigos.descontos);
        cabecalho.FieldByName("DESPESAS_ACESSORIAS")->SetAsDecimal(antigos.despesasAcessorias);
        novos = antigos;
        return false;
    }
    RecalculaItens(cabecalho, acoes);
    if (acoes.AposRecalcular)
        acoes.AposRecalcular();
    // Moved only after the work succeeded: an exception leaves antigos unchanged and the next call
    // tries again.
    antigos = novos;
    return true;
}

void RecalculoNotaEntrada::RecalculaItens(const DataSet& cabecalho, const AcoesRecalculo& acoes)
{
    const QVariant nota = cabecalho.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
    const Decimal descontos = Valor(cabecalho, "DESCONTOS");
    const Decimal despesas = Valor(cabecalho, "DESPESAS_ACESSORIAS");
    const Decimal totalProdutos = Valor(cabecalho, "TOTAL_PRODUTOS");
    const Decimal servico = Valor(cabecalho, "VALOR_SERVICO");

    // The item writes, the remainder and the cost correction share this transaction. Commit is the
    // last step, so an exception in GravaCabecalho or GeraTributacao skips it.
    platform::db::Transaction transacao(BancoCompartilhado());
    // The invoice discount is apportioned only when no item has a discount of its own.
    const bool semDescontoItem =
        Decimal::Parse(korva::sql::Valor(QStringLiteral(R"SQL(select nvl(sum(valor_desconto_item),0) desc_item
  from korva_mat.item_entrada
 where sequencial_nota_entrada = :sequencial_nota_entrada)SQL"),
                                     {{"sequencial_nota_entrada", nota}})
                           .toString())
            .IsZero();
    // The left join keeps items without a tax situation. Items whose material or warehouse is null
    // or not positive are left out.
    const auto itens = korva::sql::Abre(QStringLiteral(R"SQL(SELECT i.sequencial_item_entrada, i.despesas_acessorias, i.desconto_nota, i.icms, i.reducao_icms,
       i.base_calculo_icms, i.valor_icms_nfe, i.valor_ipi, i.destaca_ipi_base_calculo_icms, i.valor_mercadoria,
       i.valor_frete, i.nao_considera_desconto, st.codigo_tipo_tributacao
  FROM korva_mat.item_entrada i
  LEFT JOIN korva_fis.situacao_tributaria st ON st.codigo_situacao_tributaria = i.codigo_situacao_tributaria
 WHERE i.sequencial_nota_entrada = :sequencial_nota_entrada
   AND i.codigo_material > 0
   AND i.codigo_almoxarifado > 0
 ORDER BY i.sequencial_item_entrada)SQL"),
                                    {{"sequencial_nota_entrada", nota}});
    FonteICMSDaNota fonte(nota);
    for (itens->First(); !itens->Eof(); itens->Next()) {
        auto f = [&](const char* campo) { return itens->FieldByName(campo)->AsFloat(); };
        // Carries data both ways: CalculaICMSItemEntrada works on it in place, and the item's
        // discount, expenses, rate, reduction, base and value are read back below.
        DadosICMSItemEntrada icms;
        icms.Aliquota = f("ICMS");
        icms.PercentualReducao = f("REDUCAO_ICMS");
        icms.BaseCalculo = f("BASE_CALCULO_ICMS");
        icms.DespesasItem = f("DESPESAS_ACESSORIAS");
        icms.ValorICMS = f("VALOR_ICMS_NFE");
        icms.DescontoNota = semDescontoItem ? descontos.ToDouble() : 0;
        icms.ValorMercadoria = f("VALOR_MERCADORIA");
        icms.TotalProdutosNota = (totalProdutos + servico).ToDouble();
        icms.DespesasAcessoriasNota = despesas.ToDouble();
        icms.ValorFrete = f("VALOR_FRETE");
        icms.ValorIPI = f("DESTACA_IPI_BASE_CALCULO_ICMS") == 1 ? f("VALOR_IPI") : 0;
        icms.TipoTributacao = f("CODIGO_TIPO_TRIBUTACAO");
        icms.RecalculaBase = 1;
        icms.CalculaValor = 1;
        icms.SequencialNotaEntrada = nota.toDouble();
        icms.SequencialItemEntrada = f("SEQUENCIAL_ITEM_ENTRADA");
        icms.NaoConsideraDesconto = f("NAO_CONSIDERA_DESCONTO");
        CalculaICMSItemEntrada(fonte, icms);

        const qint64 item = itens->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->AsLargeInt();
        registros::AtualizaRateioItem(transacao, item,
                                      {Valor(*itens, "DESCONTO_NOTA"), Valor(*itens, "DESPESAS_ACESSORIAS")},
                                      {Decimal::FromDouble(icms.DescontoItem), Decimal::FromDouble(icms.DespesasItem)},
                                      {Decimal::FromDouble(icms.Aliquota), Decimal::FromDouble(icms.PercentualReducao),
                                       Decimal::FromDouble(icms.BaseCalculo), Decimal::FromDouble(icms.ValorICMS)});
    }
    // Needs the shares of the walked items written first, as it compares the items' sums with the
    // invoice amounts.
    AjustaDiferencasRateio(transacao, descontos, despesas, nota, totalProdutos, stRetidoNoCusto);
    if (acoes.GravaCabecalho)
        acoes.GravaCabecalho();
    GeraTributacao(nota);
    transacao.Commit();
}

// Works in three dependent steps: the share remainder goes to one item, that item's cost rows are
// brought in line with its new value, and unit values are updated for a discount. A discount of
// 10.00 split as 3.33 on three items leaves 0.01 to place.
void AjustaDiferencasRateio(platform::db::Transaction& transacao, const Decimal& DescontoNota,
                            const Decimal& DespesasNota, const QVariant& SequencialNotaEntrada,
                            const Decimal& TotalProdutos, bool StRetidoNoCusto)
{
    const qint64 nota = registros::InteiroDe(SequencialNotaEntrada).value_or(0);
    // The window sums cover all the invoice's items because they are computed before LIMIT 1,
    // which keeps the item of highest value, the lowest id on a tie. The outer test gives no row
    // when the items do not add up to the header's products plus service, or when neither discount
    // nor expenses are positive.
    const auto resto = korva::sql::Abre(QStringLiteral(R"SQL(SELECT x.sequencial_item_entrada,
       x.descontos - x.desconto_nota_item diferenca_desconto,
       x.despesas_acessorias - x.acrescimo_nota_item diferenca_despesas_acessorias
  FROM (SELECT ie.sequencial_item_entrada,
               SUM(nvl(ie.acrescimo_nota,0)) over() acrescimo_nota_item,
               SUM(nvl(ie.desconto_nota,0)) over() desconto_nota_item,
               SUM(ie.valor_total) over() total_produtos_item,
               nvl(CAST(:p_desconto_nota AS numeric),0) descontos,
               nvl(CAST(:p_acrescimo_nota AS numeric),0) despesas_acessorias,
               nvl(ne.total_produtos,0) + nvl(ne.valor_servico,0) total_produtos_nota,
               ie.valor_total
          FROM korva_mat.nota_entrada ne
          JOIN korva_mat.item_entrada ie ON ie.sequencial_nota_entrada = ne.sequencial_nota_entrada
         WHERE ne.sequencial_nota_entrada = :sequencial_nota_entrada
         ORDER BY ie.valor_total DESC, ie.sequencial_item_entrada
         LIMIT 1) x
 WHERE x.total_produtos_nota = x.total_produtos_item
   AND (x.descontos > 0 OR x.despesas_acessorias > 0))SQL"),
                                   {{"p_desconto_nota", Texto(DescontoNota)},
                                    {"p_acrescimo_nota", Texto(DespesasNota)},
                                    {"sequencial_nota_entrada", SequencialNotaEntrada}});
    // Stays 0 unless a remainder is placed, and the cost query below then filters on id 0 instead
    // of a real item.
    QVariant alvo = 0;
    if (!resto->IsEmpty()) {
        const Decimal difDesconto = Valor(*resto, "DIFERENCA_DESCONTO");
        const Decimal difDespesas = Valor(*resto, "DIFERENCA_DESPESAS_ACESSORIAS");
        // A difference can be negative: shares adding to 10.01 for a discount of 10.00 give -0.01.
        if (!difDesconto.IsZero() || !difDespesas.IsZero()) {
            alvo = resto->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value();
            registros::SomaRestoRateioItem(transacao, registros::InteiroDe(alvo).value_or(0), nota,
                                           {difDesconto, difDespesas});
        }
    }
    // The whole difference goes to the highest-id row; the test and the
    // difference weigh the same amount (retained ST included when asked).
    const QString valorItem = StRetidoNoCusto ? QStringLiteral("(I.VALOR_TOTAL + NVL(I.DESPESAS_ACESSORIAS, 0) - "
                                                               "NVL(I.DESCONTO_NOTA, 0) + NVL(I.VALOR_ICMS_ST_RETIDO, 0))")
                                              : QStringLiteral("(I.VALOR_TOTAL + NVL(I.DESPESAS_ACESSORIAS, 0) - "
                                                               "NVL(I.DESCONTO_NOTA, 0))");
    // Runs after the remainder is added, so the item's value already includes it: 100.00 plus
    // expenses of 5.01 against cost rows adding to 105.00 gives 0.01. HAVING drops the row when
    // both sides agree.
    const auto rateio = korva::sql::Abre(QStringLiteral(R"SQL(SELECT %1 - SUM(O.VALOR) DIFERENCA,
       MAX(O.ID_OBJETO_CUSTO_ITEM_ENTRADA) ID_OBJETO_CUSTO_ITEM_ENTRADA
  FROM KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
  JOIN KORVA_MAT.ITEM_ENTRADA I
    ON I.CODIGO_MATERIAL = O.CODIGO_MATERIAL
   AND I.SEQUENCIAL_NOTA_ENTRADA = O.SEQUENCIAL_NOTA_ENTRADA
   AND I.CODIGO_ALMOXARIFADO = O.CODIGO_ALMOXARIFADO
 WHERE I.SEQUENCIAL_ITEM_ENTRADA = :P_SEQUENCIAL_ITEM_ENTRADA
 GROUP BY I.SEQUENCIAL_ITEM_ENTRADA, I.VALOR_TOTAL, I.DESPESAS_ACESSORIAS, I.DESCONTO_NOTA, I.VALOR_ICMS_ST_RETIDO
HAVING %1 <> SUM(O.VALOR))SQL").arg(valorItem),
                                     {{"P_SEQUENCIAL_ITEM_ENTRADA", alvo}});
    if (!rateio->IsEmpty() && !Valor(*rateio, "DIFERENCA").IsZero())
        registros::SomaAoCustoItem(transacao, rateio->FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")->AsLargeInt(),
                                   Valor(*rateio, "DIFERENCA"));

    // Takes the products total alone, without the service amount, and runs only for a positive
    // discount.
    if (DescontoNota > Decimal())
        registros::AtualizaValorUnitarioComDesconto(transacao, nota, DescontoNota, TotalProdutos);
}

}  // namespace korva::nota_entrada
