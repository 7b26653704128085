/*
 * Holds the SQL of the NF-e copy, split so that long invoices print in page-sized pieces. The
 * header statement multiplies each invoice by its number of blocks; the id_nota_fiscal and bloco
 * of a row are then the parameters of the item statement, while the instalments need the id alone.
 * The header and item statements must get the same :itens_por_bloco, or the blocks counted by one
 * would not match the items cut by the other.
 */
#include "src/edocs/conferencia/SQLConferencia.h"

namespace korva::edoc::conferencia::sql {

// With 40 per block, 85 items give ceil(2.125) - 1 = 2, so blocks 0 to 2; 40 items give block 0
// alone. No items would give -1, which greatest raises to 0. The cast to numeric matters: integer
// division would turn 85/40 into 2 and lose the last block. Items are summed before the join, and
// the lateral query takes only the first nota_saida, so neither multiplies the rows. LEFT JOINs
// keep an invoice that has no carrier, recipient or company row.
QString DanfeConferencia()
{
    // An NF-e of an incoming invoice (origins of korva_mat.nota_entrada, as
    // pkg_nota_fiscal.gerar_nfe reads them) takes ICMS ST, freight, discount,
    // other expenses, IPI and the volumes from it; an outgoing one keeps none
    // of these, nor does any invoice keep insurance, mark or IEST: empty.
    // The volumes and weights of an outgoing one are its nota_saida's.
    return QStringLiteral(R"SQL(
SELECT coalesce(e.nome_fantasia, e.razao_social) AS fantasia_emit,
       concat_ws(' ', e.endereco, e.numero, e.bairro) AS endereco_remetente,
       concat_ws(' - ', e.cidade, e.cep) AS municipio_emit,
       'FONE: ' || coalesce(e.fone, '') AS fone_emitente,
       n.numero_documento, n.serie,
       CASE WHEN n.tipo_documento = '0' THEN 2 ELSE 1 END AS tipo_nota,
       coalesce(d.nome, n.nome_destinatario) AS nome_dest,
       concat_ws(' ', d.logradouro, d.numero_endereco, d.complemento) AS endereco_destinatario,
       d.bairro AS bairro_dest, d.cep AS cep_dest, d.municipio AS municipio_dest, d.fone AS telefone_dest,
       d.uf AS uf_dest, d.inscricao_estadual AS inscricao_estadual_dest, d.cpf_cnpj AS cnpj_cpf_destinatario,
       n.data_emissao AS data_emissao_nota, n.data_saida_entrada AS data_saida_entrada_nota,
       to_char(coalesce(r.data_saida, korva.agora()), 'HH24:MI:SS') AS hora_saida,
       CAST(NULL AS varchar) AS iest,
       i.base_calculo_icms, i.valor_icms,
       (SELECT sum(ie.base_calculo_icms_st) FROM korva_mat.item_entrada ie
         WHERE ie.sequencial_nota_entrada = ne.sequencial_nota_entrada) AS base_calculo_icms_st,
       ne.substituicao_icms AS valor_icms_st,
       i.total_produtos,
       ne.frete AS valor_frete, CAST(NULL AS numeric) AS valor_seguro,
       ne.descontos AS valor_desconto, ne.despesas_acessorias,
       ne.valor_ipi,
       n.valor_total,
       t.razao_social AS xnome_trans, n.modalidade_frete AS modalidade_fretes,
       concat_ws(' ', te.logradouro, te.numero_endereco) AS xender_trans,
       t.placa_veiculo AS placa, t.uf_placa, t.cgc AS cpf_cnpj_transportadora,
       te.municipio AS xmun_trans, te.uf, te.inscricao_estadual AS ie_trans,
       coalesce(s.quantidade_volumes, ne.quantidade_volumes) AS quantidade_volumes,
       ne.especie_volumes, CAST(NULL AS varchar) AS marca,
       coalesce(s.peso_bruto, ne.peso_bruto) AS peso_bruto, coalesce(s.peso_liquido, ne.peso_liquido) AS peso_liquido,
       n.informacoes_complementares, CAST(NULL AS varchar) AS informacoes_adicionais_fisco,
       n.id_nota_fiscal, b.bloco
  FROM korva_nfe.vw_nfe2 v
  JOIN korva_nfe.nota_fiscal n ON n.id_nota_fiscal = v.id_nota_fiscal
  LEFT JOIN korva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
  LEFT JOIN korva_ven.entidade d ON d.id_entidade = n.id_entidade_destino
  LEFT JOIN korva_ven.transportadora t ON t.sequencial_transportadora = n.sequencial_transportadora
  LEFT JOIN korva_ven.entidade te ON te.id_entidade = t.id_entidade
  LEFT JOIN LATERAL (SELECT ns.sequencial_romaneio, ns.quantidade_volumes, ns.peso_bruto, ns.peso_liquido
                       FROM korva_mat.nota_saida ns
                      WHERE ns.id_nota_fiscal = n.id_nota_fiscal
                      ORDER BY ns.sequencial_nota_saida LIMIT 1) s ON true
  LEFT JOIN korva_ven.romaneio r ON r.sequencial_romaneio = s.sequencial_romaneio
  LEFT JOIN korva_mat.nota_entrada ne
    ON ne.sequencial_nota_entrada = n.sequencial_nota AND n.origem IN ('ES', 'FE', 'FEA', 'FEM', 'DS')
  LEFT JOIN (SELECT it.id_nota_fiscal, sum(it.base_icms) AS base_calculo_icms, sum(it.valor_icms) AS valor_icms,
                    sum(it.valor_total) AS total_produtos, count(*) AS itens
               FROM korva_nfe.item_nota it GROUP BY it.id_nota_fiscal) i ON i.id_nota_fiscal = n.id_nota_fiscal
 CROSS JOIN LATERAL generate_series(0, CAST(greatest(ceil(coalesce(i.itens, 0) / CAST(:itens_por_bloco AS numeric)) - 1, 0)
                                           AS integer)) AS b(bloco)
 WHERE v.id_nota_fiscal IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 5)
 ORDER BY n.numero_documento, n.id_nota_fiscal, b.bloco)SQL");
}

// Blocks are cut by a running number, not by numero_item, so gaps or repeats in numero_item cannot
// lose or repeat a row. The id_item_nota breaks ties, which keeps the numbering the same each time
// another block is read.
QString DanfeConferenciaItem()
{
    return QStringLiteral(R"SQL(
SELECT x.* FROM (
SELECT row_number() OVER (ORDER BY i.numero_item, i.id_item_nota) AS linha,
       i.codigo_produto, concat_ws(' ', i.descricao, i.informacoes_adicionais) AS descricao, i.ncm, i.cst_icms,
       i.cfop, coalesce(i.unidade_comercial, i.unidade) AS unidade_medida, i.quantidade, i.valor_unitario,
       i.valor_total AS total_item, i.base_icms AS base_calculo_icms, i.valor_icms, i.valor_ipi, i.aliquota_icms,
       i.aliquota_ipi
  FROM korva_nfe.vw_item_nfe2 i
 WHERE i.id_nota_fiscal = :id_nota_fiscal) AS x
 WHERE x.linha > CAST(:bloco AS integer) * CAST(:itens_por_bloco AS integer)
   AND x.linha <= (CAST(:bloco AS integer) + 1) * CAST(:itens_por_bloco AS integer)
 ORDER BY x.linha)SQL");
}

// The due date is text in year-month-day form, so sorting by the text is also sorting by date;
// ndup orders instalments due on the same day.
QString DanfeConferenciaFatura()
{
    // The value is converted only for the test and returned as its original text: "0.00" is left
    // out, "150.00" stays. A null value is left out too, since the comparison is then not true.
    return QStringLiteral(R"SQL(
SELECT f.ndup, f.vdup, to_date(f.dvenc, 'YYYY-MM-DD') AS data_vencimento
  FROM korva_nfe.vw_fatura2 f
 WHERE f.id_nota_fiscal = :id_nota_fiscal
   AND to_number(f.vdup, 'FM999999999999990.00') > 0
 ORDER BY f.dvenc, f.ndup)SQL");
}

}  // namespace korva::edoc::conferencia::sql
