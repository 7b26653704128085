/*
 * Fills and checks an incoming invoice item once its material is typed. The functions share no
 * state: each queries the database, reads the invoice's values from DadosNotaItem or its
 * arguments, and writes into the item's DataSet, which none of them posts. Order matters in one
 * place: PreencheDadosMaterial puts the material's fiscal class into the item, and
 * AplicaRegrasImposto reads it from there to look up the tax rules. Columns reached through
 * FieldByName are required in the dataset, while those written through Define may be absent.
 * Checks report to the user by dialog and return the outcome to the caller.
 */
#include "src/invoice_items/EntradaMaterialItem.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/ConsultaSql.h"

#include <exception>

namespace korva::itens_entrada {

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::MessageDlg;

namespace {

// Writes a column only when the item's dataset has it, so datasets with different column sets can
// share this code. A Null value is written too and clears the field.
void Define(DataSet& item, const char* campo, const QVariant& valor)
{
    if (auto* f = item.FindField(QLatin1String(campo)))
        f->SetValue(valor);
}

// A rule element counts when it is above 0 (codes: not empty).
bool Presente(const QVariant& v, bool codigo)
{
    if (v.isNull() || !v.isValid())
        return false;
    // The two tests differ on zero. A tax code "00" is non-empty text and counts as present, while
    // a rate of 0 does not and leaves the item's field alone. Text that is not a number converts
    // to 0 and is absent as a rate.
    return codigo ? !v.toString().trimmed().isEmpty() : v.toDouble() > 0;
}

// Maps one element of a rule to the item column it fills.
struct Preenchimento {
    // Index into the rule's list, one of the Regra... constants.
    int Elemento;
    const char* Campo;
    // True for codes, which count when not blank; false for rates, which must be above 0.
    bool Codigo;
};

// Copies the rule's present elements into the item and adds their columns to the locked list. The
// list is only appended to, so the ICMS, IPI and PIS/COFINS rules can gather their columns in the
// same one.
void Preenche(DataSet& item, const TRetornaRegra& regra, std::initializer_list<Preenchimento> campos,
              QStringList& bloqueados)
{
    for (const auto& p : campos) {
        // A rule shorter than the index yields an invalid value, which Presente rejects, so a
        // short rule skips the column instead of reading past the end.
        const QVariant v = p.Elemento < regra.size() ? regra[p.Elemento] : QVariant();
        if (!Presente(v, p.Codigo))
            continue;
        Define(item, p.Campo, v);
        bloqueados << QLatin1String(p.Campo);
    }
}

// A stock cost flag of the rule, as an integer (anything not a number: 0).
void Credita(DataSet& item, const TRetornaRegra& regra, int elemento, const char* campo, QStringList& bloqueados)
{
    // Both a missing element and text that is not a whole number leave ok false, and the flag then
    // becomes 0.
    bool ok = false;
    const int valor = elemento < regra.size() ? regra[elemento].toString().toInt(&ok) : 0;
    // Unlike Preenche, this always writes: a found rule that gives no credit resets a flag left by
    // the previous material to 0. Only a value above 0 locks the field, so a 0 can still be
    // changed by the user.
    Define(item, campo, ok ? valor : 0);
    if (ok && valor > 0)
        bloqueados << QLatin1String(campo);
}

}  // namespace

// Only an unknown code fails. A Null code matches no row in the query and so fails as well.
bool ValidaMaterial(const QVariant& CodigoMaterial)
{
    const auto q = korva::sql::Abre(QStringLiteral("SELECT situacao FROM korva_mat.material WHERE codigo_material = :p_codigo_material"),
                                {{"p_codigo_material", CodigoMaterial}});
    if (q->IsEmpty()) {
        MessageDlg(QStringLiteral("Código Informado não é um material cadastrado!"), platform::ui::mtError,
                   {platform::ui::mbOK});
        return false;
    }
    // A blocked material shows the notice and still passes; callers cannot tell it from an
    // unblocked one by the result.
    if (q->Fields(0)->AsString() == u"B")
        MessageDlg(QStringLiteral("Código informado pertence a um material Bloqueado, verifique!"),
                   platform::ui::mtInformation, {platform::ui::mbOK});
    return true;
}

// Reads the material through the item's CODIGO_MATERIAL, so that column must be set before the
// call. The correlated subqueries keep the result to one row per material even when the report has
// several of its products; the lowest report item with that material supplies the description.
void PreencheDadosMaterial(DataSet& item, const QVariant& SequencialNotaEntrada)
{
    // An invoice that takes back a returned order names the material as the
    // order's products went out: the export description of one packed in the
    // order's containers, else the billing description.
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT m.nome, m.codigo_unidade_medida, u.descricao desc_unidade_entrada,
       nvl(m.destaca_ipi_base_calculo_icms, 0) destaca_ipi_base_calculo_icms, m.id_classificacao_fiscal,
       cf.codigo_ncm, korva.so_numero(cf.codigo_ncm) ncm, m.utiliza_lote_validade,
       CASE WHEN EXISTS (SELECT 1 FROM korva_ven.produto p JOIN korva_ven.composicao c ON c.sequencial_produto = p.sequencial_produto
                          WHERE p.codigo_material = m.codigo_material) THEN 1 ELSE 0 END possui_composicao,
       (SELECT 1 FROM korva_ven.boletim_ocorrencia_dev b
         WHERE b.sequencial_nota_entrada = :nota AND b.id_boletim_ocorrencia_dev > 0 LIMIT 1) possui_boletim,
       (SELECT p.descricao_exportacao
          FROM korva_ven.boletim_ocorrencia_dev b
          JOIN korva_ven.boletim_ocorrencia_dev_item bi ON bi.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev
          JOIN korva_ven.produto p ON p.sequencial_produto = bi.sequencial_produto
         WHERE b.sequencial_nota_entrada = :nota AND p.codigo_material = m.codigo_material
           AND EXISTS (SELECT 1 FROM korva_ven.container_produto cp
                        WHERE cp.sequencial_pedido = b.sequencial_pedido AND cp.sequencial_produto = p.sequencial_produto)
         ORDER BY bi.id_boletim_ocorrencia_dev_item LIMIT 1) descricao_exportacao,
       (SELECT p.descricao_faturamento
          FROM korva_ven.boletim_ocorrencia_dev b
          JOIN korva_ven.boletim_ocorrencia_dev_item bi ON bi.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev
          JOIN korva_ven.produto p ON p.sequencial_produto = bi.sequencial_produto
         WHERE b.sequencial_nota_entrada = :nota AND p.codigo_material = m.codigo_material
         ORDER BY bi.id_boletim_ocorrencia_dev_item LIMIT 1) descricao_faturamento
  FROM korva_mat.material m
  LEFT JOIN korva_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = m.id_classificacao_fiscal
  LEFT JOIN korva_mat.unidade_medida u ON u.codigo_unidade_medida = m.codigo_unidade_medida
 WHERE m.codigo_material = :codigo_material)SQL"),
                                {{"codigo_material", item.FieldByName("CODIGO_MATERIAL")->Value()},
                                 {"nota", SequencialNotaEntrada}});
    // An unknown material leaves the item's earlier data untouched.
    if (q->IsEmpty())
        return;
    QString nome = q->FieldByName("NOME")->AsString();
    // POSSUI_BOLETIM is 1 or Null, never 0, so the Null test is the whole check. The material's
    // own name stays when the report offers neither description.
    if (!q->FieldByName("POSSUI_BOLETIM")->IsNull()) {
        const QString exportacao = q->FieldByName("DESCRICAO_EXPORTACAO")->AsString();
        const QString faturamento = q->FieldByName("DESCRICAO_FATURAMENTO")->AsString();
        if (!exportacao.isEmpty())
            nome = exportacao;
        else if (!faturamento.isEmpty())
            nome = faturamento;
    }
    Define(item, "NOME_MATERIAL", nome);
    Define(item, "UNIDADE_ENTRADA", q->FieldByName("CODIGO_UNIDADE_MEDIDA")->Value());
    // These columns have the same name in the query and in the item, so one loop copies them; the
    // two above differ in name and are written one by one. ID_CLASSIFICACAO_FISCAL is the one the
    // tax rules depend on later.
    for (const char* campo : {"DESC_UNIDADE_ENTRADA", "DESTACA_IPI_BASE_CALCULO_ICMS", "CODIGO_NCM", "NCM",
                              "POSSUI_COMPOSICAO", "ID_CLASSIFICACAO_FISCAL"})
        Define(item, campo, q->FieldByName(QLatin1String(campo))->Value());
}

// Works in two passes, first testing all five values and then writing them, so a material with
// four of five changes nothing in the item.
bool AplicaParametrosIva(DataSet& item)
{
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT nome, iva_codigo_cfop, iva_rubro, iva_inciso, iva_caixa, iva_aliquota
  FROM korva_mat.material
 WHERE codigo_material = :material)SQL"),
                                {{"material", item.FieldByName("CODIGO_MATERIAL")->Value()}});
    // Source column of the material, then target column of the item. The nature, situation and
    // ICMS columns are also targets of AplicaRegrasImposto, so if both run on one item the later
    // call decides them.
    const std::pair<const char*, const char*> campos[] = {{"IVA_CODIGO_CFOP", "CODIGO_NATUREZA_OPERACAO"},
                                                          {"IVA_RUBRO", "CODIGO_SITUACAO_TRIBUTARIA"},
                                                          {"IVA_INCISO", "IVA_INCISO"},
                                                          {"IVA_CAIXA", "IVA_CAIXA"},
                                                          {"IVA_ALIQUOTA", "ICMS"}};
    // Starting from the empty test lets the && in the loop stop before any field of an empty
    // result is read.
    bool completos = !q->IsEmpty();
    for (const auto& [origem, destino] : campos)
        completos = completos && !q->FieldByName(QLatin1String(origem))->AsString().trimmed().isEmpty();
    if (!completos) {
        // The name for the message comes from the item if it has one, else from the material, else
        // stays empty because the code matched nothing.
        const auto* nomeItem = item.FindField(QStringLiteral("NOME_MATERIAL"));
        const QString nome = nomeItem && !nomeItem->AsString().isEmpty() ? nomeItem->AsString()
                             : q->IsEmpty()                             ? QString()
                                                                        : q->FieldByName("NOME")->AsString();
        MessageDlg(QStringLiteral("ATENÇÃO! \rO Produto informado ") + item.FieldByName("CODIGO_MATERIAL")->AsString()
                       + QStringLiteral(" - ") + nome + QStringLiteral("\r")
                       + QStringLiteral(" não possui Parametros IVA cadastrado para o mesmo! Por favor, verifique!"),
                   platform::ui::mtError, {platform::ui::mbOK});
        return false;
    }
    for (const auto& [origem, destino] : campos)
        Define(item, destino, q->FieldByName(QLatin1String(origem))->Value());
    return true;
}

// Asks the database function for the unit by invoice and material, and stores whatever it returns.
void PropoeUnidadeCompra(DataSet& item, const DadosNotaItem& nota)
{
    // A unit already in the item is kept, even if it came from another material; the caller has to
    // clear the field to get a new proposal.
    if (!item.FieldByName("CODIGO_UNIDADE_MEDIDA")->IsNull())
        return;
    try {
        // The casts give the parameters a definite type, so the function's signature resolves even
        // when a value is Null.
        const QVariant unidade = korva::sql::Valor(
            QStringLiteral("SELECT korva_mat.f_unidade_compra(CAST(:sequencial_nota_entrada AS numeric), "
                           "CAST(:codigo_material AS numeric))"),
            {{"sequencial_nota_entrada", nota.SequencialNotaEntrada},
             {"codigo_material", item.FieldByName("CODIGO_MATERIAL")->Value()}});
        item.FieldByName("CODIGO_UNIDADE_MEDIDA")->SetValue(unidade);
    } catch (const std::exception&) {
        // The proposal is a convenience: without it the user picks the unit.
    }
}

void AplicaDescontoAutomaticoCusto(DataSet& item, const DadosNotaItem& nota)
{
    // On an existing item the discount may already have been settled, so only an insert receives
    // the automatic one.
    if (item.State() != DataSetState::Insert)
        return;
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT pm.desconto_automatico_custo, pm.percentual_desconto_custo,
       p.substituicao_pis_cofins
  FROM korva_mat.material m
  JOIN korva_ven.produto p ON p.codigo_material = m.codigo_material
                          AND p.codigo_unidade_medida = m.codigo_unidade_medida
  JOIN korva_mat.parametro_materiais pm ON pm.codigo_empresa = :empresa
 WHERE m.codigo_material = :material
 ORDER BY p.sequencial_produto)SQL"),
                                {{"empresa", nota.CodigoEmpresa}, {"material", item.FieldByName("CODIGO_MATERIAL")->Value()}});
    // The inner joins give no row when the material has no product in its own unit or the company
    // has no parameters; the discount then stays as it was. With several products the first row,
    // the lowest sequencial_produto, decides.
    if (q->IsEmpty() || q->FieldByName("DESCONTO_AUTOMATICO_CUSTO")->AsInteger() != 1)
        return;
    auto* percentual = item.FieldByName("PERCENTUAL_DESCONTO");
    // Substitution writes an explicit 0 rather than skipping, which also removes a percentage
    // proposed for the material typed before.
    if (q->FieldByName("SUBSTITUICAO_PIS_COFINS")->AsInteger() != 0)
        percentual->SetAsInteger(0);
    else
        percentual->SetValue(q->FieldByName("PERCENTUAL_DESCONTO_CUSTO")->Value());
}

// Leaves the item alone and returns true when it is not being inserted or has no material; Null
// converts to 0 here and counts as no material.
bool PropoeAlmoxarifado(DataSet& item, const DadosNotaItem& nota)
{
    const QVariant material = item.FieldByName("CODIGO_MATERIAL")->Value();
    if (item.State() != DataSetState::Insert || material.toDouble() == 0)
        return true;
    // Coalesce takes the first source that is not Null. If the default is 7 but belongs to another
    // company, and active stock lies in the company's 3 and 5, the result is 3. Without such stock
    // it falls back to 7, whatever its company.
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT coalesce(
         (SELECT a.codigo_almoxarifado FROM korva_mat.v_almoxarifado a
           WHERE a.codigo_almoxarifado = m.codigo_almoxarifado AND a.codigo_empresa = :empresa),
         (SELECT min(e.codigo_almoxarifado) FROM korva_mat.estoque e
            JOIN korva_mat.v_almoxarifado a ON a.codigo_almoxarifado = e.codigo_almoxarifado
           WHERE e.codigo_material = m.codigo_material AND e.ativo = 1
             AND (a.codigo_empresa = :empresa OR a.codigo_empresa IS NULL)),
         m.codigo_almoxarifado) codigo_almoxarifado
  FROM korva_mat.material m
 WHERE m.codigo_material = :codigo_material)SQL"),
                                {{"empresa", nota.CodigoEmpresa}, {"codigo_material", material}});
    // Empty means the material does not exist; Null means it has neither a default nor a suitable
    // stock. In both cases the item's warehouse is not changed.
    if (q->IsEmpty() || q->Fields(0)->IsNull()) {
        MessageDlg(QStringLiteral("Este material não possui almoxarifado !"), platform::ui::mtError, {platform::ui::mbOK});
        return false;
    }
    item.FieldByName("CODIGO_ALMOXARIFADO")->SetValue(q->Fields(0)->Value());
    Define(item, "NOME_ALMOXARIFADO",
           korva::sql::Valor(QStringLiteral("SELECT nome FROM korva_mat.almoxarifado WHERE codigo_almoxarifado = :codigo"),
                         {{"codigo", q->Fields(0)->Value()}}));
    return true;
}

// Looks up three independent rules, and one missing does not stop the others. Call it after
// PreencheDadosMaterial, or the lookup uses the fiscal class of the earlier material.
RegrasAplicadas AplicaRegrasImposto(DataSet& item, const DadosNotaItem& nota)
{
    RegrasAplicadas r;
    const int categoria = nota.Categoria.toInt();
    const int ncm = item.FieldByName("ID_CLASSIFICACAO_FISCAL")->AsInteger();
    // The supplier's entity whether or not the material changed.
    const int entidade = static_cast<int>(nota.IdEntidade);

    // ICMS depends on the two states, the establishment and the tax regime; the supplier's entity
    // plays no part here, unlike in the two lookups below.
    const TRetornaRegra icms = RetornaRegraICMS(categoria, nota.UfClienteFornecedor, nota.UfEmpresa,
                                                nota.NaturezaEstabelecimento, nota.Enquadramento, ncm, nota.DataEntrada);
    // The found test has to come before the rule's key is read by index. When it fails, the item
    // keeps its previous ICMS values and rule id, and the flag tells the caller.
    r.FaltaICMS = !RegraEncontrada(icms);
    if (!r.FaltaICMS) {
        Define(item, "ID_PARAMETRO_IMP_ENT_ICMS", icms[RegraIcmsChave]);
        // A rule with situation code "00", rate 18 and reduction 0 writes and locks the code and
        // the rate, while REDUCAO_ICMS keeps its value and stays open.
        Preenche(item, icms,
                 {{RegraIcmsCfop, "CODIGO_NATUREZA_OPERACAO", true},
                  {RegraIcmsCst, "CODIGO_SITUACAO_TRIBUTARIA", true},
                  {RegraIcmsAliquota, "ICMS", false},
                  {RegraIcmsReducao, "REDUCAO_ICMS", false},
                  {RegraIcmsDiferimento, "ICMS_DIFERIDO", false},
                  {RegraIcmsDiferencial, "DIFERENCIAL_ALIQUOTA", false},
                  {RegraIcmsStReducao, "ALIQUOTA_REDUCAO_ICMS_ST", false},
                  {RegraIcmsStMva, "ALIQUOTA_ICMS_ST", false},
                  {RegraIcmsFormatoStRetido, "FORMATO_ICMS_ST_RETIDO", true},
                  {RegraIcmsAliquotaOrigem, "ALIQUOTA_ESTADO_ORIGEM", false},
                  {RegraIcmsAliquotaInterna, "ALIQUOTA_ICMS_INTERNO", false}},
                 r.CamposBloqueados);
        // The credit flags go through Credita because their 0 is an answer to be written, where a
        // 0 rate means the rule says nothing.
        Credita(item, icms, RegraIcmsCreditaIcms, "CREDITA_ICMS", r.CamposBloqueados);
        Credita(item, icms, RegraIcmsCreditaIcmsSt, "CREDITA_ICMS_ST", r.CamposBloqueados);
        Credita(item, icms, RegraIcmsCreditaDiferencial, "CREDITA_DIFERENCIAL_ALIQUOTA", r.CamposBloqueados);
    }

    const TRetornaRegra ipi = RetornaRegraIPI(categoria, ncm, entidade, nota.DataEntrada);
    r.FaltaIPI = !RegraEncontrada(ipi);
    if (!r.FaltaIPI) {
        Define(item, "ID_PARAMETRO_IMP_ENT_IPI", ipi[RegraIpiChave]);
        Preenche(item, ipi, {{RegraIpiCst, "SITUACAO_TRIBUTARIA_IPI", true}, {RegraIpiAliquota, "IPI", false}},
                 r.CamposBloqueados);
        Credita(item, ipi, RegraIpiCreditaIpi, "CREDITA_IPI", r.CamposBloqueados);
    }

    const TRetornaRegra pis = RetornaRegraPISCOFINS(categoria, ncm, nota.Enquadramento, entidade, nota.DataEntrada);
    r.FaltaPISCOFINS = !RegraEncontrada(pis);
    if (!r.FaltaPISCOFINS) {
        Define(item, "ID_PARAMETRO_IMP_ENT_PISCOFINS", pis[RegraPisCofinsChave]);
        Preenche(item, pis,
                 {{RegraPisCofinsBaseCredito, "CODIGO_BASE_CREDITO", false},
                  {RegraPisCofinsTipoCredito, "CODIGO_TIPO_CREDITO", false},
                  {RegraPisCofinsCst, "SITUACAO_TRIBUTARIA_PIS", true},
                  {RegraPisCofinsAliquotaPis, "ALIQUOTA_PERCENTUAL_PIS", false},
                  {RegraPisCofinsAliquotaCofins, "ALIQUOTA_PERCENTUAL_COFINS", false}},
                 r.CamposBloqueados);
        // The rule holds a single situation code for both taxes. It is copied to COFINS only when
        // this rule filled the PIS one; otherwise a code the user typed for PIS would overwrite
        // the COFINS code.
        if (r.CamposBloqueados.contains(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")))
            Define(item, "SITUACAO_TRIBUTARIA_COFINS", item.FieldByName("SITUACAO_TRIBUTARIA_PIS")->Value());
        Credita(item, pis, RegraPisCofinsCreditaPis, "CREDITA_PIS", r.CamposBloqueados);
        Credita(item, pis, RegraPisCofinsCreditaCofins, "CREDITA_COFINS", r.CamposBloqueados);
    }
    return r;
}

// Builds the text in three parts: the base select, the optional report filter and the ordering.
// Both base selects end inside a WHERE clause, so that a condition starting with AND can follow.
QString SqlPesquisaMaterial(bool CodigosFornecedor, bool SoBoletimOcorrencia)
{
    // The left joins give a line per product and supplier code: two products and two codes of this
    // supplier make four lines. A material with no supplier code is listed with a Null one, but a
    // material coded only by other suppliers drops out. Only this variant has the :fornecedor
    // parameter, so the caller binds it only here.
    QString sql = CodigosFornecedor
                      ? QStringLiteral(R"SQL(SELECT m.nome AS "Nome", m.codigo_material AS "Código",
       mf.codigo_material_fornecedor AS "Código Fornecedor", p.sequencial_produto AS "Código Produto",
       CASE m.situacao WHEN 'D' THEN 'Desbloqueado' WHEN 'B' THEN 'Bloqueado' END AS "Situação"
  FROM korva_mat.material m
  LEFT JOIN korva_mat.material_fornecedor mf ON mf.codigo_material = m.codigo_material
  LEFT JOIN korva_ven.produto p ON p.codigo_material = m.codigo_material
 WHERE (mf.codigo_fornecedor = :fornecedor OR mf.codigo_fornecedor IS NULL))SQL")
                      : QStringLiteral(R"SQL(SELECT m.nome AS "Nome", m.codigo_material AS "Código",
       p.sequencial_produto AS "Código Produto",
       CASE m.situacao WHEN 'D' THEN 'Desbloqueado' WHEN 'B' THEN 'Bloqueado' END AS "Situação"
  FROM korva_mat.material m
  LEFT JOIN korva_ven.produto p ON p.codigo_material = m.codigo_material
 WHERE 1 = 1)SQL");
    // Tests for the material in any occurrence report, not just one tied to the current invoice.
    // EXISTS avoids adding lines for repeated reports.
    if (SoBoletimOcorrencia)
        sql += QStringLiteral(R"SQL(
   AND EXISTS (SELECT 1 FROM korva_ven.boletim_ocorrencia_dev_item bi
                 JOIN korva_ven.produto pb ON pb.sequencial_produto = bi.sequencial_produto
                WHERE pb.codigo_material = m.codigo_material))SQL");
    // The ordering comes last because the report condition must still belong to the WHERE clause.
    return sql + QStringLiteral("\n ORDER BY m.nome");
}

bool ExisteItemCompraAprovado(const QVariant& CodigoMaterial, const QVariant& SequencialNotaEntrada)
{
    // The query selects the constant 1, so a Null value can only mean that no row matched. Orders
    // are joined by number and year together, since both form the key.
    return !korva::sql::Valor(QStringLiteral(R"SQL(SELECT 1
  FROM korva_mat.item_compra ic
  JOIN korva_mat.v_ordem_compra_entregue oc
    ON oc.numero_ordem_compra = ic.numero_ordem_compra AND oc.ano_ordem_compra = ic.ano_ordem_compra
 WHERE ic.codigo_material = :material AND ic.aprovado = 1 AND oc.sequencial_nota_entrada = :nota
 LIMIT 1)SQL"),
                          {{"material", CodigoMaterial}, {"nota", SequencialNotaEntrada}})
                .isNull();
}

// Habilita is written only for a type "M" material being edited without an approved purchase. In
// every other case it keeps the caller's value, so the caller must set it beforehand.
bool ValidaAplicacaoDireta(DataSet& item, bool& Habilita)
{
    const auto q = korva::sql::Abre(QStringLiteral("SELECT nvl(aplicacao_direta, 0) aplicacao_direta, tipo_material "
                                               "FROM korva_mat.material WHERE codigo_material = :material"),
                                {{"material", item.FieldByName("CODIGO_MATERIAL")->Value()}});
    // An unknown material passes here; ValidaMaterial is the check that reports it.
    if (q->IsEmpty())
        return true;
    const QString tipo = q->FieldByName("TIPO_MATERIAL")->AsString();
    auto* aplicacao = item.FieldByName("APLICACAO_DIRETA");
    // The product check comes first and refuses only when the flag is ticked; an unticked product
    // falls through and passes.
    if (tipo == u"P" && aplicacao->AsInteger() == 1) {
        MessageDlg(QStringLiteral("ATENÇÃO! Não é possível selecionar a opção Aplicação Direta pois se trata de um "
                                  "produto e Aplicação Direta somente é permitido para Material e Serviço. Por favor "
                                  "verifique."),
                   platform::ui::mtError, {platform::ui::mbOK});
        aplicacao->SetAsInteger(0);
        return false;
    }
    const bool edicao = item.State() == DataSetState::Edit || item.State() == DataSetState::Insert;
    // The cheap tests stand first so that the purchase query runs only for a material under edit.
    // With an approved purchase, neither the flag nor Habilita is touched.
    if (tipo == u"M" && edicao
        && !ExisteItemCompraAprovado(item.FieldByName("CODIGO_MATERIAL")->Value(),
                                     item.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value())) {
        if (q->FieldByName("APLICACAO_DIRETA")->AsInteger() == 1) {
            // The material's own setting of 1 is forced on the item and the box is disabled. With
            // 0 the item's current choice stays and the user may change it.
            aplicacao->SetAsInteger(1);
            Habilita = false;
        } else {
            Habilita = true;
        }
    }
    return true;
}

MaterialFornecedor LocalizaMaterialFornecedor(const QVariant& CodigoFornecedor, const QString& CodigoMaterialFornecedor)
{
    // A supplier may use one code for several materials; the ordering makes the first row, the
    // lowest material code, the answer each time.
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT m.codigo_material, m.nome
  FROM korva_mat.material m
  JOIN korva_mat.material_fornecedor mf ON mf.codigo_material = m.codigo_material
 WHERE mf.codigo_fornecedor = :fornecedor AND mf.codigo_material_fornecedor = :codigo
 ORDER BY m.codigo_material)SQL"),
                                {{"fornecedor", CodigoFornecedor}, {"codigo", CodigoMaterialFornecedor}});
    if (q->IsEmpty()) {
        MessageDlg(QStringLiteral("Código Material Fornecedor não Cadastrado !"), platform::ui::mtError,
                   {platform::ui::mbOK});
        return {};
    }
    return {q->FieldByName("CODIGO_MATERIAL")->Value(), q->FieldByName("NOME")->AsString()};
}

QVariant LocalizaNotaRemessa(const QVariant& NotaSaida, const QVariant& CodigoMaterial, const DadosNotaItem& nota)
{
    // The invoice holds a supplier and the outgoing note a customer, so the two are matched
    // through their shared id_entidade. The aggregate returns one row in any case: the lowest key
    // if several notes carry the number, Null if none fits.
    const QVariant sequencial = korva::sql::Valor(QStringLiteral(R"SQL(SELECT min(ns.sequencial_nota_saida)
  FROM korva_mat.nota_saida ns
  JOIN korva_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido
  JOIN korva_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido
  JOIN korva_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente
  JOIN korva_mat.fornecedor f ON f.id_entidade = c.id_entidade
 WHERE ns.nota_saida = :nota_saida AND ns.situacao = 'I' AND cp.remessa_armazenagem = 1
   AND f.codigo_fornecedor = :fornecedor
   AND EXISTS (SELECT 1 FROM korva_ven.item_saida_produto i
                 JOIN korva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
                WHERE i.sequencial_nota_saida = ns.sequencial_nota_saida AND pr.codigo_material = :codigo_material))SQL"),
                                              {{"nota_saida", NotaSaida},
                                               {"fornecedor", nota.CodigoFornecedor},
                                               {"codigo_material", CodigoMaterial}});
    // Not finding a note only informs; the caller receives Null and decides what follows.
    if (sequencial.isNull())
        MessageDlg(QStringLiteral("Atenção! Nota Remessa não localizada. Por favor verifique."),
                   platform::ui::mtInformation, {platform::ui::mbOK});
    return sequencial;
}

// Passes whenever there is nothing to compare with: no material, no matching reception, or a
// reception that gave the material no warehouse. A reception without an entity is accepted on
// company, number and series alone.
bool ValidaNotaAlmoxarifado(const DataSet& item)
{
    const QVariant material = item.FieldByName("CODIGO_MATERIAL")->Value();
    if (material.isNull())
        return true;
    // The reception of this invoice (same company, number, series and
    // supplier) that put the material away first.
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT ne.nota_entrada, ne.serie, ne.data_emissao, ir.codigo_almoxarifado, a.nome
  FROM korva_mat.nota_entrada ne
  JOIN korva_ven.recepcao_produto r
    ON r.codigo_empresa = ne.codigo_empresa AND r.numero_nota_entrada = ne.nota_entrada AND r.serie = ne.serie
  JOIN korva_ven.item_recepcao_produto ir ON ir.id_recepcao_produto = r.id_recepcao_produto
  LEFT JOIN korva_mat.almoxarifado a ON a.codigo_almoxarifado = ir.codigo_almoxarifado
 WHERE ne.sequencial_nota_entrada = :nota AND ir.codigo_material = :material AND ir.codigo_almoxarifado IS NOT NULL
   AND (r.id_entidade IS NULL
        OR r.id_entidade = (SELECT f.id_entidade FROM korva_mat.fornecedor f WHERE f.codigo_fornecedor = ne.codigo_fornecedor))
 ORDER BY ir.id_item_recepcao_produto
 LIMIT 1)SQL"),
                                {{"nota", item.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}, {"material", material}});
    if (q->IsEmpty())
        return true;
    // Compared as text, so the numeric type each dataset uses does not matter. An item without a
    // warehouse gives an empty string, differs from the reception's and is refused.
    const QVariant almoxarifado = item.FieldByName("CODIGO_ALMOXARIFADO")->Value();
    if (almoxarifado.toString() == q->FieldByName("CODIGO_ALMOXARIFADO")->AsString())
        return true;
    const auto* nome = item.FindField(QStringLiteral("NOME_ALMOXARIFADO"));
    // All values go into one arg call, which fills the places at once; with chained calls a "%3"
    // inside a warehouse name would be taken for a placeholder.
    MessageDlg(QStringLiteral("O Almoxarifado: %1 - %2 está Divergente do Almoxarifado %3 - %4 Informado nos Itens da "
                              "Nota: %5 Série: %6 Emitida Dia: %7 Por Favor, Verifique o Almoxarifado!")
                   .arg(almoxarifado.toString(), nome ? nome->AsString() : QString(),
                        q->FieldByName("CODIGO_ALMOXARIFADO")->AsString(), q->FieldByName("NOME")->AsString(),
                        q->FieldByName("NOTA_ENTRADA")->AsString(), q->FieldByName("SERIE")->AsString(),
                        q->FieldByName("DATA_EMISSAO")->AsString()),
               platform::ui::mtError, {platform::ui::mbOK});
    return false;
}

bool MaterialFamiliaCombustivel(const QVariant& CodigoMaterial, const QVariant& CodigoEmpresa)
{
    // Group and family must both match the same settings row of the company. A Null on either side
    // never compares equal in SQL, so a material without a family, or a company without fuel
    // settings, gives false.
    return !korva::sql::Valor(QStringLiteral(R"SQL(SELECT 1
  FROM korva_mat.material m
  JOIN korva_fro.parametro_empresa p
    ON p.codigo_grupo_combustivel = m.codigo_grupo AND p.codigo_familia_combustivel = m.codigo_familia
 WHERE m.codigo_material = :material AND p.codigo_empresa = :empresa)SQL"),
                          {{"material", CodigoMaterial}, {"empresa", CodigoEmpresa}})
                .isNull();
}

}  // namespace korva::itens_entrada
