#include "src/payables/SQLTituloPagar.h"

namespace korva::titulo_pagar {

QString SQLListaTituloPagar()
{
    return QStringLiteral(R"SQL(SELECT /*PRG #4043*/
       t.sequencial_titulo_pagar, t.codigo_objeto_custo, t.codigo_empenho, t.codigo_fornecedor, t.data_emissao,
       t.data_vencimento_original, t.data_vencimento, t.valor, t.numero_titulo, t.multa, t.mora_diaria, t.desconto,
       t.data_desconto, t.data_baixa, t.valor_pago, t.sequencial_especie_titulo, t.origem, t.justificativa,
       t.usuario_baixa, t.codigo_tipo_baixa, t.abatimento, t.despesas, t.codigo_empresa, t.codigo_indice,
       t.numero_titulo_banco, t.numero_recno_dataflex, t.codigo_usuario, t.codigo_banco, t.desconto_diario,
       t.sequencial_nota_entrada, t.juros_multa, t.juros_mora, t.finalidade_cheque, t.finalidade_titulo,
       t.codigo_representante, substr(t.observacao, 1, 255) AS observacao, t.codigo_cliente, t.pedido_cheque,
       t.codigo_banco_fornecedor, t.codigo_agencia_fornecedor, t.digito_agencia_fornecedor,
       t.conta_corrente_fornecedor, t.digito_conta_fornecedor, t.nosso_numero, t.ano_nosso_numero,
       t.status_pagfor, t.data_baixa_pagfor, t.carteira, t.valor_documento, t.fator_vencimento, t.campo_livre,
       t.digito_codigo_barra, t.modalidade_pagamento, t.finalidade_doc, t.tipo_documento, t.tipo_conta,
       t.instrucao, t.usuario_aprovacao_pagto, t.data_aprovacao_pagto, t.id_contrato, t.valor_juros,
       t.situacao_aprovacao, t.documento, t.usuario_criacao, t.codigo_empresa_local, t.usuario_redirecionamento,
       t.data_redirecionamento, t.data_integracao, t.data_envio, t.data_criacao, t.razao_social_favorecido,
       t.tipo_pessoa_favorecido, t.cnpj_cpf_favorecido, t.valor_carteira, t.excluir_fluxo_caixa, t.taxa_boleto,
       t.tipo_desconto, t.data_fechamento_cambio, t.valor_fechamento_cambio, t.compra_gado_aprovada,
       t.id_integracao_contabil, t.id_boletim_ocorrencia_dev, t.id_boletim_ocorrencia_gnre,
       t.sequencial_tributacao_entrada, t.codigo_favorecido, t.id_cte_viagem, t.titulo_icms_frete,
       t.pagamento_antecipado_liberado, t.id_adiantamento_fornecedor, t.sequencial_romaneio, t.observacao_pagfor,
       t.id_conta_corrente_entidade, t.id_contrato_cambio,
       CASE WHEN t.codigo_indice IS DISTINCT FROM cfg.moeda_nacional THEN t.valor * cot.taxa ELSE t.valor END
           AS valor_titulo,
       e.codigo_especie, e.descricao AS descricao_especie_titulo,
       f.razao_social AS favorecido,
       i.mascara, i.cifra, i.descricao AS descricao_indice,
       to_char(CAST(:HOJE AS date), 'DD/MM/YYYY') || ' - ' || to_char(cot.taxa, 'FM9990D000') AS cotacao_dia,
       va.valor AS valor_liquido,
       CASE WHEN t.codigo_indice IS DISTINCT FROM cfg.moeda_nacional
            THEN (t.valor - round(pkg_titulo_pagar.valor_liquidado(t.sequencial_titulo_pagar, :HOJE, t.codigo_indice), 2))
                 * cot.taxa
            ELSE va.valor END AS valor_atualizado,
       CASE WHEN t.codigo_indice IS DISTINCT FROM cfg.moeda_nacional
            THEN t.valor - round(pkg_titulo_pagar.valor_liquidado(t.sequencial_titulo_pagar, :HOJE, t.codigo_indice), 2)
            ELSE va.valor / nullif(cot.taxa, 0) END
           AS valor_atualizado_dolar,
       round(pkg_titulo_pagar.valor_liquidado(t.sequencial_titulo_pagar, :HOJE, t.codigo_indice), 2)
           AS valor_liquido_dolar,
       pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar, :HOJE) AS valor_aberto,
       CASE WHEN t.codigo_cliente IS NULL THEN f.cgc ELSE c.cgc END AS cgc_fornecedor,
       CASE WHEN t.codigo_cliente IS NULL THEN f.razao_social ELSE c.razao_social END AS razao_social_fornecedor,
       CASE WHEN t.codigo_cliente IS NULL THEN f.tipo_pessoa ELSE c.tipo_pessoa END AS tipo_pessoa_fornecedor,
       CASE WHEN t.codigo_cliente IS NULL THEN f.codigo_fornecedor ELSE c.codigo_cliente END
           AS codigo_cliente_fornecedor,
       visto.usuario AS usuario_visto, to_char(visto.data, 'DD/MM/YYYY HH24:MI:SS') AS data_visto,
       aprovacao.usuario AS usuario_aprovacao, to_char(aprovacao.data, 'DD/MM/YYYY HH24:MI:SS') AS data_aprovacao,
       f.nome_fantasia AS nome_fantasia_fornecedor,
       fav.razao_social AS razao_favorecido,
       emp.razao_social AS razao_social_empresa, loc.razao_social AS razao_social_local,
       b.nome AS nome_banco,
       CASE t.situacao_aprovacao WHEN 'N' THEN 'Pendente' WHEN 'V' THEN 'Vistado' WHEN 'A' THEN 'Aprovado'
                                 WHEN 'R' THEN 'Não Aprovado' END AS situacao,
       CASE WHEN t.data_baixa IS NULL
                 AND EXISTS (SELECT 1 FROM korva_fin.item_pagamento_eletronico ip
                              WHERE ip.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND ip.retorno IS NULL)
            THEN 1 ELSE 0 END AS retorno,
       (SELECT count(*) FROM korva_fin.titulo_pagar_aprovacao a
         WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND a.tipo = 'A') AS existe_aprovacao,
       (SELECT count(*) FROM korva_fin.titulo_pagar_aprovacao a
         WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND a.tipo = 'V') AS existe_visto,
       to_char(t.data_redirecionamento, 'DD/MM/YYYY HH24:MI:SS') AS data_hora_redirecionamento,
       CASE t.tipo_desconto WHEN 'P' THEN '%' WHEN 'V' THEN '$' END AS desc_tipo_desconto,
       CASE WHEN coalesce(t.id_contrato_cambio, 0) = 0 THEN 0 ELSE 1 END AS contrato_cambio,
       cot.taxa AS valor_cambio,
       cot.taxa AS cotacao_hoje,
       t.valor AS valor_total,
       CAST(:ABERTO AS varchar) AS p_aberto, CAST(:VENCIDO AS varchar) AS p_vencido,
       CAST(:LIQUIDADO AS varchar) AS p_liquidado, CAST(:CHAVE AS numeric) AS p_chave,
       CAST(:HOJE AS date) AS p_hoje, CAST(:USUARIO AS varchar) AS usuario, CAST(:EMPRESA AS numeric) AS p_empresa,
       CAST(:RETORNO_PAGFOR AS numeric) AS p_retorno_pagfor,
       coalesce(cce_fav.cgc, fav.cgc) AS cgc_favorecido,
       cce.codigo_banco || '-' || bcce.nome AS banco_fav,
       cce.agencia || '-' || cce.digito_agencia AS codigo_agencia_fav,
       cce.conta || '-' || cce.digito_conta AS conta_corrente_fav,
       cce.tipo_pessoa_favorecido AS tipo_pessoa_favorecido_cce,
       cce.codigo_banco AS codigo_banco_favorecido_cce,
       cce.conta AS conta_favorecido_cce, cce.digito_conta AS digito_conta_favorecido_cce,
       cce.agencia AS agencia_favorecido_cce, cce.digito_agencia AS digito_agencia_cce
  FROM korva_fin.titulo_pagar t
  JOIN korva_fin.indice i ON i.codigo_indice = t.codigo_indice
  JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
  JOIN korva_fis.empresa emp ON emp.codigo_empresa = t.codigo_empresa
  JOIN korva_fis.empresa loc ON loc.codigo_empresa = t.codigo_empresa_local
  LEFT JOIN korva.config_korva cfg ON true
  CROSS JOIN LATERAL (SELECT korva_fin.valor_indice(t.codigo_indice, :HOJE) AS taxa) cot
  -- Computed once per listed title (OFFSET 0 keeps it from being copied into each column).
  CROSS JOIN LATERAL (SELECT pkg_titulo_pagar.valor_atualizado(t.sequencial_titulo_pagar, :HOJE) AS valor
                       OFFSET 0) va
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = t.codigo_banco
  LEFT JOIN korva_mat.fornecedor fav ON fav.codigo_fornecedor = t.codigo_favorecido
  LEFT JOIN korva_fin.conta_corrente_entidade cce ON cce.id_conta_corrente_entidade = t.id_conta_corrente_entidade
  LEFT JOIN korva_mat.fornecedor cce_fav ON cce_fav.id_entidade = cce.id_entidade_favorecido
                                         AND cce_fav.codigo_fornecedor = t.codigo_favorecido
  LEFT JOIN korva_fin.banco bcce ON bcce.codigo_banco = cce.codigo_banco
  LEFT JOIN LATERAL (SELECT a.usuario, a.data FROM korva_fin.titulo_pagar_aprovacao a
                      WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND a.tipo = 'V'
                      ORDER BY a.data DESC LIMIT 1) visto ON true
  LEFT JOIN LATERAL (SELECT a.usuario, a.data FROM korva_fin.titulo_pagar_aprovacao a
                      WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND a.tipo = 'A'
                      ORDER BY a.data DESC LIMIT 1) aprovacao ON true
 WHERE t.codigo_empresa IN (SELECT ep.codigo_empresa FROM korva.empresas_permitidas ep)
   AND t.codigo_empresa_local IN (SELECT ep.codigo_empresa FROM korva.empresas_permitidas ep)
   /*CRITERIO-A(R) AND t.data_baixa IS NULL CRITERIO-A(R)*/
   /*CRITERIO-B(R) AND t.data_vencimento >= ::HOJE CRITERIO-B(R)*/
   /*CRITERIO-C(R) AND t.data_vencimento < ::HOJE CRITERIO-C(R)*/
   /*CRITERIO-D(R) AND t.data_baixa > DATE '1500-01-01' CRITERIO-D(R)*/
   /*CRITERIO-F(R) AND (t.data_vencimento >= ::HOJE OR t.data_baixa > DATE '1500-01-01') CRITERIO-F(R)*/
   /*CRITERIO-U(R) AND t.usuario_criacao = ::USUARIO CRITERIO-U(R)*/
   /*CRITERIO-U2(R) AND EXISTS (SELECT 1 FROM korva_fin.especie_titulo_usuario eu
                                WHERE eu.id_especie_titulo = t.sequencial_especie_titulo
                                  AND eu.usuario = ::USUARIO) CRITERIO-U2(R)*/
   /*CRITERIO-E(R) AND t.codigo_empresa = ::EMPRESA CRITERIO-E(R)*/
   /*CRITERIO-R(R) AND t.data_baixa IS NULL
                   AND EXISTS (SELECT 1 FROM korva_fin.item_pagamento_eletronico ip
                                WHERE ip.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                                  AND ip.retorno IS NULL) CRITERIO-R(R)*/
   /*CRITERIO-01(R) AND t.sequencial_titulo_pagar = ::CHAVE CRITERIO-01(R)*/)SQL");
}

const QStringList& BlocosCriterio()
{
    static const QStringList blocos{
        QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B"),  QStringLiteral("CRITERIO-C"),
        QStringLiteral("CRITERIO-D"), QStringLiteral("CRITERIO-F"),  QStringLiteral("CRITERIO-U"),
        QStringLiteral("CRITERIO-U2"), QStringLiteral("CRITERIO-E"), QStringLiteral("CRITERIO-R"),
        QStringLiteral("CRITERIO-01")};
    return blocos;
}

// Dates go in as days; the amounts marked so are written as 0 when empty;
// the bank's title number as "." when empty. The observation the list holds
// is cut short, so it is written only when it was changed.
QString SQLInsereTituloPagar()
{
    return QStringLiteral(R"SQL(INSERT /*PRG #4043*/ INTO korva_fin.titulo_pagar
       (sequencial_titulo_pagar, codigo_objeto_custo, codigo_empenho, codigo_fornecedor, data_emissao,
        data_vencimento_original, data_vencimento, valor, valor_titulo, numero_titulo, multa, mora_diaria, desconto,
        data_desconto, sequencial_especie_titulo, origem, abatimento, despesas, codigo_empresa, codigo_indice,
        numero_titulo_banco, codigo_usuario, codigo_banco, desconto_diario, sequencial_nota_entrada, juros_multa,
        juros_mora, observacao, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor,
        conta_corrente_fornecedor, digito_conta_fornecedor, nosso_numero, carteira, valor_documento,
        fator_vencimento, campo_livre, digito_codigo_barra, modalidade_pagamento, finalidade_doc, tipo_documento,
        tipo_conta, instrucao, id_contrato, valor_juros, documento, usuario_criacao, codigo_empresa_local,
        razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, valor_carteira, taxa_boleto,
        tipo_desconto, data_fechamento_cambio, valor_fechamento_cambio, compra_gado_aprovada,
        id_boletim_ocorrencia_dev, id_boletim_ocorrencia_gnre, sequencial_tributacao_entrada, codigo_favorecido,
        id_cte_viagem, id_adiantamento_fornecedor, sequencial_romaneio, observacao_pagfor,
        id_conta_corrente_entidade, id_contrato_cambio)
VALUES (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, :CODIGO_FORNECEDOR,
        CAST(:DATA_EMISSAO AS date), CAST(:DATA_VENCIMENTO_ORIGINAL AS date), CAST(:DATA_VENCIMENTO AS date),
        :VALOR, :VALOR, :NUMERO_TITULO, coalesce(CAST(:MULTA AS numeric), 0), coalesce(CAST(:MORA_DIARIA AS numeric), 0), :DESCONTO,
        CAST(:DATA_DESCONTO AS date), :SEQUENCIAL_ESPECIE_TITULO, :ORIGEM, coalesce(CAST(:ABATIMENTO AS numeric), 0),
        coalesce(CAST(:DESPESAS AS numeric), 0), :CODIGO_EMPRESA, :CODIGO_INDICE, coalesce(:NUMERO_TITULO_BANCO, '.'),
        :CODIGO_USUARIO, :CODIGO_BANCO, coalesce(CAST(:DESCONTO_DIARIO AS numeric), 0), :SEQUENCIAL_NOTA_ENTRADA,
        coalesce(CAST(:JUROS_MULTA AS numeric), 0), coalesce(CAST(:JUROS_MORA AS numeric), 0), :OBSERVACAO, :CODIGO_BANCO_FORNECEDOR,
        :CODIGO_AGENCIA_FORNECEDOR, :DIGITO_AGENCIA_FORNECEDOR, :CONTA_CORRENTE_FORNECEDOR,
        :DIGITO_CONTA_FORNECEDOR, :NOSSO_NUMERO, :CARTEIRA, coalesce(CAST(:VALOR_DOCUMENTO AS numeric), 0), :FATOR_VENCIMENTO,
        :CAMPO_LIVRE, :DIGITO_CODIGO_BARRA, :MODALIDADE_PAGAMENTO, :FINALIDADE_DOC, :TIPO_DOCUMENTO, :TIPO_CONTA,
        :INSTRUCAO, :ID_CONTRATO, coalesce(CAST(:VALOR_JUROS AS numeric), 0), :DOCUMENTO, :USUARIO_CRIACAO, :CODIGO_EMPRESA_LOCAL,
        :RAZAO_SOCIAL_FAVORECIDO, :TIPO_PESSOA_FAVORECIDO, :CNPJ_CPF_FAVORECIDO, :VALOR_CARTEIRA, :TAXA_BOLETO,
        :TIPO_DESCONTO, CAST(:DATA_FECHAMENTO_CAMBIO AS date), :VALOR_FECHAMENTO_CAMBIO, :COMPRA_GADO_APROVADA,
        :ID_BOLETIM_OCORRENCIA_DEV, :ID_BOLETIM_OCORRENCIA_GNRE, :SEQUENCIAL_TRIBUTACAO_ENTRADA,
        :CODIGO_FAVORECIDO, :ID_CTE_VIAGEM, :ID_ADIANTAMENTO_FORNECEDOR, :SEQUENCIAL_ROMANEIO, :OBSERVACAO_PAGFOR,
        :ID_CONTA_CORRENTE_ENTIDADE, :ID_CONTRATO_CAMBIO))SQL");
}

QString SQLAlteraTituloPagar()
{
    return QStringLiteral(R"SQL(UPDATE /*PRG #4043*/ korva_fin.titulo_pagar
   SET codigo_objeto_custo = :CODIGO_OBJETO_CUSTO, codigo_empenho = :CODIGO_EMPENHO,
       codigo_fornecedor = :CODIGO_FORNECEDOR, data_emissao = CAST(:DATA_EMISSAO AS date),
       data_vencimento_original = CAST(:DATA_VENCIMENTO_ORIGINAL AS date),
       data_vencimento = CAST(:DATA_VENCIMENTO AS date), valor = :VALOR, valor_titulo = :VALOR,
       numero_titulo = :NUMERO_TITULO, multa = coalesce(CAST(:MULTA AS numeric), 0), mora_diaria = coalesce(CAST(:MORA_DIARIA AS numeric), 0),
       desconto = :DESCONTO, data_desconto = CAST(:DATA_DESCONTO AS date),
       sequencial_especie_titulo = :SEQUENCIAL_ESPECIE_TITULO, origem = :ORIGEM,
       abatimento = coalesce(CAST(:ABATIMENTO AS numeric), 0), despesas = coalesce(CAST(:DESPESAS AS numeric), 0), codigo_empresa = :CODIGO_EMPRESA,
       codigo_indice = :CODIGO_INDICE, numero_titulo_banco = coalesce(:NUMERO_TITULO_BANCO, '.'),
       codigo_banco = :CODIGO_BANCO, desconto_diario = coalesce(CAST(:DESCONTO_DIARIO AS numeric), 0),
       juros_multa = coalesce(CAST(:JUROS_MULTA AS numeric), 0), juros_mora = coalesce(CAST(:JUROS_MORA AS numeric), 0),
       observacao = CASE WHEN CAST(:OBSERVACAO AS text) IS NOT DISTINCT FROM CAST(:OLD_OBSERVACAO AS text)
                         THEN observacao ELSE :OBSERVACAO END,
       codigo_banco_fornecedor = :CODIGO_BANCO_FORNECEDOR, codigo_agencia_fornecedor = :CODIGO_AGENCIA_FORNECEDOR,
       digito_agencia_fornecedor = :DIGITO_AGENCIA_FORNECEDOR, conta_corrente_fornecedor = :CONTA_CORRENTE_FORNECEDOR,
       digito_conta_fornecedor = :DIGITO_CONTA_FORNECEDOR, nosso_numero = :NOSSO_NUMERO, carteira = :CARTEIRA,
       valor_documento = :VALOR_DOCUMENTO, fator_vencimento = :FATOR_VENCIMENTO, campo_livre = :CAMPO_LIVRE,
       digito_codigo_barra = :DIGITO_CODIGO_BARRA, modalidade_pagamento = :MODALIDADE_PAGAMENTO,
       finalidade_doc = :FINALIDADE_DOC, tipo_documento = :TIPO_DOCUMENTO, tipo_conta = :TIPO_CONTA,
       instrucao = :INSTRUCAO, id_contrato = :ID_CONTRATO, valor_juros = coalesce(CAST(:VALOR_JUROS AS numeric), 0),
       documento = :DOCUMENTO, usuario_criacao = :USUARIO_CRIACAO, codigo_empresa_local = :CODIGO_EMPRESA_LOCAL,
       razao_social_favorecido = :RAZAO_SOCIAL_FAVORECIDO, tipo_pessoa_favorecido = :TIPO_PESSOA_FAVORECIDO,
       cnpj_cpf_favorecido = :CNPJ_CPF_FAVORECIDO, valor_carteira = :VALOR_CARTEIRA, taxa_boleto = :TAXA_BOLETO,
       tipo_desconto = :TIPO_DESCONTO, data_fechamento_cambio = CAST(:DATA_FECHAMENTO_CAMBIO AS date),
       valor_fechamento_cambio = coalesce(CAST(:VALOR_FECHAMENTO_CAMBIO AS numeric), 0),
       compra_gado_aprovada = :COMPRA_GADO_APROVADA, id_boletim_ocorrencia_dev = :ID_BOLETIM_OCORRENCIA_DEV,
       id_boletim_ocorrencia_gnre = :ID_BOLETIM_OCORRENCIA_GNRE,
       sequencial_tributacao_entrada = :SEQUENCIAL_TRIBUTACAO_ENTRADA, codigo_favorecido = :CODIGO_FAVORECIDO,
       id_cte_viagem = :ID_CTE_VIAGEM, observacao_pagfor = :OBSERVACAO_PAGFOR,
       id_conta_corrente_entidade = :ID_CONTA_CORRENTE_ENTIDADE, id_contrato_cambio = :ID_CONTRATO_CAMBIO
 WHERE sequencial_titulo_pagar = :OLD_SEQUENCIAL_TITULO_PAGAR)SQL");
}

QString SQLExcluiTituloPagar()
{
    return QStringLiteral(
        "DELETE /*PRG #4043*/ FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :OLD_SEQUENCIAL_TITULO_PAGAR");
}

}  // namespace korva::titulo_pagar
