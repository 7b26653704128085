/*
 * Supplies the one query behind the printed NF-e report, with invoice, issuer, recipient, carrier
 * and item totals in a single row. The invoices are those whose ids stand in korva.clausula_in
 * under key 2, so that list must be filled before the query runs. Each invoice is repeated once
 * per block of items, and bloco tells the repetitions apart. The typed NULL columns keep the set
 * of columns complete for fields that get no value here.
 */
#include "src/edocs/nfetxt/SQLRelatorioNFeTXT.h"

namespace korva::edoc::nfetxt::sql {

// The rows per invoice follow from :itens_por_bloco, which must be greater than zero because it
// divides. With 10 per block, 25 items give ceil(2.5) - 1 = 2, so blocks 0 to 2; 20 items give 0
// and 1; an invoice without items still gets block 0 through greatest. The cast to numeric
// matters: in whole numbers 25 / 10 is 2 and the last block would be lost. Items are summed in
// their own subquery, so the blocks do not multiply the totals, but every block row repeats them.
QString Relatorio()
{
    // The copy's layout prints municipio_emit: here the issuer's postal code,
    // municipality and state. Freight modality 0 prints 1 and 1 prints 2.
    return QStringLiteral(R"SQL(
SELECT coalesce(e.nome_fantasia, e.razao_social) AS fantasia_emit,
       concat_ws(' ', e.endereco, e.numero, e.bairro) AS endereco_remetente,
       concat_ws(' ', e.cep, e.cidade, e.uf) AS endereco_municipio,
       concat_ws(' ', e.cep, e.cidade, e.uf) AS municipio_emit,
       'FONE: ' || coalesce(e.fone, '') AS fone_emitente,
       korva.formata_cnpj(v.cnpj_emit) AS cnpj_emitente,
       lpad(CAST(n.id_nota_fiscal AS varchar), 8, '0') AS nota_saida,
       n.numero_documento, n.serie,
       CASE WHEN n.tipo_documento = '0' THEN 2 ELSE 1 END AS tipo_nota,
       coalesce(d.nome, n.nome_destinatario) AS nome_dest,
       coalesce(d.logradouro, '') || ',' || coalesce(d.numero_endereco, '') AS endereco_destinatario,
       d.bairro AS bairro_dest, d.cep AS cep_dest, d.municipio AS municipio_dest, d.fone AS telefone_dest,
       d.uf AS uf_dest, d.inscricao_estadual AS inscricao_estadual_dest,
       korva.formata_cnpj(d.cpf_cnpj) AS cnpj_cpf_destinatario,
       CAST(n.data_emissao AS date) AS data_emissao_nota, CAST(n.data_saida_entrada AS date) AS data_saida_entrada_nota,
       to_char(korva.agora(), 'HH24:MI') AS hora_saida,
       CASE n.forma_pagamento WHEN 0 THEN 'PAGAMENTO A VISTA' WHEN 1 THEN 'PAGAMENTO A PRAZO' WHEN 2 THEN 'OUTROS'
       END AS descricao_faturamento,
       CAST(NULL AS varchar) AS iest,
       i.base_calculo_icms, i.valor_icms,
       CAST(NULL AS numeric) AS base_calculo_icms_st, CAST(NULL AS numeric) AS valor_icms_st,
       i.total_produtos,
       CAST(NULL AS numeric) AS valor_frete, CAST(NULL AS numeric) AS valor_seguro,
       CAST(NULL AS numeric) AS valor_desconto, CAST(NULL AS numeric) AS despesas_acessorias,
       CAST(NULL AS numeric) AS valor_ipi,
       n.valor_total,
       t.razao_social AS xnome_trans,
       CASE n.modalidade_frete WHEN 0 THEN 1 WHEN 1 THEN 2 ELSE n.modalidade_frete END AS modalidade_fretes,
       concat_ws(' ', te.logradouro, te.numero_endereco) AS xender_trans,
       t.placa_veiculo AS placa, t.uf_placa, korva.formata_cnpj(t.cgc) AS cpf_cnpj_transportadora,
       te.municipio AS xmun_trans, te.uf, te.inscricao_estadual AS ie_trans,
       CAST(NULL AS numeric) AS quantidade_volumes, CAST(NULL AS varchar) AS especie_volumes,
       CAST(NULL AS varchar) AS marca, CAST(NULL AS numeric) AS peso_bruto, CAST(NULL AS numeric) AS peso_liquido,
       n.informacoes_complementares, CAST(NULL AS varchar) AS informacoes_adicionais_fisco,
       n.id_nota_fiscal, b.bloco
  FROM korva_nfe.vw_nfe2 v
  JOIN korva_nfe.nota_fiscal n ON n.id_nota_fiscal = v.id_nota_fiscal
  LEFT JOIN korva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
  LEFT JOIN korva_ven.entidade d ON d.id_entidade = n.id_entidade_destino
  LEFT JOIN korva_ven.transportadora t ON t.sequencial_transportadora = n.sequencial_transportadora
  LEFT JOIN korva_ven.entidade te ON te.id_entidade = t.id_entidade
  LEFT JOIN (SELECT it.id_nota_fiscal, sum(it.base_icms) AS base_calculo_icms, sum(it.valor_icms) AS valor_icms,
                    sum(it.valor_total) AS total_produtos, count(*) AS itens
               FROM korva_nfe.item_nota it GROUP BY it.id_nota_fiscal) i ON i.id_nota_fiscal = n.id_nota_fiscal
 CROSS JOIN LATERAL generate_series(0, CAST(greatest(ceil(coalesce(i.itens, 0) / CAST(:itens_por_bloco AS numeric)) - 1, 0)
                                           AS integer)) AS b(bloco)
 WHERE v.id_nota_fiscal IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 2)
 ORDER BY n.numero_documento, n.id_nota_fiscal, b.bloco)SQL");
}

}  // namespace korva::edoc::nfetxt::sql
