/*
 * Fills the social security withholding fields of an invoice item. Choosing a tax type loads its
 * rates into the record and then has the server work out the withheld amounts, after which the
 * totals are derived from the record. The item DataSet is the only thing the routines share, so
 * the rates and bases must be in it before CalculaImpostosPrevidencia runs, and the withheld
 * amounts before CalculaTotaisPrevidencia. The remaining routines fill the default base, check the
 * service code and deal with the legal proceedings attached to the item.
 */
#include "src/invoice_items/PrevidenciaItem.h"

#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::itens_entrada {

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

Decimal Dec(const DataSet& item, const char* campo) { return item.FieldByName(QLatin1String(campo))->AsDecimal(); }

bool EmEdicao(const DataSet& item)
{
    return item.State() == DataSetState::Edit || item.State() == DataSetState::Insert;
}

bool Marcado(const DataSet& item, const char* campo)
{
    return item.FieldByName(QLatin1String(campo))->AsInteger() == 1;
}

}  // namespace

// With 110 withheld, 30 by subcontractors and 20 under proceedings, the principal total is 60; an
// additional 40 less 10 is 30, and the general total is 90. Run it again after a change to any of
// the five inputs, as nothing here tracks them.
void CalculaTotaisPrevidencia(DataSet& item)
{
    const Decimal principal = Dec(item, "PREV_RETENCAO_PRINCIPAL") - Dec(item, "PREV_RETENCAO_SUBCONTRATADO")
                              - Dec(item, "PREV_VALOR_PROCESSO_PRINCIPAL");
    const Decimal adicional = Dec(item, "PREV_RETENCAO_ADICIONAL") - Dec(item, "PREV_VALOR_PROCESSO_ADICIONAL");
    item.FieldByName(QStringLiteral("PREV_TOTAL_PRINCIPAL"))->SetAsDecimal(principal);
    item.FieldByName(QStringLiteral("PREV_TOTAL_ADICIONAL"))->SetAsDecimal(adicional);
    item.FieldByName(QStringLiteral("PREV_TOTAL_GERAL"))->SetAsDecimal(principal + adicional);
}

// The calculation itself is done by the server function from one base and rate for the principal
// and three pairs for the 15, 20 and 25 year brackets; this routine only decides which results are
// stored.
void CalculaImpostosPrevidencia(DataSet& item)
{
    const auto valor = [&item](const char* campo) { return item.FieldByName(QLatin1String(campo))->AsDecimalString(); };
    const auto query = korva::sql::Abre(QStringLiteral(R"SQL(SELECT p_valor_principal, p_valor_adicional
  FROM pkg_item_entrada.calcular_impostos_previdencia(CAST(:p_prev_base_calculo AS numeric),
       CAST(:p_prev_aliquota AS numeric), CAST(:p_prev_base_15_anos AS numeric),
       CAST(:p_prev_aliquota_15_anos AS numeric), CAST(:p_prev_base_20_anos AS numeric),
       CAST(:p_prev_aliquota_20_anos AS numeric), CAST(:p_prev_base_25_anos AS numeric),
       CAST(:p_prev_aliquota_25_anos AS numeric)))SQL"),
                                    {{"p_prev_base_calculo", valor("PREV_BASE_CALCULO")},
                                     {"p_prev_aliquota", valor("PREV_ALIQUOTA")},
                                     {"p_prev_base_15_anos", valor("PREV_BASE_15_ANOS")},
                                     {"p_prev_aliquota_15_anos", valor("PREV_ALIQUOTA_15_ANOS")},
                                     {"p_prev_base_20_anos", valor("PREV_BASE_20_ANOS")},
                                     {"p_prev_aliquota_20_anos", valor("PREV_ALIQUOTA_20_ANOS")},
                                     {"p_prev_base_25_anos", valor("PREV_BASE_25_ANOS")},
                                     {"p_prev_aliquota_25_anos", valor("PREV_ALIQUOTA_25_ANOS")}});
    // Fields can be changed only in edit or insert, so in other states the result is dropped and
    // the totals stay as they are.
    if (!EmEdicao(item))
        return;
    // A ticked LIBERA flag means the amount in the record is kept as it is. The two flags are
    // independent, so one amount can be kept while the other is recalculated.
    if (!Marcado(item, "LIBERA_RETENCAO_PRINCIPAL"))
        item.FieldByName(QStringLiteral("PREV_RETENCAO_PRINCIPAL"))
            ->SetAsDecimal(query->FieldByName(QStringLiteral("P_VALOR_PRINCIPAL"))->AsDecimal());
    if (!Marcado(item, "LIBERA_RETENCAO_ADICIONAL"))
        item.FieldByName(QStringLiteral("PREV_RETENCAO_ADICIONAL"))
            ->SetAsDecimal(query->FieldByName(QStringLiteral("P_VALOR_ADICIONAL"))->AsDecimal());
    // Last, because the totals read the retentions written just above. It runs even when both
    // flags kept their amounts.
    CalculaTotaisPrevidencia(item);
}

// The returned value starts with true only when a type was found and applied. A blank code and an
// unknown one both return the default value, but only the unknown one shows a warning; in neither
// case are the rates in the item changed.
TipoImpostoPrevidencia AplicaTipoImpostoPrevidencia(DataSet& item, const QVariant& CategoriaEntrada,
                                                    const QVariant& CodigoFornecedor)
{
    // The description is a display column of the item record, when it has one.
    const auto descreve = [&item](const QVariant& texto) {
        if (auto* f = item.FindField(QStringLiteral("DESCRICAO_TIPO_IMPOSTO")))
            f->SetValue(texto);
    };
    const QVariant codigo = item.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"))->Value();
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty()) {
        descreve(QVariant());
        return {};
    }
    // The supplier is joined on the left so that an unknown or missing one does not hide the tax
    // type; its flag then counts as 0 and the principal rate is used instead of the CPRB one. A
    // null permitir_todas_categorias counts as 1, open to all categories; otherwise the category
    // must be linked to the type.
    const auto tipo = korva::sql::Abre(QStringLiteral(R"SQL(SELECT t.descricao, t.permitir_aliquotas_diversas,
       CASE WHEN nvl(f.previdencia_sobre_receita_bru, 0) = 1 THEN t.reinf_aliquota_cprb
            ELSE t.reinf_aliquota_principal END aliquota,
       t.reinf_aliquota_15_anos, t.reinf_aliquota_20_anos, t.reinf_aliquota_25_anos
  FROM korva_fis.tipo_imposto t
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = :codigo_fornecedor
 WHERE t.codigo_tipo_imposto = :codigo_tipo_imposto
   AND t.entrada = 1
   AND t.reinf_retencao_previdenciaria = 1
   AND (nvl(t.permitir_todas_categorias, 1) = 1
        OR EXISTS (SELECT 1 FROM korva_fis.tipo_imposto_categoria_entrada c
                    WHERE c.codigo_tipo_imposto = t.codigo_tipo_imposto
                      AND c.sequencial_categoria_entrada = :categoria)))SQL"),
                                   {{"codigo_tipo_imposto", codigo},
                                    {"codigo_fornecedor", CodigoFornecedor},
                                    {"categoria", CategoriaEntrada}});
    if (tipo->IsEmpty()) {
        descreve(QVariant());
        platform::ui::MessageDlg(QStringLiteral("Código tipo imposto informado não foi encontrado.\r Verifique o "
                                                "cadastro de Tipo Imposto!"),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        return {};
    }
    descreve(tipo->FieldByName(QStringLiteral("DESCRICAO"))->Value());
    const std::pair<const char*, const char*> aliquotas[] = {{"PREV_ALIQUOTA", "ALIQUOTA"},
                                                             {"PREV_ALIQUOTA_15_ANOS", "REINF_ALIQUOTA_15_ANOS"},
                                                             {"PREV_ALIQUOTA_20_ANOS", "REINF_ALIQUOTA_20_ANOS"},
                                                             {"PREV_ALIQUOTA_25_ANOS", "REINF_ALIQUOTA_25_ANOS"}};
    // Overwrites the item's four rates, including any typed before, with those of the type.
    for (const auto& [destino, origem] : aliquotas)
        item.FieldByName(QLatin1String(destino))->SetValue(tipo->FieldByName(QLatin1String(origem))->Value());
    // Only nulls become 0, so amounts already entered are kept. It has to precede the calculation
    // below, which reads the bases from the record.
    for (const char* campo : {"PREV_BASE_CALCULO", "PREV_RETENCAO_SUBCONTRATADO", "PREV_BASE_15_ANOS",
                              "PREV_BASE_20_ANOS", "PREV_BASE_25_ANOS", "PREV_RETENCAO_ADICIONAL"})
        if (auto* f = item.FieldByName(QLatin1String(campo)); f->IsNull())
            f->SetAsInteger(0);
    CalculaImpostosPrevidencia(item);
    return {true, tipo->FieldByName(QStringLiteral("PERMITIR_ALIQUOTAS_DIVERSAS"))->AsInteger() != 0};
}

// Returns false only for a code that was not found. A blank code is accepted and just clears the
// description.
bool AplicaTipoServicoPrevidencia(DataSet& item)
{
    const auto descreve = [&item](const QVariant& texto) {
        if (auto* f = item.FindField(QStringLiteral("DESCRICAO_TIPO_SERVICO")))
            f->SetValue(texto);
    };
    const QString codigo = item.FieldByName(QStringLiteral("CODIGO_TIPO_SERVICO"))->AsString().trimmed();
    if (codigo.isEmpty()) {
        descreve(QVariant());
        return true;
    }
    const QVariant descricao = korva::sql::Valor(QStringLiteral("SELECT descricao FROM korva_fis.v_reinf_classificacao_servicos "
                                                            "WHERE codigo = CAST(:codigo AS numeric)"),
                                             {{"codigo", codigo}});
    // Written before the null test so that an unknown code also clears the description of the
    // previous one.
    descreve(descricao);
    if (descricao.isNull()) {
        platform::ui::MessageDlg(QStringLiteral("Código tipo serviço informado não foi encontrado."),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        return false;
    }
    return true;
}

void PreencheBasePrevidencia(DataSet& item)
{
    // A base other than 0 is left alone, so this gives a starting value and does not follow later
    // changes in the goods value.
    if (Dec(item, "PREV_BASE_CALCULO") != Decimal())
        return;
    // Goods of 1000 with expenses of 50 and a discount of 30 give 1020, or 1050 when the item is
    // flagged to ignore the discount.
    Decimal base = Dec(item, "VALOR_MERCADORIA") + Dec(item, "DESPESAS_ACESSORIAS");
    if (!Marcado(item, "NAO_CONSIDERA_DESCONTO"))
        base -= Dec(item, "DESCONTO_NOTA");
    item.FieldByName(QStringLiteral("PREV_BASE_CALCULO"))->SetAsDecimal(base);
}

QString RetornaTipoProcesso(bool Principal) { return Principal ? QStringLiteral("P") : QStringLiteral("A"); }

// Stops the caller with an exception instead of returning a result. Without a process number any
// amount passes, 0 included.
void ChecaProcessoPrevidencia(const QVariant& NumeroProcesso, const Decimal& Valor)
{
    if (!NumeroProcesso.isNull() && !NumeroProcesso.toString().isEmpty() && Valor <= Decimal())
        throw platform::Exception(QStringLiteral("O valor retido não foi informado"));
}

// Adds up the proceedings of one type for the item; when there are none, nvl makes the result 0
// instead of null.
Decimal TotalProcessosPrevidencia(const QVariant& SequencialItemEntrada, const QString& Tipo)
{
    const auto query = korva::sql::Abre(QStringLiteral("SELECT nvl(sum(valor), 0) FROM korva_mat.item_entrada_processo "
                                                   "WHERE sequencial_item_entrada = :item AND tipo = :tipo"),
                                    {{"item", SequencialItemEntrada}, {"tipo", Tipo}});
    return query->Fields(0)->AsDecimal();
}

}  // namespace korva::itens_entrada
