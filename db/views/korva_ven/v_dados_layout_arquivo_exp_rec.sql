-- One row per box read at the expedition of an invoice's order, one column
-- per field of the catalogue (korva_ven.exp_expedicao_campos).
CREATE OR REPLACE VIEW korva_ven.v_dados_layout_arquivo_exp_rec AS
    SELECT nf.id_nota_fiscal,
           CAST(NULL AS varchar)                       AS texto_fixo,
           CAST(NULL AS varchar)                       AS zeros,
           nf.numero_documento                         AS numero_nota,
           nf.serie                                    AS serie_nota,
           nf.chave_acesso,
           nf.data_emissao,
           to_char(coalesce(nf.data_autorizacao, nf.data_emissao), 'DD/MM/YYYY HH24:MI:SS') AS hora_emissao,
           ns.sequencial_pedido                        AS numero_pedido,
           ns.sequencial_romaneio,
           pr.codigo_produto,
           pr.descricao                                AS descricao_produto,
           ipl.numero_caixa,
           ipl.data_producao,
           ipl.quantidade,
           ipl.peso,
           ipl.peso_embalagem,
           ipl.id_item_pedido_lote
      FROM korva_nfe.nota_fiscal nf
      JOIN korva_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal
      JOIN korva_ven.item_pedido ip ON ip.sequencial_pedido = ns.sequencial_pedido
      JOIN korva_ven.item_pedido_lote ipl ON ipl.sequencial_item_pedido = ip.sequencial_item_pedido
      LEFT JOIN korva_ven.produto pr ON pr.sequencial_produto = coalesce(ipl.sequencial_produto, ip.sequencial_produto);

GRANT SELECT ON korva_ven.v_dados_layout_arquivo_exp_rec TO korva_user;
