/*
 * Builds the SQL text behind the list of titles payable and names the optional filters hidden
 * inside it. SQLListaTituloPagar returns one long SELECT in which each filter sits in an SQL
 * comment between markers, so the text as returned limits titles only by the companies in
 * korva.empresas_permitidas. BlocosCriterio returns the names used in those markers, without their
 * "(R)" suffix. Text and list are kept in step by hand: a block added, renamed or removed in one
 * must change in the other. Nothing here runs a query or binds a parameter.
 */
#include "src/payables/SQLTituloPagar.h"

namespace korva::titulo_pagar {

// Amounts depend on whether the title's currency differs from cfg.moeda_nacional. With 1000.00 in
// foreign currency, 400.00 settled and a rate of 5.20 on :HOJE, valor_titulo is 5200.00,
// valor_atualizado is (1000 - 400) * 5.20 = 3120.00 and valor_atualizado_dolar is 600.00. If
// origem is 'T' and the exchange contract has a rate of 5.00, valor_titulo becomes 5000.00 while
// valor_atualizado still uses 5.20. A national title takes va.valor, and nullif turns a zero rate
// into null instead of a division error. IS DISTINCT FROM makes a null moeda_nacional count every
// title as foreign.
QString SQLListaTituloPagar()
{
    // Each join must add at most one row per title, or the list repeats it; config_korva is joined
    // ON true, so it must hold no more than one row. Currency, title type and both companies are
    // inner joins: a title lacking one of them drops out, while a missing supplier, client or bank
    // only leaves nulls. In the payment summary a payment without a bank movement counts as '0',
    // so banks 341 and none give DIVERSOS; a title without payments gives null. The p_ columns
    // return the parameters, cast so that a null still has a type. No ORDER BY is given, so row
    // order is undefined.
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
       t.id_conta_corrente_entidade, t.id_contrato_cambio, t.versao_registro,
       CASE WHEN t.codigo_indice IS DISTINCT FROM cfg.moeda_nacional THEN t.valor * cambio.taxa ELSE t.valor END
           AS valor_titulo,
       e.codigo_especie, e.descricao AS descricao_especie_titulo,
       f.razao_social AS favorecido,
       i.mascara, i.cifra, i.descricao AS descricao_indice,
       i.cotacao_dia,
       va.valor AS valor_liquido,
       CASE WHEN t.codigo_indice IS DISTINCT FROM cfg.moeda_nacional
            THEN (t.valor - round(pkg_titulo_pagar.valor_liquidado_titulo(t, :HOJE, t.codigo_indice), 2))
                 * i.taxa
            ELSE va.valor END AS valor_atualizado,
       CASE WHEN t.codigo_indice IS DISTINCT FROM cfg.moeda_nacional
            THEN t.valor - round(pkg_titulo_pagar.valor_liquidado_titulo(t, :HOJE, t.codigo_indice), 2)
            ELSE va.valor / nullif(i.taxa, 0) END
           AS valor_atualizado_dolar,
       round(pkg_titulo_pagar.valor_liquidado_titulo(t, :HOJE, t.codigo_indice), 2)
           AS valor_liquido_dolar,
       pkg_titulo_pagar.valor_aberto_titulo(t, :HOJE) AS valor_aberto,
       CASE WHEN t.codigo_cliente IS NULL THEN f.cgc ELSE c.cgc END AS cgc_fornecedor,
       CASE WHEN t.codigo_cliente IS NULL THEN f.razao_social ELSE c.razao_social END AS razao_social_fornecedor,
       CASE WHEN t.codigo_cliente IS NULL THEN f.tipo_pessoa ELSE c.tipo_pessoa END AS tipo_pessoa_fornecedor,
       CASE WHEN t.codigo_cliente IS NULL THEN f.codigo_fornecedor ELSE c.codigo_cliente END
           AS codigo_cliente_fornecedor,
       (apr.visto).usuario AS usuario_visto, to_char((apr.visto).data, 'DD/MM/YYYY HH24:MI:SS') AS data_visto,
       (apr.aprovacao).usuario AS usuario_aprovacao,
       to_char((apr.aprovacao).data, 'DD/MM/YYYY HH24:MI:SS') AS data_aprovacao,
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
       apr.existe_aprovacao, apr.existe_visto,
       to_char(t.data_redirecionamento, 'DD/MM/YYYY HH24:MI:SS') AS data_hora_redirecionamento,
       CASE t.tipo_desconto WHEN 'P' THEN '%' WHEN 'V' THEN '$' END AS desc_tipo_desconto,
       -- The contract joined below by its key: one or none.
       CASE WHEN ccambio.id_contrato_cambio IS NULL THEN 0 ELSE 1 END AS contrato_cambio,
       cambio.taxa AS valor_cambio,
       i.taxa AS cotacao_hoje,
       t.valor AS valor_total,
       CAST(:ABERTO AS varchar) AS p_aberto, CAST(:VENCIDO AS varchar) AS p_vencido,
       CAST(:LIQUIDADO AS varchar) AS p_liquidado, CAST(:CHAVE AS numeric) AS p_chave,
       CAST(:HOJE AS date) AS p_hoje, CAST(:USUARIO AS varchar) AS usuario, CAST(:EMPRESA AS numeric) AS p_empresa,
       CAST(:RETORNO_PAGFOR AS numeric) AS p_retorno_pagfor,
       CAST(:NUMERO_TITULO AS varchar) AS p_numero_titulo, CAST(:CODIGO_ESPECIE AS varchar) AS p_codigo_especie,
       CAST(:NUMERO_TITULO_BANCO AS varchar) AS p_numero_titulo_banco,
       CAST(:FAVORECIDO AS varchar) AS p_favorecido, CAST(:NOME_FANTASIA AS varchar) AS p_nome_fantasia,
       CAST(:DATA_EMISSAO AS date) AS p_data_emissao, CAST(:DATA_VENCIMENTO AS date) AS p_data_vencimento,
       CAST(:DATA_BAIXA AS date) AS p_data_baixa, CAST(:VALOR AS numeric) AS p_valor,
       CAST(:NUMERO_ORDEM_VENDA AS varchar) AS p_numero_ordem_venda,
       CAST(:NUMERO_REFERENCIA_FRIGORIFICO AS varchar) AS p_numero_ref_frigorifico,
       CAST(:NUMERO_REFERENCIA_CLIENTE AS varchar) AS p_numero_referencia_cliente,
       f.codigo_banco AS codigo_banco_f, f.codigo_agencia AS codigo_agencia_f, f.digito_agencia AS digito_agencia_f,
       f.conta_corrente_fornecedor AS conta_corrente_f, f.digito_conta_corrente AS digito_conta_corrente_f,
       modal.descricao AS descricao_modalidade_pagamento,
       pag.codigo_banco_pagamento, pag.codigo_agencia_pagamento, pag.numero_conta_pagamento,
       pag.documento_pagamento,
       ov.numero_ordem_venda, ov.numero_referencia_frigorifico, ov.numero_referencia_cliente,
       -- The registered account's own values, else its payee supplier's.
       coalesce(cce_fav.cgc, fav.cgc) AS cgc_favorecido,
       coalesce(cce.codigo_banco, cce_fav.codigo_banco) || '-' || coalesce(bcce.nome, bfav.nome) AS banco_fav,
       coalesce(cce.agencia, cce_fav.codigo_agencia) || '-' || coalesce(cce.digito_agencia, cce_fav.digito_agencia)
           AS codigo_agencia_fav,
       coalesce(cce.conta, cce_fav.conta_corrente_fornecedor) || '-'
           || coalesce(cce.digito_conta, cce_fav.digito_conta_corrente) AS conta_corrente_fav,
       coalesce(cce.tipo_pessoa_favorecido, cce_fav.tipo_pessoa) AS tipo_pessoa_favorecido_cce,
       coalesce(cce.codigo_banco, cce_fav.codigo_banco) AS codigo_banco_favorecido_cce,
       coalesce(cce.conta, cce_fav.conta_corrente_fornecedor) AS conta_favorecido_cce,
       coalesce(cce.digito_conta, cce_fav.digito_conta_corrente) AS digito_conta_favorecido_cce,
       coalesce(cce.agencia, cce_fav.codigo_agencia) AS agencia_favorecido_cce,
       coalesce(cce.digito_agencia, cce_fav.digito_agencia) AS digito_agencia_cce
  FROM korva_fin.titulo_pagar t
  -- The rate of :HOJE is one per currency, taken and written once for each.
  JOIN (SELECT c.*, to_char(CAST(:HOJE AS date), 'DD/MM/YYYY') || ' - ' || to_char(c.taxa, 'FM9990D000') AS cotacao_dia
          FROM (SELECT x.codigo_indice, x.mascara, x.cifra, x.descricao,
                       korva_fin.valor_indice(x.codigo_indice, :HOJE) AS taxa
                  FROM korva_fin.indice x OFFSET 0) c OFFSET 0) i ON i.codigo_indice = t.codigo_indice
  JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
  JOIN korva_fis.empresa emp ON emp.codigo_empresa = t.codigo_empresa
  JOIN korva_fis.empresa loc ON loc.codigo_empresa = t.codigo_empresa_local
  LEFT JOIN korva.config_korva cfg ON true
  -- Computed once per listed title (OFFSET 0 keeps it from being copied into
  -- each column), from the row as read.
  CROSS JOIN LATERAL (SELECT pkg_titulo_pagar.valor_atualizado(
                                 CAST(:HOJE AS date), t.valor, t.abatimento, t.multa, t.mora_diaria, t.valor_juros,
                                 t.desconto, t.tipo_desconto, t.data_desconto, t.desconto_diario, t.taxa_boleto,
                                 t.data_vencimento_original, t.data_baixa) AS valor
                       OFFSET 0) va
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = t.codigo_banco
  LEFT JOIN korva_mat.fornecedor fav ON fav.codigo_fornecedor = t.codigo_favorecido
  LEFT JOIN korva_fin.conta_corrente_entidade cce ON cce.id_conta_corrente_entidade = t.id_conta_corrente_entidade
  LEFT JOIN korva_mat.fornecedor cce_fav ON cce_fav.id_entidade = cce.id_entidade_favorecido
                                         AND cce_fav.codigo_fornecedor = t.codigo_favorecido
  LEFT JOIN korva_fin.banco bcce ON bcce.codigo_banco = cce.codigo_banco
  LEFT JOIN korva_fin.banco bfav ON bfav.codigo_banco = cce_fav.codigo_banco
  -- A contract title is valued at its exchange contract's rate.
  LEFT JOIN korva_fin.contrato_cambio ccambio ON ccambio.id_contrato_cambio = t.id_contrato_cambio
  CROSS JOIN LATERAL (SELECT CASE WHEN t.origem = 'T' AND ccambio.valor_cambio IS NOT NULL
                                  THEN ccambio.valor_cambio ELSE i.taxa END AS taxa) cambio
  -- Several distinct descriptions (payments: values) give DIVERSAS/DIVERSOS:
  -- they differ when the least is not the greatest.
  LEFT JOIN LATERAL (SELECT CASE WHEN min(m.descricao_modalidade) <> max(m.descricao_modalidade) THEN 'DIVERSAS'
                                 ELSE max(m.descricao_modalidade) END AS descricao
                       FROM korva_fin.titulo_pagar_modalidade m
                      WHERE m.sequencial_titulo_pagar = t.sequencial_titulo_pagar) modal ON true
  LEFT JOIN LATERAL (SELECT CASE WHEN min(x.banco) <> max(x.banco) THEN 'DIVERSOS' ELSE max(x.banco) END
                                AS codigo_banco_pagamento,
                            CASE WHEN min(x.agencia) <> max(x.agencia) THEN 'DIVERSAS' ELSE max(x.agencia) END
                                AS codigo_agencia_pagamento,
                            CASE WHEN min(x.conta) <> max(x.conta) THEN 'DIVERSAS' ELSE max(x.conta) END
                                AS numero_conta_pagamento,
                            CASE WHEN min(x.documento) <> max(x.documento) THEN 'DIVERSOS' ELSE max(x.documento) END
                                AS documento_pagamento
                       FROM (SELECT coalesce(ag.codigo_banco, 0)::text AS banco,
                                    coalesce(ag.codigo_agencia, '0') AS agencia,
                                    coalesce(cc.numero_conta, '0') AS conta,
                                    '(' || coalesce(mb.especie, '0') || ') ' || coalesce(mb.documento, '0') AS documento
                               FROM korva_fin.pagamento_titulo p
                               LEFT JOIN korva_fin.movimento_bancario mb
                                      ON mb.sequencial_movimento_bancario = p.sequencial_movimento_bancario
                               LEFT JOIN korva_fin.conta_corrente cc
                                      ON cc.sequencial_conta_corrente = mb.sequencial_conta_corrente
                               LEFT JOIN korva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
                              WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar) x) pag ON true
  -- The sales orders of the titles' invoices: those of a title's due-date rows,
  -- else its creating one. Gathered from the export invoices, the few titles
  -- that have any, rather than looked for under every title listed.
  LEFT JOIN (SELECT x.sequencial_titulo_pagar,
                    left(string_agg(DISTINCT o.id_ordem_venda::text, ',' ORDER BY o.id_ordem_venda::text), 100)
                        AS numero_ordem_venda,
                    left(string_agg(DISTINCT o.numero_referencia_frigorifico, ','
                                    ORDER BY o.numero_referencia_frigorifico), 100)
                        AS numero_referencia_frigorifico,
                    left(string_agg(DISTINCT o.numero_referencia_cliente, ','
                                    ORDER BY o.numero_referencia_cliente), 100)
                        AS numero_referencia_cliente
               FROM (SELECT vn.sequencial_titulo_pagar, vn.sequencial_nota_entrada
                       FROM korva_mat.vencimentos_nota vn
                     UNION ALL
                     SELECT t2.sequencial_titulo_pagar, t2.sequencial_nota_entrada
                       FROM korva_fin.titulo_pagar t2
                      WHERE NOT EXISTS (SELECT 1 FROM korva_mat.vencimentos_nota vn
                                         WHERE vn.sequencial_titulo_pagar = t2.sequencial_titulo_pagar)) x
               JOIN korva_mat.nota_entrada_invoice ni ON ni.sequencial_nota_entrada = x.sequencial_nota_entrada
               JOIN korva_ven.invoice inv ON inv.id_invoice = ni.id_invoice
               JOIN korva_ven.ordem_venda o ON o.id_ordem_venda = inv.id_ordem_venda
              GROUP BY x.sequencial_titulo_pagar) ov ON ov.sequencial_titulo_pagar = t.sequencial_titulo_pagar
  -- The visas and approvals of the title in one reading; the latest of each
  -- (data DESC, so a row without date first) is looked up only when there is one.
  CROSS JOIN LATERAL (SELECT n.existe_aprovacao, n.existe_visto,
                             CASE WHEN n.existe_visto > 0 THEN
                                 (SELECT a FROM korva_fin.titulo_pagar_aprovacao a
                                   WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND a.tipo = 'V'
                                   ORDER BY a.data DESC LIMIT 1) END AS visto,
                             CASE WHEN n.existe_aprovacao > 0 THEN
                                 (SELECT a FROM korva_fin.titulo_pagar_aprovacao a
                                   WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND a.tipo = 'A'
                                   ORDER BY a.data DESC LIMIT 1) END AS aprovacao
                        FROM (SELECT count(*) FILTER (WHERE a.tipo = 'A') AS existe_aprovacao,
                                     count(*) FILTER (WHERE a.tipo = 'V') AS existe_visto
                                FROM korva_fin.titulo_pagar_aprovacao a
                               WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar) n) apr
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

// Names the blocks for code that has to go through all of them. The names lack the "(R)" that
// follows them in the query, and that suffix matters: CRITERIO-U is also the beginning of
// CRITERIO-U2, so a search for the bare name would hit both blocks, while "CRITERIO-U(R)" finds
// just one. Inside the blocks parameters are written with two colons, as in ::HOJE, whereas the
// active part of the query uses one.
const QStringList& BlocosCriterio()
{
    // Each block starts with AND, so blocks switched on together narrow the result and their order
    // here has no effect on it. Some exclude each other: A wants data_baixa null and D wants it
    // after 1500-01-01, so both at once return nothing, as do B (due on :HOJE or later) and C (due
    // before it). F exists for the union of B and D: with :HOJE on 10 March, a title due on 5
    // March appears under F only if it has been settled. R repeats A's test and adds an electronic
    // payment item that has no return yet.
    static const QStringList blocos{
        QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B"),  QStringLiteral("CRITERIO-C"),
        QStringLiteral("CRITERIO-D"), QStringLiteral("CRITERIO-F"),  QStringLiteral("CRITERIO-U"),
        QStringLiteral("CRITERIO-U2"), QStringLiteral("CRITERIO-E"), QStringLiteral("CRITERIO-R"),
        QStringLiteral("CRITERIO-01")};
    // The reference stays valid for the whole run, because the static list is built on the first
    // call and never changed; callers can keep it without copying.
    return blocos;
}

}  // namespace korva::titulo_pagar
