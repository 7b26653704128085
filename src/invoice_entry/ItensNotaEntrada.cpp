/*
 * Works on the items of an incoming invoice: the selects that load them, the defaults of a new or
 * edited item, the save after a post, the marking and removal of rows, and some yes/no rules. The
 * save and the grid removal share one path inside a transaction: change the items, sum them into
 * the header, save the header, generate the taxation. A rollback does not restore what the
 * datasets hold in memory, so the header's values are copied first and put back by hand.
 * ContextoItens must describe the same invoice the datasets stand on.
 */
#include "src/invoice_entry/ItensNotaEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_entry/TotaisNotaEntrada.h"
#include "src/invoice_entry/TributacaoNotaEntrada.h"
#include "src/records/invoice/RegistroItemEntrada.h"
#include "src/records/payables/TituloPagar.h"

#include <vector>

namespace korva::nota_entrada {

using platform::db::DataSet;
using namespace platform::ui;

namespace {

// These two countries decide the default IPI situation "003": the first is compared with the
// invoice's country, the second with the company's.
constexpr int kPaisNota = 55;
constexpr int kPaisImpostoContido = 5860;

// Set to 0 in a new item. Define skips a name the open dataset lacks, so a mistyped entry here
// raises no error and simply has no effect.
const char* const kZeradosNovoItem[] = {
    "VALOR_UNITARIO_ITEM", "PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM", "VALOR_MERCADORIA", "APLICACAO_DIRETA",
    "VALOR_BASE_CIAP_BEM", "VALOR_ORIGINAL_CIAP_BEM", "GERAR_CIAP_BEM", "BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST",
    "ALIQUOTA_REDUCAO_ICMS_ST", "VALOR_ICMS_ST", "DESPESAS_ACESSORIAS", "TRIBUTACAO_ALTERADA_MANUAL",
    "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE", "BASE_CALCULO_PIS",
    "BASE_CALCULO_COFINS", "VALOR_ISS", "ALIQUOTA_ISS", "BASE_CALCULO_ISS", "BASE_CALCULO_IMPORTACAO",
    "VALOR_IMPOSTO_IMPORTACAO", "DESPESAS_ADUANEIRAS", "IOF", "DESTACA_IPI_BASE_CALCULO_ICMS", "DESCONTO_NOTA",
    "VALOR_ICMS_ST_RETIDO", "IMPRIME_OBS_LIVROS", "NAO_CONSIDERA_DESCONTO", "BASE_DIFERENCIAL_ALIQUOTA",
    "ICMS_DIFERIDO", "VALOR_ICMS_DESTACADO_NFE", "VALOR_DIFERENCIAL_ALIQUOTA", "VALOR_BASE_DEPRECIACAO_BEM",
    "VIDA_UTIL_BEM", "TAXA_DEPRECIACAO_BEM", "VALOR_DEPRECIACAO_ACUMULADA", "CREDITA_ICMS_ST",
    "CREDITO_PRESUMIDO_PIS_COFINS", "IMPORT_VALOR_ADICIONAL_RENOV", "LIBERA_RETENCAO_PRINCIPAL",
    "LIBERA_RETENCAO_ADICIONAL", "LIBERA_BASE_DIF_ALIQUOTA", "ALIQUOTA_DESONERACAO", "VALOR_DESONERACAO",
    "LIBERA_VALOR_DESONERACAO", "LIBERA_VALOR_DESONERACAO1", "ALIQUOTA_ESTADO_ORIGEM", "PREV_POSSUI_CONTRIBUICAO",
};

const char* const kUmNovoItem[] = {"CALCULAR_DEPRECIACAO", "TPVIA_TRANSPORTE_INTERMEDIARIO", "IMPORT_TIPO_INTERMEDIADOR"};

// Columns of the full item form that the dataset may not carry.
void Define(DataSet& d, const char* campo, const QVariant& valor)
{
    if (auto* f = d.FindField(campo))
        f->SetValue(valor);
}

// Covers both an invalid QVariant, which holds nothing at all, and a typed null as a database
// column may give.
bool SemValor(const QVariant& v) { return !v.isValid() || v.isNull(); }

}  // namespace

// Loads one row per item together with the names and amounts shown beside it. SELECIONADO is a
// constant 0, so a mark lives only in the open dataset and is gone after the next read. Items
// without a matching material or warehouse are dropped by the inner joins; the other lookups are
// left joins and leave their columns null.
QString SQLItensDaNota()
{
    // The lateral subqueries with LIMIT 1 keep an item from appearing twice, for instance when two
    // suppliers share the exporter's entity; the lowest supplier code is taken. This matters
    // beyond display, because the removal methods compare marked rows with RecordCount.
    // ALIQUOTAESTADOORIGEM is worked out only when the origin rate is null and the other two are
    // above zero: an internal rate of 18 with a differential of 6 gives 12.
    return QStringLiteral(R"SQL(SELECT COALESCE(I.CODIGO_MATERIAL_FORNECEDOR,
                (SELECT MAX(MF.CODIGO_MATERIAL_FORNECEDOR)
                   FROM KORVA_MAT.MATERIAL_FORNECEDOR MF
                  WHERE MF.CODIGO_MATERIAL = I.CODIGO_MATERIAL
                    AND MF.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR)) CODIGO_MATERIAL_FORNECEDOR,
       NVL(PR.PRINCIPAL, 0) PREV_VALOR_PROCESSO_PRINCIPAL,
       NVL(PR.ADICIONAL, 0) PREV_VALOR_PROCESSO_ADICIONAL,
       NVL(I.ALIQUOTA_DESONERACAO, 0) ALIQUOTA_DESONERACAO,
       NVL(I.VALOR_DESONERACAO, 0) VALOR_DESONERACAO,
       I.*,
       0 SELECIONADO,
       NVL(I.LIBERADO_VALOR_ICMS_NFE, 0) LIBERADO_VALOR_ICMS_NFE1,
       NVL(I.LIBERADO_VALOR_IPI_NFE, 0) LIBERADO_VALOR_IPI_NFE1,
       NVL(I.LIBERADO_VALOR_PIS_NFE, 0) LIBERADO_VALOR_PIS_NFE1,
       NVL(I.LIBERADO_VALOR_COFINS_NFE, 0) LIBERADO_VALOR_COFINS_NFE1,
       NVL(I.LIBERADO_VALOR_ISS, 0) LIBERADO_VALOR_ISS1,
       NVL(I.LIBERA_VALOR_DESONERACAO, 0) LIBERA_VALOR_DESONERACAO1,
       M.CODIGO_MATERIAL "MATERIAL.CODIGO_MATERIAL",
       A.CODIGO_ALMOXARIFADO "A.CODIGO_ALMOXARIFADO",
       UM.CODIGO_UNIDADE_MEDIDA "UM.CODIGO_UNIDADE_MEDIDA",
       I.VALOR_TOTAL "I.VALOR_TOTAL",
       COALESCE(BO.DESCRICAO_EXPORTACAO, BO.DESCRICAO_FATURAMENTO, M.NOME) NOME_MATERIAL,
       M.CODIGO_UNIDADE_MEDIDA UNIDADE_ESTOQUE,
       COALESCE(I.CODIGO_UNIDADE_MEDIDA, I.UNIDADE_ENTRADA) UNIDADE_QUANTIDADE,
       M.UTILIZA_LOTE_VALIDADE,
       A.NOME NOME_ALMOXARIFADO,
       KORVA_MAT.CUSTO_MEDIO(I.CODIGO_MATERIAL, KORVA.AGORA(), N.CODIGO_EMPRESA) CUSTO_MEDIO,
       N.CODIGO_EMPRESA,
       N.TOTAL_PRODUTOS TOTAL_PRODUTOS_NOTA,
       N.DESCONTOS DESCONTOS_NOTA,
       N.DESPESAS_ACESSORIAS DESPESAS_ACESSORIAS_NOTA,
       N.FRETE FRETE_NOTA,
       N.CODIGO_FORNECEDOR,
       SUBSTR(LPAD(I.CODIGO_MATERIAL::text, 6, '0') || ' - ' || M.NOME, 1, 200) MATERIAL,
       SUBSTR(LPAD(I.CODIGO_ALMOXARIFADO::text, 4, '0') || ' - ' || A.NOME, 1, 50) ALMOXARIFADO,
       ST.DESCRICAO DESCRICAO_SITUACAO_TRIBUTARIA,
       ST.CODIGO_TIPO_TRIBUTACAO,
       SI.DESCRICAO DESCRICAO_SITUACAO_IPI,
       SP.DESCRICAO DESCRICAO_SITUACAO_PIS_COFINS,
       NO.NOME DESCRICAO_NATUREZA_OPERACAO,
       BEM.DESCRICAO DESC_BEM,
       CAT.DESCRICAO DESC_CATEGORIA, CAT.CALCULAR_DEPRECIACAO,
       MB.CODIGO_MARCA_BEM, MB.DESCRICAO DESC_MARCA_BEM,
       MO.CODIGO_MODELO_BEM, MO.DESCRICAO DESC_MODELO_BEM,
       OC.DESCRICAO DESCRICAO_OBJETO_CUSTO,
       LB.DESCRICAO DESC_LOCAL,
       AG.CODIGO_BEM CODIGO_AGREGADO, AG.DESCRICAO DESC_AGREGADO,
       BC.DESCRICAO DESCRICAO_BASE_CREDITO,
       TC.DESCRICAO DESCRICAO_TIPO_CREDITO,
       UF.NOME NOME_UF_DESEMBARACO,
       EXP.CODIGO_FORNECEDOR CODIGO_EXPORTADOR, EXP.RAZAO_SOCIAL RAZAO_FORNECEDOR_EXPORTADOR,
       UM.DESCRICAO DESCRICAO_UNIDADE_MEDIDA,
       CF.CODIGO_NCM CODIGO_NCM, CF.DESCRICAO DESCRICAO_NCM,
       OBS.DESCRICAO DESC_CST_OBS_ICMS,
       INTER.RAZAO_SOCIAL NOME_INTERMEDIADOR,
       TI.DESCRICAO DESCRICAO_TIPO_IMPOSTO,
       TI.PERMITIR_ALIQUOTAS_DIVERSAS,
       TS.DESCRICAO DESCRICAO_TIPO_SERVICO,
       CASE WHEN BO.ID_BOLETIM_OCORRENCIA_DEV IS NOT NULL
            THEN 'Pedido: ' || BO.NUMERO_PEDIDO || ' - '
                 || CASE WHEN BO.OPERACAO = 'I' THEN 'Integral' ELSE 'Parcial' END END DESC_BOLETIM,
       CASE WHEN EXISTS (SELECT 1 FROM KORVA_VEN.PRODUTO P
                           JOIN KORVA_VEN.COMPOSICAO C ON C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
                          WHERE P.CODIGO_MATERIAL = I.CODIGO_MATERIAL) THEN 1 ELSE 0 END POSSUI_COMPOSICAO,
       NS.NOTA_SAIDA NOTA_REMESSA,
       NVL(VI.VALOR_ICMS_ISENTAS, 0) VALOR_ICMS_ISENTAS,
       NVL(VI.VALOR_ICMS_OUTRAS, 0) VALOR_ICMS_OUTRAS,
       NVL(VI.VALOR_IPI_ISENTAS, 0) VALOR_IPI_ISENTAS,
       NVL(VI.VALOR_IPI_OUTRAS, 0) VALOR_IPI_OUTRAS,
       NVL(VP.BASE_PIS_MI, 0) BASE_PIS_MI, NVL(VP.VALOR_PIS_MI, 0) VALOR_PIS_MI,
       NVL(VP.BASE_PIS_NT, 0) BASE_PIS_NT, NVL(VP.VALOR_PIS_NT, 0) VALOR_PIS_NT,
       NVL(VP.BASE_PIS_EX, 0) BASE_PIS_EX, NVL(VP.VALOR_PIS_EX, 0) VALOR_PIS_EX,
       NVL(VP.BASE_COFINS_MI, 0) BASE_COFINS_MI, NVL(VP.VALOR_COFINS_MI, 0) VALOR_COFINS_MI,
       NVL(VP.BASE_COFINS_NT, 0) BASE_COFINS_NT, NVL(VP.VALOR_COFINS_NT, 0) VALOR_COFINS_NT,
       NVL(VP.BASE_COFINS_EX, 0) BASE_COFINS_EX, NVL(VP.VALOR_COFINS_EX, 0) VALOR_COFINS_EX,
       NVL(VP.BASE_PIS_MI, 0) + NVL(VP.BASE_PIS_NT, 0) + NVL(VP.BASE_PIS_EX, 0) BASE_CREDITO_PIS,
       NVL(VP.VALOR_PIS_MI, 0) + NVL(VP.VALOR_PIS_NT, 0) + NVL(VP.VALOR_PIS_EX, 0) VALOR_CREDITO_PIS,
       NVL(VP.BASE_COFINS_MI, 0) + NVL(VP.BASE_COFINS_NT, 0) + NVL(VP.BASE_COFINS_EX, 0) BASE_CREDITO_COFINS,
       NVL(VP.VALOR_COFINS_MI, 0) + NVL(VP.VALOR_COFINS_NT, 0) + NVL(VP.VALOR_COFINS_EX, 0) VALOR_CREDITO_COFINS,
       (SELECT NC.CODIGO_CONTA_CONTABIL
          FROM KORVA_MAT.NOTA_ENTRADA_CUSTO NC
         WHERE NC.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
         ORDER BY NC.ID_NOTA_ENTRADA_CUSTO
         LIMIT 1) CODIGO_CONTA_CONTABIL,
       CASE WHEN I.DIFERENCIAL_ALIQUOTA > 0 AND I.ALIQUOTA_ESTADO_ORIGEM IS NULL AND I.ALIQUOTA_ICMS_INTERNO > 0
            THEN I.ALIQUOTA_ICMS_INTERNO - I.DIFERENCIAL_ALIQUOTA END ALIQUOTAESTADOORIGEM
  FROM KORVA_MAT.ITEM_ENTRADA I
  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
  JOIN KORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO
  JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN KORVA_MAT.UNIDADE_MEDIDA UM ON UM.CODIGO_UNIDADE_MEDIDA = I.CODIGO_UNIDADE_MEDIDA
  LEFT JOIN KORVA_FIS.SITUACAO_TRIBUTARIA ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA
  LEFT JOIN KORVA_FIS.SITUACAO_TRIBUTARIA_IPI SI ON SI.CODIGO_SITUACAO_IPI = I.SITUACAO_TRIBUTARIA_IPI
  LEFT JOIN KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SP ON SP.CODIGO_SITUACAO_TRIBUTARIA = I.SITUACAO_TRIBUTARIA_PIS
  LEFT JOIN KORVA_FIS.SITUACAO_TRIBUTARIA OBS ON OBS.CODIGO_SITUACAO_TRIBUTARIA = I.IMPRIME_OBS_CST_ICMS_NOTA
  LEFT JOIN KORVA_MAT.NATUREZA_OPERACAO NO ON NO.CODIGO_NATUREZA_OPERACAO = I.CODIGO_NATUREZA_OPERACAO
  LEFT JOIN KORVA_FIS.BEM BEM ON BEM.ID_BEM = I.ID_BEM
  LEFT JOIN KORVA_FIS.CATEGORIA CAT ON CAT.ID_CATEGORIA = I.ID_CATEGORIA_BEM
  LEFT JOIN KORVA_FIS.MARCA_BEM MB ON MB.ID_MARCA_BEM = I.ID_MARCA_BEM
  LEFT JOIN KORVA_FIS.MODELO_BEM MO ON MO.ID_MODELO_BEM = I.ID_MODELO_BEM
  LEFT JOIN KORVA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = I.CODIGO_OBJETO_CUSTO_BEM
  LEFT JOIN KORVA_FIS.LOCAL LB ON LB.ID_LOCAL = I.ID_LOCAL_BEM
  LEFT JOIN KORVA_FIS.BEM AG ON AG.ID_BEM = I.ID_AGREGADO
  LEFT JOIN KORVA_FIS.BASE_CREDITO_PIS_COFINS BC ON BC.CODIGO_CREDITO = I.CODIGO_BASE_CREDITO
  LEFT JOIN KORVA_FIS.TIPO_CREDITO_PIS_COFINS TC ON TC.CODIGO_CREDITO = I.CODIGO_TIPO_CREDITO
  LEFT JOIN KORVA_MAT.ESTADO UF ON UF.UF = I.UF_DESEMBARACO
  LEFT JOIN LATERAL (SELECT F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL FROM KORVA_MAT.FORNECEDOR F
                      WHERE F.ID_ENTIDADE = I.ID_ENTIDADE_EXPORTADOR
                      ORDER BY F.CODIGO_FORNECEDOR LIMIT 1) EXP ON TRUE
  LEFT JOIN LATERAL (SELECT F.RAZAO_SOCIAL FROM KORVA_MAT.FORNECEDOR F
                      WHERE F.ID_ENTIDADE = I.IMPORT_ID_ENTIDADE_INTER
                      ORDER BY F.CODIGO_FORNECEDOR LIMIT 1) INTER ON TRUE
  LEFT JOIN KORVA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = I.ID_CLASSIFICACAO_FISCAL
  LEFT JOIN KORVA_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = I.CODIGO_TIPO_IMPOSTO
  LEFT JOIN KORVA_FIS.V_REINF_CLASSIFICACAO_SERVICOS TS ON TS.CODIGO = I.CODIGO_TIPO_SERVICO
  LEFT JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
  LEFT JOIN KORVA_FIS.V_NOTA_ENTRADA_ICMS VI ON VI.ID_ITEM_NOTA = I.SEQUENCIAL_ITEM_ENTRADA
  LEFT JOIN KORVA_FIS.V_NOTA_ENTRADA_PIS_COFINS VP ON VP.ID_ITEM_NOTA = I.SEQUENCIAL_ITEM_ENTRADA
  LEFT JOIN LATERAL (SELECT SUM(CASE WHEN P.TIPO = 'P' THEN P.VALOR END) PRINCIPAL,
                            SUM(CASE WHEN P.TIPO = 'A' THEN P.VALOR END) ADICIONAL
                       FROM KORVA_MAT.ITEM_ENTRADA_PROCESSO P
                      WHERE P.SEQUENCIAL_ITEM_ENTRADA = I.SEQUENCIAL_ITEM_ENTRADA) PR ON TRUE
  -- The invoice's occurrence bulletin that returns the material's product:
  -- its order and the product's names (the export name when the order ships
  -- the product in a container).
  LEFT JOIN LATERAL (SELECT B.ID_BOLETIM_OCORRENCIA_DEV, B.OPERACAO, PE.NUMERO_PEDIDO,
                            CASE WHEN EXISTS (SELECT 1 FROM KORVA_VEN.CONTAINER_PRODUTO CP
                                               WHERE CP.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
                                                 AND CP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)
                                 THEN P.DESCRICAO_EXPORTACAO END DESCRICAO_EXPORTACAO,
                            P.DESCRICAO_FATURAMENTO
                       FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B
                       JOIN KORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI
                         ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
                       JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO
                       LEFT JOIN KORVA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
                      WHERE B.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
                        AND P.CODIGO_MATERIAL = I.CODIGO_MATERIAL
                      ORDER BY B.ID_BOLETIM_OCORRENCIA_DEV, BI.ID_BOLETIM_OCORRENCIA_DEV_ITEM
                      LIMIT 1) BO ON TRUE
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
   AND I.CODIGO_ALMOXARIFADO > 0
   AND I.CODIGO_MATERIAL > 0
   AND I.SEQUENCIAL_NOTA_ENTRADA > 0
 ORDER BY I.SEQUENCIAL_ITEM_ENTRADA)SQL");
}

// Lists all items of the purchase orders delivered with the invoice, including materials the
// invoice itself does not carry. The balance counts null as 0: 10 ordered and 4 received leave 6,
// and 10 ordered with 12 received give -2.
QString SQLItensOrdemCompraDaNota()
{
    return QStringLiteral(R"SQL(SELECT IC.CODIGO_MATERIAL, IC.ANO_ORDEM_COMPRA, IC.NUMERO_ORDEM_COMPRA, IC.ID_ITEM_COMPRA,
       IC.ANO_ORDEM_COMPRA || '/' || IC.NUMERO_ORDEM_COMPRA ANO_NUMERO_ORDEM_COMPRA,
       IC.QUANTIDADE, IC.QUANTIDADE_RECEBIDA,
       NVL(IC.QUANTIDADE, 0) - NVL(IC.QUANTIDADE_RECEBIDA, 0) QUANTIDADE_SALDO,
       IC.VALOR_UNITARIO, IC.VALOR_TOTAL
  FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE E
  JOIN KORVA_MAT.ITEM_COMPRA IC ON IC.ANO_ORDEM_COMPRA = E.ANO_ORDEM_COMPRA
                               AND IC.NUMERO_ORDEM_COMPRA = E.NUMERO_ORDEM_COMPRA
 WHERE E.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY IC.CODIGO_MATERIAL, IC.ANO_ORDEM_COMPRA, IC.NUMERO_ORDEM_COMPRA, IC.ID_ITEM_COMPRA)SQL");
}

// Fills a freshly inserted item; the dataset must already be in insert state. The order counts:
// the fixed values come first, then those taken from the invoice's last item, where the form is
// told of the operation nature, and last the tax situations. Whatever is defined after that form
// call replaces what the call may have put in the same field.
void PadroesNovoItem(DataSet& item, const ContextoItens& c, itens_entrada::FormularioItemEntrada& formulario)
{
    const auto categoria = korva::sql::Abre(QStringLiteral(R"SQL(SELECT CREDITA_ICMS, CREDITA_IPI, CREDITA_DIFERENCIAL_ALIQUOTA
  FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA)SQL"),
                                        {{"CATEGORIA", c.sequencialCategoria}});
    // Without a category row ICMS is credited and IPI is not, and further down the differential
    // credit stays null instead of 0.
    if (categoria->IsEmpty()) {
        Define(item, "CREDITA_ICMS", 1);
        Define(item, "CREDITA_IPI", 0);
    } else {
        Define(item, "CREDITA_ICMS", categoria->FieldByName("CREDITA_ICMS")->Value());
        Define(item, "CREDITA_IPI", categoria->FieldByName("CREDITA_IPI")->Value());
    }
    Define(item, "CREDITA_PIS", 0);
    Define(item, "CREDITA_COFINS", 0);
    Define(item, "SEQUENCIAL_NOTA_ENTRADA", c.sequencialNotaEntrada);
    // The key is drawn before the item is saved, so it already identifies the row when
    // AposGravarItem has to find it again after an undone save.
    Define(item, "SEQUENCIAL_ITEM_ENTRADA", korva::RetornaSequencial(QStringLiteral("korva_mat.sq_item_entrada")));
    // ReadOnly belongs to the field, not to the row, so this unlocks the material for the whole
    // dataset until something sets it back.
    if (auto* material = item.FindField("CODIGO_MATERIAL"))
        material->ReadOnly = false;
    for (const char* campo : kZeradosNovoItem)
        Define(item, campo, 0);
    for (const char* campo : kUmNovoItem)
        Define(item, campo, 1);
    // These names are aliases the select computes with NVL. A new row has not been through the
    // select, so it gets its zeros here.
    for (const char* campo : {"LIBERADO_VALOR_ICMS_NFE1", "LIBERADO_VALOR_IPI_NFE1", "LIBERADO_VALOR_PIS_NFE1",
                              "LIBERADO_VALOR_COFINS_NFE1", "LIBERADO_VALOR_ISS1"})
        Define(item, campo, 0);
    Define(item, "CREDITA_DIFERENCIAL_ALIQUOTA",
           categoria->IsEmpty() ? QVariant() : categoria->FieldByName("CREDITA_DIFERENCIAL_ALIQUOTA")->Value());
    // A country that is missing converts to 0. For the invoice's country that counts as different
    // from kPaisNota, so the default "003" applies there too, unless the company's country is
    // kPaisImpostoContido.
    const bool paisImpostoContido = c.codigoPaisEmpresa.toInt() == kPaisImpostoContido;
    if (c.codigoPaisNota.toInt() != kPaisNota && !paisImpostoContido)
        Define(item, "SITUACAO_TRIBUTARIA_IPI", QStringLiteral("003"));
    if (c.importacao == 1)
        Define(item, "TIPO_DI", 0);

    // The new item is not stored yet, so the highest key of this invoice belongs to the item saved
    // before it. Its operation nature and tax situation are carried over, which spares retyping
    // them; on the first item nothing is found and both stay as they were.
    const auto ultimo = korva::sql::Abre(QStringLiteral(R"SQL(SELECT CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA
  FROM KORVA_MAT.ITEM_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY SEQUENCIAL_ITEM_ENTRADA DESC
 LIMIT 1)SQL"),
                                     {{"SEQUENCIAL_NOTA_ENTRADA", c.sequencialNotaEntrada}});
    if (!ultimo->IsEmpty()) {
        const QVariant natureza = ultimo->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value();
        if (!SemValor(natureza)) {
            Define(item, "CODIGO_NATUREZA_OPERACAO", natureza);
            // Called only after the nature is in the field, so the form can react to the new
            // value.
            formulario.NaturezaOperacaoAlterada();
        }
        const QVariant cst = ultimo->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->Value();
        if (!SemValor(cst))
            Define(item, "CODIGO_SITUACAO_TRIBUTARIA", cst);
    }
    Define(item, "SITUACAO_TRIBUTARIA_PIS", QStringLiteral("70"));
    Define(item, "SITUACAO_TRIBUTARIA_COFINS", QStringLiteral("70"));
    // Together with the test above, "003" is left out in one case only: the invoice's country is
    // kPaisNota and the company's is not kPaisImpostoContido. Being last, this value also stands
    // over anything the form set meanwhile.
    if (paisImpostoContido)
        Define(item, "SITUACAO_TRIBUTARIA_IPI", QStringLiteral("003"));
}

// Fills only an empty IPI situation, so a choice already made is kept. Unlike for a new item, a
// company in kPaisImpostoContido gets no default here. The row has to be in edit state already,
// since the field is written directly.
void PadroesItemEditado(DataSet& item, const ContextoItens& c)
{
    if (c.codigoPaisNota.toInt() != kPaisNota && c.codigoPaisEmpresa.toInt() != kPaisImpostoContido
        && item.FieldByName("SITUACAO_TRIBUTARIA_IPI")->IsNull())
        item.FieldByName("SITUACAO_TRIBUTARIA_IPI")->SetAsString(QStringLiteral("003"));
}

namespace {

// The data fields of the current row, to put back after a failed save.
std::vector<QVariant> ValoresDaLinha(const DataSet& linha)
{
    std::vector<QVariant> valores;
    // A field that is not stored data gets an invalid placeholder instead of being skipped, so
    // position i in the list stays field i when DevolveLinha reads it back.
    for (int i = 0; i < linha.FieldCount(); ++i)
        valores.push_back(linha.Fields(i)->Kind() == platform::db::FieldKind::Data ? linha.Fields(i)->Value() : QVariant());
    return valores;
}

// Writes the copied values into the row the dataset stands on now, so the caller must not have
// moved off the copied row. It never posts: if something differed, the row is left in edit or
// insert state with the old values in it.
void DevolveLinha(DataSet& linha, const std::vector<QVariant>& valores)
{
    try {
        for (int i = 0; i < linha.FieldCount() && i < int(valores.size()); ++i) {
            platform::db::Field* campo = linha.Fields(i);
            if (campo->Kind() != platform::db::FieldKind::Data || campo->Value() == valores[i])
                continue;
            // Edit is entered only at the first field that differs, so a row that never changed
            // keeps its state and is not marked as modified.
            if (linha.State() != platform::db::DataSetState::Edit && linha.State() != platform::db::DataSetState::Insert)
                linha.Edit();
            if (valores[i].isNull() || !valores[i].isValid())
                campo->Clear();
            else
                campo->SetValue(valores[i]);
        }
    } catch (...) {
        // The save's own error is what the clerk must see.
    }
}

// A new item the save wrote and marked stored, whose save was then undone by
// the transaction it ran in: the row goes back to being typed, not stored,
// so the retry inserts it once.
void DevolveItemNovo(DataSet& itens, const QVariant& chave, const std::vector<QVariant>& valores)
{
    try {
        // The dataset may have moved since the save, so the row is looked up by its key. If it is
        // no longer loaded there is nothing to put back.
        if (!itens.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), chave))
            return;
        // The row is stored nowhere: leaving the cache sends nothing.
        itens.Delete();
        itens.CommitUpdates();
        // The insert handlers are taken off while the row is appended, because handlers that set
        // defaults or draw a new key would run as for a newly typed item. They are put back on
        // both ways out; losing them would leave later inserts without their handling.
        auto antes = std::move(itens.BeforeInsert);
        auto depois = std::move(itens.AfterInsert);
        itens.BeforeInsert = {};
        itens.AfterInsert = {};
        try {
            itens.Append();
        } catch (...) {
            itens.BeforeInsert = std::move(antes);
            itens.AfterInsert = std::move(depois);
            throw;
        }
        itens.BeforeInsert = std::move(antes);
        itens.AfterInsert = std::move(depois);
    } catch (...) {
        return;  // the save's own error is what the clerk must see
    }
    // The copied values include the original key, so the retry stores the item under the same
    // number.
    DevolveLinha(itens, valores);
}

}  // namespace

// Writes a posted item and brings the header and the taxation in line with it. False means nothing
// was written and the change is still pending in the cache; true means it was applied, though
// inside an outer transaction it becomes final only when that one commits. On an error the header
// and the item's edit state are restored and the error goes on to the caller.
bool AposGravarItem(DataSet& itens, DataSet& cabecalho, const ContextoItens& c,
                    itens_entrada::FormularioItemEntrada& formulario, const AcoesItens& acoes)
{
    // Marking a row posts it like any other change. A SELECIONADO that differs from its old value
    // shows that this post came from a mark, which is not stored and must not set off a save.
    const auto* selecionado = itens.FindField("SELECIONADO");
    if (selecionado && selecionado->Value() != selecionado->OldValue())
        return false;
    // An item still lacking its material, a unit price above zero or a goods value above zero is
    // not sent yet. There is no message; it just stays pending.
    if (c.exigeValoresItem
        && (itens.FieldByName("CODIGO_MATERIAL")->IsNull() || itens.FieldByName("VALOR_UNITARIO_ITEM")->AsDecimal() <= 0
            || itens.FieldByName("VALOR_MERCADORIA")->AsDecimal() <= 0))
        return false;
    // A failure anywhere rolls the save back: the header shown goes back to
    // what it was, and the item to its edit, so the window shows what is
    // stored and a retry writes the item once.
    const std::vector<QVariant> cabecalhoAntes = ValoresDaLinha(cabecalho);
    try {
        platform::db::Transaction transacao(BancoCompartilhado());
        // The item has to be in the database first: SomaItens receives only the invoice's key, so
        // it cannot see a change that exists just in the dataset. The header then takes the sums
        // before its total is worked out and it is saved, and the taxation comes last, when both
        // item and header are written.
        itens.ApplyUpdates();
        if (c.descontoCabecalhoTravado)
            formulario.ConfigurarCampoDesconto(0, platform::Decimal(), QStringLiteral("S"));
        AplicaSomasItens(cabecalho, SomaItens(c.sequencialNotaEntrada));
        AplicaValorTotal(cabecalho, c.importacaoCat108);
        if (acoes.GravaCabecalho)
            acoes.GravaCabecalho(cabecalho);
        GeraTributacao(c.sequencialNotaEntrada);
        // Inside a save of its own (the item form's), the rows are marked
        // stored here but the work stands only once that save commits: should
        // it be undone, the header and a new item are put back as they were.
        if (transacao.Joined()) {
            // The status must be read now, because CommitUpdates at the end marks the row as
            // stored and an inserted item could no longer be told from an edited one.
            const bool novo = itens.GetUpdateStatus() == platform::db::UpdateStatus::Inserted;
            // The values and the key are captured as copies, but the two datasets by reference, as
            // this may run long after the method has returned. Both datasets must therefore live
            // until the outer transaction ends.
            transacao.AoDesfazer([&itens, &cabecalho, cabecalhoAntes, novo,
                                  chave = itens.FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value(),
                                  item = ValoresDaLinha(itens)] {
                DevolveLinha(cabecalho, cabecalhoAntes);
                if (novo)
                    DevolveItemNovo(itens, chave, item);
            });
        }
        transacao.Commit();
    } catch (...) {
        DevolveLinha(cabecalho, cabecalhoAntes);
        // A failure to reopen the row is swallowed on purpose, so that the rethrow below reports
        // the error of the save and not this one.
        try {
            if (itens.State() == platform::db::DataSetState::Browse)
                itens.Edit();
        } catch (...) {
        }
        throw;
    }
    // Done only after the commit. Clearing the pending state earlier would make a failed item look
    // stored, and a retry would send nothing.
    itens.CommitUpdates();
    return true;
}

// Gives all rows the same mark by editing and posting them one by one. vSelecao is the caller's
// own flag: it is true during the posts, so code reacting to them can tell a mark from a real
// change, and false again on both ways out.
void MarcaItens(DataSet& itens, int Valor, bool& vSelecao)
{
    itens.DisableControls();
    // The loop leaves the cursor at the end, so the starting row is remembered and restored before
    // the controls are switched on again, and the grid does not visibly jump.
    const int registro = itens.RecNo();
    try {
        for (itens.First(); !itens.Eof(); itens.Next()) {
            itens.Edit();
            itens.FieldByName("SELECIONADO")->SetAsInteger(Valor);
            vSelecao = true;
            itens.Post();
        }
    } catch (...) {
        // Rows marked before the failure keep their mark; only the position, the controls and the
        // flag are put back.
        itens.SetRecNo(registro);
        itens.EnableControls();
        vSelecao = false;
        throw;
    }
    itens.SetRecNo(registro);
    itens.EnableControls();
    vSelecao = false;
}

// Turns the mark of the current row around: 1 becomes 0, and another number becomes 1. If the post
// fails, the flag is lowered and the edit cancelled before the error goes on, so the row shows its
// former mark.
void AlternaMarcaItem(DataSet& itens, bool& vSelecao)
{
    itens.Edit();
    vSelecao = true;
    auto* marca = itens.FieldByName("SELECIONADO");
    marca->SetAsInteger(marca->AsInteger() == 1 ? 0 : 1);
    try {
        itens.Post();
    } catch (...) {
        vSelecao = false;
        itens.Cancel();
        throw;
    }
    vSelecao = false;
}

namespace {

// An item chosen for removal, as it was read.
struct ItemMarcado {
    QVariant chave;
    QVariant material;
    platform::Decimal descontoItem;
    qint64 versao;  // an item another clerk changed since is not removed
};

// The values are copied out because the cursor moves on to other rows and the removal runs later,
// when this row is no longer the current one.
ItemMarcado LeItemMarcado(const DataSet& itens)
{
    return {itens.FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value(), itens.FieldByName("CODIGO_MATERIAL")->Value(),
            itens.FieldByName("VALOR_DESCONTO_ITEM")->AsDecimal(), itens.FieldByName("VERSAO_REGISTRO")->AsLargeInt()};
}

// Abort raises, which is why the method never returns and its callers go straight on after the
// test without a return of their own.
[[noreturn]] void RecusaExclusaoParcialImportada()
{
    MessageDlg(QStringLiteral("Atenção! \nSelecione Todos os itens para realizar a exclusão.\nNão é permitido "
                              "excluir itens individuais quando a Nota Fiscal for importada por XML"),
               mtWarning, {mbOK});
    platform::Abort();
}

// The questions every chosen item asks before anything is removed: printed
// labels of its lots, a physical-reception adjustment. A No aborts.
void PerguntaAntesDeExcluir(const std::vector<ItemMarcado>& marcados, const QVariant& nota)
{
    // Both checks run for each item, so three items can bring up to six questions. A valid result
    // only means that a row was found; the selected 1 has no further meaning.
    for (const ItemMarcado& m : marcados) {
        const bool etiquetas = korva::sql::Valor(QStringLiteral(R"SQL(SELECT 1 FROM KORVA_MAT.LOTE_VALIDADE
 WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA AND ETIQUETA_IMPRESSA = 1 LIMIT 1)SQL"),
                                             {{"SEQUENCIAL_ITEM_ENTRADA", m.chave}})
                                   .isValid();
        if (etiquetas
            && MessageDlg(QStringLiteral("Atenção!Existem etiquetas impressas para o lote de validade!Se confirmar a "
                                         "exclusão as etiquetas deverão ser substituídas!Deseja continuar?"),
                          mtConfirmation, mbYesNo)
                   != mrYes)
            platform::Abort();
        const bool ajuste = korva::sql::Valor(QStringLiteral(R"SQL(SELECT 1 FROM KORVA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE
 WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA LIMIT 1)SQL"),
                                          {{"CODIGO_MATERIAL", m.material}, {"SEQUENCIAL_NOTA_ENTRADA", nota}})
                                .isValid();
        if (ajuste
            && MessageDlg(QStringLiteral("Atenção! Este item possui ajuste de recepção física, e caso seja excluído o "
                                         "ajuste será excluído também. Deseja Continuar?"),
                          mtConfirmation, mbYesNo)
                   != mrYes)
            platform::Abort();
    }
}

// The chosen items with what depends on them, and the DIFAL titles when no
// item is left, in the caller's transaction.
void ExcluiMarcados(platform::db::Transaction& transacao, const std::vector<ItemMarcado>& marcados, bool todos,
                    const ContextoItens& c, itens_entrada::FormularioItemEntrada& formulario)
{
    // For each item the rows that refer to it by key go first and the item itself last, so none is
    // left pointing at an item that is gone.
    for (const ItemMarcado& m : marcados) {
        // A table name cannot be a bound parameter, so it is put into the text from this fixed
        // list, while the key is still bound.
        for (const char* tabela : {"KORVA_MAT.ITEM_ENTRADA_ADICAO", "KORVA_MAT.ITEM_ENTRADA_BEM", "KORVA_FIS.LOCALIZACAO_BEM"})
            korva::sql::Executa(QStringLiteral("DELETE FROM %1 WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA")
                                    .arg(QLatin1String(tabela)),
                                {{"SEQUENCIAL_ITEM_ENTRADA", m.chave}});
        formulario.ExcluirCiapItem(m.chave);
        // The discount goes in with its sign turned, as the item is leaving: a discount of 12.50
        // is passed as -12.50.
        if (c.descontoCabecalhoTravado)
            formulario.ConfigurarCampoDesconto(0, -m.descontoItem, QStringLiteral("S"));
        // A key that yields no integer is passed on as 0.
        registros::ExcluiItemEntrada(transacao, registros::InteiroDe(m.chave).value_or(0), m.versao);
    }
    if (todos)
        ExcluiTitulosDifal(c.codigoEmpresa, c.sequencialNotaEntrada);
}

}  // namespace

// Removes the rows marked in SELECIONADO. True comes back only after the commit; false means
// nothing was marked or the clerk declined. The open dataset still holds the removed rows until it
// is read again, and the header's totals are not worked out here, unlike in ExcluiItensDaGrade.
bool ExcluiItensSelecionados(DataSet& itens, const ContextoItens& c, itens_entrada::FormularioItemEntrada& formulario)
{
    if (itens.IsEmpty())
        return false;
    std::vector<ItemMarcado> marcados;
    const int registro = itens.RecNo();
    for (itens.First(); !itens.Eof(); itens.Next())
        if (itens.FieldByName("SELECIONADO")->AsInteger() == 1)
            marcados.push_back(LeItemMarcado(itens));
    itens.SetRecNo(registro);

    // An imported invoice goes as a whole: with 5 items, 3 marks are refused and 5 go on. The test
    // comes before the one for no marks, so an imported invoice with nothing marked gets this
    // refusal instead of the plain notice.
    if (c.importada == 1 && static_cast<int>(marcados.size()) != itens.RecordCount())
        RecusaExclusaoParcialImportada();
    if (marcados.empty()) {
        MessageDlg(QStringLiteral("Não há ítens selecionados!"), mtInformation, {mbOK});
        return false;
    }
    if (MessageDlg(QStringLiteral("Deseja excluir todos os registros selecionados?"), mtConfirmation, mbYesNo) != mrYes)
        return false;

    // Every question before anything is removed: a No leaves all as it was.
    PerguntaAntesDeExcluir(marcados, c.sequencialNotaEntrada);
    platform::db::Transaction transacao(BancoCompartilhado());
    // As many marks as rows means no item will be left, and this is what makes the DIFAL titles go
    // too.
    ExcluiMarcados(transacao, marcados, static_cast<int>(marcados.size()) == itens.RecordCount(), c, formulario);
    transacao.Commit();
    return true;
}

// Removes the rows marked in the grid, given as record numbers in linhas, and brings the header in
// line. With fewer than two numbers the current row is taken, whatever the list says. The result
// tells whether the removal was confirmed, not whether the header was saved, which happens in
// either case.
bool ExcluiItensDaGrade(DataSet& itens, const QList<int>& linhas, DataSet& cabecalho, const ContextoItens& c,
                        itens_entrada::FormularioItemEntrada& formulario, const AcoesItens& acoes)
{
    if (itens.IsEmpty())
        return false;
    if (c.importada == 1 && linhas.size() != itens.RecordCount())
        RecusaExclusaoParcialImportada();
    // Several rows are visited from the last marked to the first.
    std::vector<ItemMarcado> marcados;
    const int registro = itens.RecNo();
    if (linhas.size() < 2) {
        marcados.push_back(LeItemMarcado(itens));
    } else {
        for (auto linha = linhas.crbegin(); linha != linhas.crend(); ++linha) {
            itens.SetRecNo(*linha);
            marcados.push_back(LeItemMarcado(itens));
        }
        // Reading the rows moved the cursor, so the clerk's row is restored before the question is
        // shown.
        itens.SetRecNo(registro);
    }
    const bool confirmado =
        MessageDlg(marcados.size() < 2 ? QStringLiteral("Deseja excluir registro?")
                                       : QStringLiteral("Deseja excluir todos os registros selecionados?"),
                   mtConfirmation, mbYesNo)
        == mrYes;
    // A No here raises through Abort before the transaction is opened, so neither the items nor
    // the header are touched.
    if (confirmado)
        PerguntaAntesDeExcluir(marcados, c.sequencialNotaEntrada);

    // The header shown goes back to what it was should the work be undone.
    const std::vector<QVariant> cabecalhoAntes = ValoresDaLinha(cabecalho);
    try {
        platform::db::Transaction transacao(BancoCompartilhado());
        // After a No to the first question only the removal is skipped: the sums, the header's
        // save and the taxation still run. They come after the removal because the sums must no
        // longer include the removed items.
        if (confirmado)
            ExcluiMarcados(transacao, marcados, static_cast<int>(marcados.size()) == itens.RecordCount(), c, formulario);
        AplicaSomasItens(cabecalho, SomaItens(c.sequencialNotaEntrada));
        AplicaValorTotal(cabecalho, c.importacaoCat108);
        if (acoes.GravaCabecalho)
            acoes.GravaCabecalho(cabecalho);
        GeraTributacao(c.sequencialNotaEntrada);
        transacao.Commit();
    } catch (...) {
        DevolveLinha(cabecalho, cabecalhoAntes);
        throw;
    }
    return confirmado;
}

// Acts only when the company's parameter is 1. A company without a parameter row gives an invalid
// value, which converts to 0 and ends the method there. When called from ExcluiMarcados it runs
// while the caller's transaction is still open.
void ExcluiTitulosDifal(const QVariant& CodigoEmpresa, const QVariant& SequencialNotaEntrada)
{
    const int gera = korva::sql::Valor(QStringLiteral(R"SQL(SELECT NVL(GERAR_TITULO_PAGAR_DIFAL, 0)
  FROM KORVA_MAT.PARAMETRO_MATERIAIS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)SQL"),
                                   {{"CODIGO_EMPRESA", CodigoEmpresa}})
                         .toInt();
    if (gera != 1)
        return;
    platform::db::Transaction transacao(BancoCompartilhado());
    korva::registros::pagar::ExcluiTitulosDifalDaNota(transacao, SequencialNotaEntrada.toLongLong());
    transacao.Commit();
}

// Blocks an entry dated before the cost system's date. Only the days are compared, not the time:
// with the cost date on the 10th, an entry on the 9th is blocked and one on the 10th is not. If
// either date is missing nothing is blocked.
bool DataEntradaBloqueada(const QVariant& DataSistemaCusto, const QVariant& DataEntrada)
{
    return !SemValor(DataSistemaCusto) && !SemValor(DataEntrada) && DataSistemaCusto.toDate() > DataEntrada.toDate();
}

// A product with ROMANEIO_COMPOSICAO 1 counts by itself, and one with 0 counts only if it has
// composition rows. A null flag meets neither condition, so such a product does not count even
// with a composition.
bool ExistemItensCompostos(const QVariant& SequencialNotaEntrada)
{
    return korva::sql::Valor(QStringLiteral(R"SQL(SELECT 1
  FROM KORVA_MAT.ITEM_ENTRADA I
  JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = I.CODIGO_MATERIAL
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND (P.ROMANEIO_COMPOSICAO = 1
        OR (P.ROMANEIO_COMPOSICAO = 0
            AND EXISTS (SELECT 1 FROM KORVA_VEN.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)))
 LIMIT 1)SQL"),
                         {{"SEQUENCIAL_NOTA_ENTRADA", SequencialNotaEntrada}})
        .isValid();
}

// Looks at the item's IPI, ICMS and PIS situations in turn and answers true at the first that
// calls for it, so later queries run only while the answer is open. A situation that is empty or
// not found also gives true. False therefore needs all three rows to exist and none to qualify;
// the COFINS situation is not consulted.
bool RecalculaCustoUnitario(const DataSet& item)
{
    const auto ipi = korva::sql::Abre(QStringLiteral(R"SQL(SELECT CODIGO_TIPO_TRIBUTACAO
  FROM KORVA_FIS.SITUACAO_TRIBUTARIA_IPI
 WHERE CODIGO_SITUACAO_IPI = :CODIGO_SITUACAO_IPI)SQL"),
                                  {{"CODIGO_SITUACAO_IPI", item.FieldByName("SITUACAO_TRIBUTARIA_IPI")->Value()}});
    if (ipi->IsEmpty() || ipi->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger() == 1)
        return true;
    const auto icms = korva::sql::Abre(QStringLiteral(R"SQL(SELECT CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA
  FROM KORVA_FIS.SITUACAO_TRIBUTARIA
 WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA)SQL"),
                                   {{"CODIGO_SITUACAO_TRIBUTARIA",
                                     item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->Value()}});
    // For ICMS either sign is enough: taxation type 1, or tax substitution whatever the type.
    if (icms->IsEmpty() || icms->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger() == 1
        || icms->FieldByName("SUBSTITUICAO_TRIBUTARIA")->AsInteger() == 1)
        return true;
    const auto pis = korva::sql::Abre(QStringLiteral(R"SQL(SELECT CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO
  FROM KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA)SQL"),
                                  {{"CODIGO_SITUACAO_TRIBUTARIA", item.FieldByName("SITUACAO_TRIBUTARIA_PIS")->Value()}});
    // For PIS, type 1 counts unless it is taxed at a zero rate: type 1 with the zero-rate flag at
    // 0 gives true, type 1 with the flag at 1 gives false, and type 2 gives false with either
    // flag.
    return pis->IsEmpty()
           || (pis->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger() == 1
               && pis->FieldByName("TRIBUTADO_ALIQUOTA_ZERO")->AsInteger() != 1);
}

}  // namespace korva::nota_entrada
