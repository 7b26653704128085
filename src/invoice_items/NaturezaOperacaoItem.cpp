/*
 * Checks the CFOP and the PIS/COFINS code of an incoming item and fills in the columns that depend
 * on them. ValidaNaturezaOperacaoItem goes from the credit links to the existence of the CFOP and
 * then to the states, stopping at the first refusal. It puts the row into edit itself before
 * filling the credit columns, while AplicaSituacaoPisCofins writes without doing so. Both write
 * through Define, which skips columns the data set does not have. TipoNaturezaDosEstados returns
 * the same kind codes that the state check compares with.
 */
#include "src/invoice_items/NaturezaOperacaoItem.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "src/invoice_items/ChecagensImpostoItem.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::itens_entrada {

using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

// A match with PaisEmpresa bypasses the credit and state checks, but the CFOP must still exist in
// natureza_operacao.
constexpr int kPaisIva = 5860;

void Erro(const QString& texto)
{
    platform::ui::MessageDlg(texto, platform::ui::mtError, {platform::ui::mbOK});
}

void Define(DataSet& item, const char* campo, const QVariant& valor)
{
    if (auto* f = item.FindField(QLatin1String(campo)))
        f->SetValue(valor);
}

// A column missing from the data set counts as empty; the Define that follows then ignores it as
// well.
bool Vazio(const DataSet& item, const char* campo)
{
    const auto* f = item.FindField(QLatin1String(campo));
    return !f || f->IsNull();
}

}  // namespace

bool ValidaNaturezaOperacaoItem(DataSet& item, const DadosNotaItem& nota, int PaisEmpresa, bool CfopAlterado)
{
    const QVariant cfop = item.FieldByName("CODIGO_NATUREZA_OPERACAO")->Value();
    const QString codigo = item.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString();
    const bool iva = PaisEmpresa == kPaisIva;
    if (!iva) {
        if (!ValidaCFOPEntrada(cfop))
            return false;
        // Each min() subquery returns one row even without links, so the cross join produces a
        // single row and the WHERE drops it only when both codes are null. With just one link the
        // row survives, which is why each code is also tested for null below. The left joins keep
        // a code whose description is not found.
        const auto credito = korva::sql::Abre(QStringLiteral(R"SQL(/*PRG# 6775*/ SELECT b.codigo_base_credito, bc.descricao descricao_base_credito,
       t.codigo_tipo_credito, tc.descricao descricao_tipo_credito
  FROM (SELECT min(codigo_base_credito) codigo_base_credito FROM korva_fis.base_credito_cfop
         WHERE codigo_natureza_operacao = :natureza) b
 CROSS JOIN (SELECT min(codigo_tipo_credito) codigo_tipo_credito FROM korva_fis.tipo_credito_cfop
              WHERE codigo_natureza_operacao = :natureza) t
  LEFT JOIN korva_fis.base_credito_pis_cofins bc ON bc.codigo_credito = b.codigo_base_credito
  LEFT JOIN korva_fis.tipo_credito_pis_cofins tc ON tc.codigo_credito = t.codigo_tipo_credito
 WHERE b.codigo_base_credito IS NOT NULL OR t.codigo_tipo_credito IS NOT NULL)SQL"),
                                          {{"natureza", cfop}});
        if (credito->IsEmpty() || credito->FieldByName("CODIGO_BASE_CREDITO")->IsNull()
            || credito->FieldByName("CODIGO_TIPO_CREDITO")->IsNull()) {
            // One missing link is enough to clear both pairs, so no code from an earlier CFOP
            // remains beside the refusal.
            for (const char* campo : {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO",
                                      "DESCRICAO_TIPO_CREDITO"})
                Define(item, campo, QVariant());
            Erro(QStringLiteral("É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de "
                                "Natureza de Operação, para o CFOP %1! Por favor, verifique!")
                     .arg(codigo));
            return false;
        }
        // The credit columns are written next, so a row that is only being browsed is put into
        // edit first; one already in edit or insert is left in that state.
        if (item.State() != DataSetState::Edit && item.State() != DataSetState::Insert)
            item.Edit();
        // If the CFOP is linked to bases 1 and 4 and the item holds 4, an unchanged CFOP keeps the
        // 4, while a changed one replaces it with 1, the lowest. Code and description are written
        // together so they cannot disagree, and base and type are decided separately.
        if (CfopAlterado || Vazio(item, "CODIGO_BASE_CREDITO")) {
            Define(item, "CODIGO_BASE_CREDITO", credito->FieldByName("CODIGO_BASE_CREDITO")->Value());
            Define(item, "DESCRICAO_BASE_CREDITO", credito->FieldByName("DESCRICAO_BASE_CREDITO")->Value());
        }
        if (CfopAlterado || Vazio(item, "CODIGO_TIPO_CREDITO")) {
            Define(item, "CODIGO_TIPO_CREDITO", credito->FieldByName("CODIGO_TIPO_CREDITO")->Value());
            Define(item, "DESCRICAO_TIPO_CREDITO", credito->FieldByName("DESCRICAO_TIPO_CREDITO")->Value());
        }
    }
    const auto natureza = korva::sql::Abre(QStringLiteral("/*PRG #1757*/ SELECT tipo_natureza, nome FROM korva_mat.natureza_operacao "
                                                      "WHERE codigo_natureza_operacao = :natureza"),
                                       {{"natureza", cfop}});
    if (natureza->IsEmpty()) {
        Erro(QStringLiteral("CFOP inexistente !"));
        return false;
    }
    // Freight accepts a CFOP of any state kind, and this return also comes before the description
    // is written.
    if (nota.EhFrete != 0)
        return true;
    if (!iva) {
        const QString tipo = natureza->FieldByName("TIPO_NATUREZA")->AsString();
        // A company in SP needs "DE" for a supplier in SP, "FE" for one in RJ and "EI" for one in
        // EX.
        const bool mesmoEstado = nota.UfEmpresa == nota.UfClienteFornecedor;
        const bool exterior = nota.UfClienteFornecedor == u"EX";
        if (mesmoEstado && tipo != u"DE") {
            Erro(QStringLiteral("Não pode utilizar este CFOP, pois não é de Dentro do Estado!"));
            return false;
        }
        if (exterior && tipo != u"EI") {
            Erro(QStringLiteral("Não pode utilizar esta CFOP, pois não é Exportação/Importação !"));
            return false;
        }
        if (!mesmoEstado && !exterior && tipo != u"FE") {
            Erro(QStringLiteral("Não pode utilizar este CFOP, pois não é Fora do Estado!"));
            return false;
        }
    }
    // Written after the last refusal, so a rejected CFOP does not leave its description on the
    // item.
    Define(item, "DESCRICAO_NATUREZA_OPERACAO", natureza->FieldByName("NOME")->Value());
    return true;
}

bool AplicaSituacaoPisCofins(DataSet& item, const DadosNotaItem& nota, bool CodigoAlterado)
{
    // The company is a left join, so a missing company row does not hide the tax code: its
    // incidence is then null, nvl turns it into 1 and the non-cumulative rates are taken.
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(/*PRG #1757*/ SELECT s.codigo_tipo_tributacao, nvl(s.incide_custo_medio, 0) incide_custo_medio,
       CASE WHEN nvl(e.incidencia_trib_pis_cofins, 1) = 1 THEN s.aliquota_pis_nao_cumulativo ELSE s.aliquota_pis_cumulativo END
           aliq_pis_default,
       CASE WHEN nvl(e.incidencia_trib_pis_cofins, 1) = 1 THEN s.aliquota_cofins_nao_cumulativo
            ELSE s.aliquota_cofins_cumulativo END
           aliq_cofins_default,
       nvl(s.possui_excecao_base_pis_cofins, 0) possui_excecao_base_pis_cofins,
       nvl(s.deduz_icms_base_pis, 0) deduz_icms_base_pis, nvl(s.deduz_icms_base_cofins, 0) deduz_icms_base_cofins,
       nvl(s.deduz_fecp_base_pis, 0) deduz_fecp_base_pis, nvl(s.deduz_fecp_base_cofins, 0) deduz_fecp_base_cofins
  FROM korva_fis.situacao_tributaria_pis_cofins s
  LEFT JOIN korva_fis.empresa e ON e.codigo_empresa = :empresa
 WHERE s.codigo_situacao_tributaria = :situacao)SQL"),
                                {{"empresa", nota.CodigoEmpresa},
                                 {"situacao", item.FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString()}});
    // Leaves before the first write, so an unknown code does not alter the item.
    if (q->IsEmpty())
        return false;
    // Both conditions are needed: a code of tributation type 1 that does not enter the average
    // cost gives 0. PIS and COFINS receive the same answer.
    const bool credita = q->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger() == 1
                         && q->FieldByName("INCIDE_CUSTO_MEDIO")->AsInteger() == 1;
    Define(item, "CREDITA_PIS", credita ? 1 : 0);
    Define(item, "CREDITA_COFINS", credita ? 1 : 0);
    // The query's aliases match the item's column names, so one loop can copy them; renaming
    // either side breaks the copy. The nvl calls in the query turn nulls into 0.
    for (const char* campo : {"POSSUI_EXCECAO_BASE_PIS_COFINS", "DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_BASE_COFINS",
                              "DEDUZ_FECP_BASE_PIS", "DEDUZ_FECP_BASE_COFINS"})
        Define(item, campo, q->FieldByName(QLatin1String(campo))->Value());
    // Default rates are applied only for a new code, so rates already on the item survive when the
    // same code is checked again.
    if (CodigoAlterado) {
        Define(item, "ALIQUOTA_PERCENTUAL_PIS", q->FieldByName("ALIQ_PIS_DEFAULT")->Value());
        Define(item, "ALIQUOTA_PERCENTUAL_COFINS", q->FieldByName("ALIQ_COFINS_DEFAULT")->Value());
    }
    return true;
}

QString TipoNaturezaDosEstados(const DadosNotaItem& nota)
{
    if (nota.EhFrete == 1)
        return {};
    if (nota.UfEmpresa == nota.UfClienteFornecedor)
        return QStringLiteral("DE");
    if (nota.UfClienteFornecedor == u"EX")
        return QStringLiteral("EI");
    return QStringLiteral("FE");
}

}  // namespace korva::itens_entrada
