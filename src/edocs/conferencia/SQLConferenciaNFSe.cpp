/*
 * Holds the two statements of the NFS-e copy, which page the services as the NF-e statements page
 * items. The header statement gives one row per invoice and block, and the item statement is run
 * again for each such row with its id and block number. Both must get the same :itens_por_bloco.
 */
#include "src/edocs/conferencia/SQLConferenciaNFSe.h"

namespace korva::edoc::conferencia::sql {

// Services are counted per invoice before the join, so they do not multiply the header rows. With
// 40 per block, 41 services give blocks 0 and 1, and an invoice without services still gets block
// 0.
QString DanfeConferenciaNFSe()
{
    return QStringLiteral(R"SQL(
SELECT coalesce(e.nome_fantasia, e.razao_social) AS fantasia_emit,
       concat_ws(' ', e.endereco, e.numero, e.bairro) AS endereco_remetente,
       concat_ws(' - ', e.cidade, e.cep) AS municipio_emit,
       'FONE: ' || coalesce(e.fone, '') AS fone_emitente,
       e.cgc AS cnpj_emit,
       n.numero_documento, n.serie, n.situacao, n.data_emissao,
       coalesce(d.nome, n.nome_destinatario) AS nome_dest,
       concat_ws(' ', d.logradouro, d.numero_endereco, d.complemento) AS endereco_destinatario,
       d.bairro AS bairro_dest, d.municipio AS municipio_dest, d.uf AS uf_dest, d.cpf_cnpj AS cnpj_cpf_destinatario,
       n.valor_total, n.informacoes_complementares,
       n.id_nota_fiscal, b.bloco
  FROM korva_nfe.nota_fiscal n
  LEFT JOIN korva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
  LEFT JOIN korva_ven.entidade d ON d.id_entidade = n.id_entidade_destino
  LEFT JOIN (SELECT it.id_nota_fiscal, count(*) AS itens FROM korva_nfe.item_nota it GROUP BY it.id_nota_fiscal) i
    ON i.id_nota_fiscal = n.id_nota_fiscal
 CROSS JOIN LATERAL generate_series(0, CAST(greatest(ceil(coalesce(i.itens, 0) / CAST(:itens_por_bloco AS numeric)) - 1, 0)
                                           AS integer)) AS b(bloco)
 WHERE n.id_nota_fiscal IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 5)
 ORDER BY n.numero_documento, n.id_nota_fiscal, b.bloco)SQL");
}

QString DanfeConferenciaNFSeItem()
{
    return QStringLiteral(R"SQL(
SELECT x.* FROM (
SELECT row_number() OVER (ORDER BY i.numero_item, i.id_item_nota) AS linha,
       i.codigo_produto, i.descricao, i.quantidade, i.valor_unitario, i.valor_total AS total_item
  FROM korva_nfe.item_nota i
 WHERE i.id_nota_fiscal = :id_nota_fiscal) AS x
 WHERE x.linha > CAST(:bloco AS integer) * CAST(:itens_por_bloco AS integer)
   AND x.linha <= (CAST(:bloco AS integer) + 1) * CAST(:itens_por_bloco AS integer)
 ORDER BY x.linha)SQL");
}

}  // namespace korva::edoc::conferencia::sql
