/*
 * Supplies the SQL text for the receipts, stubs and vouchers; nothing is executed here. Callers
 * bind the named parameters or first fill korva.clausula_in under the key a statement reads. A
 * receipt takes two stages: ComprovanteQuebra gives a row per page and copy with its line range,
 * and the item, title and total statements then work on that row's invoice.
 */
#include "src/edocs/comprovantes/SQLComprovantes.h"

namespace korva::edoc::comprovantes::sql {

QString ComprovanteQuebra()
{
    // via sorts last, so both copies of a page come out one after the other.
    return QStringLiteral(R"SQL(
WITH itens AS (
  SELECT i.id_nota_fiscal,
         row_number() OVER (PARTITION BY i.id_nota_fiscal ORDER BY i.numero_item, i.id_item_nota) AS linha,
         count(*) OVER (PARTITION BY i.id_nota_fiscal) AS total
    FROM korva_nfe.item_nota i
   WHERE i.id_nota_fiscal IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 1)
), paginas AS (
  SELECT DISTINCT id_nota_fiscal, ceil(linha / CAST(:linhas AS numeric)) AS quebra, ceil(total / 13.0) AS quebra_final
    FROM itens
)
SELECT p.id_nota_fiscal, p.quebra, p.quebra_final,
       p.quebra * :linhas - (:linhas - 1) AS inicio_selecao, p.quebra * :linhas AS fim_selecao, v.via,
       n.codigo_empresa
  FROM paginas p
  JOIN korva_nfe.nota_fiscal n ON n.id_nota_fiscal = p.id_nota_fiscal
 CROSS JOIN (VALUES (1), (2)) AS v(via)
 ORDER BY n.numero_documento, p.id_nota_fiscal, p.quebra, v.via)SQL");
}

// The row_number order must stay identical to the one in ComprovanteQuebra, because :inicio and
// :fim are positions in that numbering. It is computed in an inner query since WHERE cannot see a
// window function of its own level.
QString Comprovante()
{
    return QStringLiteral(R"SQL(
SELECT x.linha, x.codigo_produto, x.descricao, x.unidade, x.quantidade, x.valor_unitario, x.valor_total,
       x.sequencial_pedido
  FROM (SELECT row_number() OVER (ORDER BY i.numero_item, i.id_item_nota) AS linha,
               i.codigo_produto, i.descricao, i.unidade, i.quantidade, i.valor_unitario, i.valor_total,
               (SELECT s.sequencial_pedido FROM korva_mat.nota_saida s
                 WHERE s.id_nota_fiscal = i.id_nota_fiscal
                 ORDER BY s.sequencial_nota_saida LIMIT 1) AS sequencial_pedido
          FROM korva_nfe.item_nota i
         WHERE i.id_nota_fiscal = :id_nota_fiscal) AS x
 WHERE x.linha BETWEEN :inicio AND :fim
 ORDER BY x.linha)SQL");
}

// A title without a number shows its sequencial_titulo_receber instead.
QString ComprovanteTitulos()
{
    return QStringLiteral(R"SQL(
SELECT coalesce(t.numero_titulo, CAST(t.sequencial_titulo_receber AS varchar)) AS numero_titulo,
       t.data_vencimento, t.valor
  FROM korva_mat.nota_saida s
  JOIN korva_fin.titulo_receber t ON t.sequencial_nota_saida = s.sequencial_nota_saida
 WHERE s.id_nota_fiscal = :id_nota_fiscal
 ORDER BY t.data_vencimento, t.sequencial_titulo_receber)SQL");
}

// Counts and sums sit in subselects because joins would multiply them: 3 items joined with 2
// saídas give 6 rows. The left join keeps an invoice that has no matching entity, with
// nome_destinatario as its customer and an empty cnpj.
QString ComprovanteTotal()
{
    return QStringLiteral(R"SQL(
SELECT n.id_nota_fiscal, n.numero_documento, n.serie, n.data_emissao, n.codigo_empresa,
       coalesce(e.nome, n.nome_destinatario) AS cliente, coalesce(e.cpf_cnpj, '') AS cnpj,
       (SELECT count(*) FROM korva_nfe.item_nota i WHERE i.id_nota_fiscal = n.id_nota_fiscal) AS itens,
       (SELECT coalesce(sum(i.quantidade), 0) FROM korva_nfe.item_nota i
         WHERE i.id_nota_fiscal = n.id_nota_fiscal) AS peso,
       (SELECT coalesce(sum(s.quantidade_volumes), 0) FROM korva_mat.nota_saida s
         WHERE s.id_nota_fiscal = n.id_nota_fiscal) AS volumes,
       n.valor_total
  FROM korva_nfe.nota_fiscal n
  LEFT JOIN korva_ven.entidade e ON e.id_entidade = n.id_entidade_destino
 WHERE n.id_nota_fiscal = :id_nota_fiscal)SQL");
}

// Key 13 holds sales order numbers here but invoice ids in Canhotos, so it must be refilled
// between the two. The key is joined rather than tested with IN, so an order listed twice would
// have its sums doubled.
QString ComprovanteRastreabilidade()
{
    return QStringLiteral(R"SQL(
SELECT ip.sequencial_pedido, l.sequencial_produto, l.id_lote, l.data_producao,
       sum(l.quantidade) AS quantidade, sum(l.peso) AS peso
  FROM korva.clausula_in c
  JOIN korva_ven.item_pedido ip ON ip.sequencial_pedido = c.numero
  JOIN korva_ven.item_pedido_lote l ON l.sequencial_item_pedido = ip.sequencial_item_pedido
  JOIN korva_ven.pedido p ON p.sequencial_pedido = ip.sequencial_pedido
  JOIN korva_ven.parametros pv ON pv.codigo_empresa = p.codigo_empresa
 WHERE c.chave = 13 AND coalesce(pv.imp_rastreab_comprov_entrega, 0) = 1
 GROUP BY ip.sequencial_pedido, l.sequencial_produto, l.id_lote, l.data_producao
 ORDER BY ip.sequencial_pedido, l.sequencial_produto, l.data_producao)SQL");
}

// A null setting reads as 0, but a company without a parametros row gives no row at all.
QString ParametrosVendas()
{
    return QStringLiteral(
        "SELECT coalesce(imprime_recibo_pgto_entrega, 0) AS imprime_recibo_pgto_entrega "
        "FROM korva_ven.parametros WHERE codigo_empresa = :codigo_empresa");
}

// A user with no row in permissao_usuario_empresa gets the invoices of all companies, while a
// single row for company 2 limits that user to company 2. The lateral subselect takes the first
// saída only, so an invoice with several still gives one stub.
QString Canhotos()
{
    return QStringLiteral(R"SQL(
SELECT n.id_nota_fiscal, coalesce(e.cpf_cnpj, '') AS cnpj, coalesce(e.nome, n.nome_destinatario) AS nome,
       'SÉRIE : ' || coalesce(n.serie, '') AS serie, 'No. ' || n.numero_documento AS numero,
       n.chave_acesso AS codbarra, n.valor_total, korva.usuario() AS usuario,
       s.sequencial_romaneio
  FROM korva_nfe.nota_fiscal n
  LEFT JOIN korva_ven.entidade e ON e.id_entidade = n.id_entidade_destino
  LEFT JOIN LATERAL (SELECT s1.sequencial_romaneio FROM korva_mat.nota_saida s1
                      WHERE s1.id_nota_fiscal = n.id_nota_fiscal
                      ORDER BY s1.sequencial_nota_saida LIMIT 1) AS s ON true
 WHERE n.id_nota_fiscal IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 13)
   AND upper(n.especie) = 'NFE'
   AND (NOT EXISTS (SELECT 1 FROM korva.permissao_usuario_empresa pu WHERE upper(pu.login) = korva.usuario())
        OR EXISTS (SELECT 1 FROM korva.permissao_usuario_empresa pu
                    WHERE upper(pu.login) = korva.usuario() AND pu.codigo_empresa = n.codigo_empresa))
 ORDER BY s.sequencial_romaneio, n.data_emissao, n.numero_documento)SQL");
}

// LIMIT applies after the joins, so the flag comes from the first saída whose order has a
// category.
QString GeraDocSemValidadeFiscal()
{
    return QStringLiteral(R"SQL(
SELECT coalesce(c.gera_doc_sem_validade_fiscal, 0)
  FROM korva_mat.nota_saida s
  JOIN korva_ven.pedido p ON p.sequencial_pedido = s.sequencial_pedido
  JOIN korva_ven.categoria_pedido c ON c.sequencial_categoria_pedido = p.sequencial_categoria_pedido
 WHERE s.id_nota_fiscal = :id_nota_fiscal
 ORDER BY s.sequencial_nota_saida
 LIMIT 1)SQL");
}

// Rows start from nota_saida, so an invoice appears once per saída on the selected lists, whereas
// Canhotos gives it once.
QString RelatorioRomaneios()
{
    return QStringLiteral(R"SQL(
SELECT n.id_nota_fiscal, coalesce(e.cpf_cnpj, '') AS cnpj, coalesce(e.nome, n.nome_destinatario) AS nome,
       'SÉRIE : ' || coalesce(n.serie, '') AS serie, 'No. ' || n.numero_documento AS numero,
       n.chave_acesso AS codbarra, n.valor_total, korva.usuario() AS usuario, s.sequencial_romaneio
  FROM korva_mat.nota_saida s
  JOIN korva_nfe.nota_fiscal n ON n.id_nota_fiscal = s.id_nota_fiscal
  LEFT JOIN korva_ven.entidade e ON e.id_entidade = n.id_entidade_destino
 WHERE s.sequencial_romaneio IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 14)
 ORDER BY s.sequencial_romaneio, n.data_emissao, n.numero_documento)SQL");
}

// A null voucher_utilizado counts as unused. The series, date and value are those of the incoming
// invoice; numero_documento and cliente come from the outgoing one.
QString Voucher()
{
    return QStringLiteral(R"SQL(
SELECT b.id_boletim_ocorrencia_dev, ne.nota_entrada, ne.serie, ne.data_emissao, ne.valor_total,
       n.numero_documento, coalesce(e.nome, n.nome_destinatario) AS cliente
  FROM korva_mat.nota_saida s
  JOIN korva_ven.boletim_ocorrencia_dev b ON b.sequencial_nota_saida = s.sequencial_nota_saida
  JOIN korva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = b.sequencial_nota_entrada
  JOIN korva_nfe.nota_fiscal n ON n.id_nota_fiscal = s.id_nota_fiscal
  LEFT JOIN korva_ven.entidade e ON e.id_entidade = n.id_entidade_destino
 WHERE s.id_nota_fiscal = :id_nota_fiscal AND b.opcao_devolucao = 'C'
   AND coalesce(ne.voucher_utilizado, 0) = 0
 ORDER BY b.id_boletim_ocorrencia_dev)SQL");
}

}  // namespace korva::edoc::comprovantes::sql
