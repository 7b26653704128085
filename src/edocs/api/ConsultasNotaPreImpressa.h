/*
 * Supplies the SQL for the header and the items of a pre-printed invoice, each paired with its
 * parameter's name and type. Nothing is executed here: the caller opens both statements with the
 * same invoice key, so that header and items match.
 */
#pragma once

#include "platform/db/FieldType.h"
#include "src/edocs/api/FormularioEDoc.h"

// The invoice header and item queries the e-document form prints pre-printed
// layouts with (parameter "id_nota_fiscal"); the layout designer offers the
// same fields under "RBpp_NotaFiscal" and "RBpp_ItemNota".
namespace korva::edoc {

// The LEFT JOIN keeps the invoice row even when its company is not found; the EMPRESA_ columns are
// then NULL. The prefix also keeps E.NUMERO, as EMPRESA_NUMERO, apart from the invoice's own
// fields.
inline ConsultaImpressaoEDoc ConsultaNotaFiscalPreImpressa()
{
    return {QStringLiteral(R"SQL(SELECT NF.ID_NOTA_FISCAL, NF.CODIGO_EMPRESA, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.ESPECIE,
       NF.DATA_EMISSAO, NF.TIPO_DOCUMENTO, NF.NATUREZA_OPERACAO, NF.CHAVE_ACESSO, NF.PROTOCOLO,
       NF.NOME_DESTINATARIO, NF.VALOR_TOTAL, NF.MODALIDADE_FRETE, NF.CATEGORIA, NF.INFORMACOES_COMPLEMENTARES,
       E.RAZAO_SOCIAL EMPRESA_RAZAO_SOCIAL, E.CGC EMPRESA_CGC, E.INSCRICAO_ESTADUAL EMPRESA_INSCRICAO_ESTADUAL,
       E.ENDERECO EMPRESA_ENDERECO, E.NUMERO EMPRESA_NUMERO, E.BAIRRO EMPRESA_BAIRRO, E.CIDADE EMPRESA_CIDADE,
       E.UF EMPRESA_UF, E.CEP EMPRESA_CEP, E.FONE EMPRESA_FONE
  FROM KORVA_NFE.NOTA_FISCAL NF
  LEFT JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA
 WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal)SQL"),
            {{QStringLiteral("id_nota_fiscal"), static_cast<int>(platform::db::FieldType::Float)}}};
}

// Gives one row per item, in item number order, so the printed lines follow the invoice. An
// invoice without items gives no rows.
inline ConsultaImpressaoEDoc ConsultaItemNotaPreImpressa()
{
    return {QStringLiteral(R"SQL(SELECT I.ID_NOTA_FISCAL, I.NUMERO_ITEM, I.CODIGO_PRODUTO, I.DESCRICAO, I.NCM, I.CFOP,
       I.UNIDADE, I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_TOTAL, I.CST_ICMS, I.BASE_ICMS, I.ALIQUOTA_ICMS,
       I.VALOR_ICMS
  FROM KORVA_NFE.ITEM_NOTA I
 WHERE I.ID_NOTA_FISCAL = :id_nota_fiscal
 ORDER BY I.NUMERO_ITEM)SQL"),
            {{QStringLiteral("id_nota_fiscal"), static_cast<int>(platform::db::FieldType::Float)}}};
}

}  // namespace korva::edoc
