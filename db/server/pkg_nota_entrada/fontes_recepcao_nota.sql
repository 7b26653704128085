-- Every source of the reception comparison of an incoming invoice, one row per
-- source row and material, with the column pair it fills:
--   'N' the invoice's items (billed), 'R' receptions of its number and series,
--   material and product items, 'L' return batches of its bulletins, 'F' boxes
--   shipped on the orders that re-invoice its bulletins without a physical
--   reception, 'C' items of closed invoices that complement it, 'D' goods sent
--   back on issued return invoices, 'A' its stock adjustments, 'S' boxes shipped
--   on the orders its bulletins return (the outgoing note).
-- Received and shipped rows count pieces by pecas_recepcao; their weights
-- count for materials sold by 'KG' only. A row's parent is the composed product
-- among the invoice's items that holds its material (the largest code), else
-- its own material when the invoice has it, else none.
CREATE OR REPLACE FUNCTION pkg_nota_entrada.fontes_recepcao_nota(p_sequencial_nota numeric)
RETURNS TABLE (tipo_fonte varchar, origem varchar, codigo_material numeric,
               qtde_nota numeric, peso_nota numeric, qtde_recepcao numeric, peso_recepcao numeric,
               qtde_refaturamento numeric, peso_refaturamento numeric, ajuste_entrada_pc numeric,
               ajuste_entrada numeric, ajuste_saida_pc numeric, ajuste_saida numeric, quantidade_saida numeric,
               peso_saida numeric, qtde_nf_complemento numeric, peso_nf_complemento numeric,
               qtde_nf_devolucao numeric, peso_nf_devolucao numeric, codigo_material_pai numeric)
LANGUAGE sql STABLE AS $$
    WITH nota AS (
        SELECT * FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = p_sequencial_nota
    ), boletins AS (
        SELECT b.* FROM korva_ven.boletim_ocorrencia_dev b WHERE b.sequencial_nota_entrada = p_sequencial_nota
    ), recebidos AS (
        -- Receptions: material items, then product items.
        SELECT 'R' tipo, 'Recepção ' || r.id_recepcao_produto origem, ir.codigo_material, NULL::numeric produto,
               ir.quantidade, ir.peso
          FROM nota n
          JOIN korva_ven.recepcao_produto r
            ON r.numero_nota_entrada = n.nota_entrada AND r.serie = n.serie AND r.codigo_empresa = n.codigo_empresa
          JOIN korva_ven.item_recepcao_produto ir ON ir.id_recepcao_produto = r.id_recepcao_produto
        UNION ALL
        SELECT 'R', 'Recepção ' || r.id_recepcao_produto, p.codigo_material, ip.sequencial_produto,
               ip.quantidade, ip.peso
          FROM nota n
          JOIN korva_ven.recepcao_produto r
            ON r.numero_nota_entrada = n.nota_entrada AND r.serie = n.serie AND r.codigo_empresa = n.codigo_empresa
          JOIN korva_ven.item_recepcao_produto_venda ip ON ip.id_recepcao_produto = r.id_recepcao_produto
          JOIN korva_ven.produto p ON p.sequencial_produto = ip.sequencial_produto
        UNION ALL
        -- Re-invoiced without coming back: the boxes the re-invoicing orders shipped.
        SELECT 'F', 'Refaturamento pedido ' || ped.sequencial_pedido, p.codigo_material, lt.sequencial_produto,
               lt.quantidade, lt.peso
          FROM boletins b
          JOIN korva_ven.boletim_pedido_refaturado ped ON ped.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev
          JOIN korva_ven.item_pedido ip ON ip.sequencial_pedido = ped.sequencial_pedido
          JOIN korva_ven.item_pedido_lote lt ON lt.sequencial_item_pedido = ip.sequencial_item_pedido
          JOIN korva_ven.produto p ON p.sequencial_produto = lt.sequencial_produto
         WHERE coalesce(b.gera_recepcao_fisica, 0) = 0
        UNION ALL
        -- The outgoing note the bulletins return: what its order shipped.
        SELECT 'S', 'NF Saída pedido ' || b.sequencial_pedido, p.codigo_material, lt.sequencial_produto,
               lt.quantidade, lt.peso
          FROM boletins b
          JOIN korva_ven.item_pedido ip ON ip.sequencial_pedido = b.sequencial_pedido
          JOIN korva_ven.item_pedido_lote lt ON lt.sequencial_item_pedido = ip.sequencial_item_pedido
          JOIN korva_ven.produto p ON p.sequencial_produto = lt.sequencial_produto
    ), contados AS (
        SELECT x.tipo, x.origem, x.codigo_material,
               pkg_nota_entrada.pecas_recepcao(x.produto, x.codigo_material, x.quantidade) pecas,
               CASE WHEN upper(m.codigo_unidade_medida) = 'KG' THEN coalesce(x.peso, 0) ELSE 0 END peso
          FROM recebidos x
          LEFT JOIN korva_mat.material m ON m.codigo_material = x.codigo_material
    ), itens AS (
        SELECT DISTINCT i.codigo_material FROM korva_mat.item_entrada i WHERE i.sequencial_nota_entrada = p_sequencial_nota
    )
    SELECT t.*,
           coalesce((SELECT max(i.codigo_material)
                       FROM itens i
                       JOIN korva_ven.produto pp ON pp.codigo_material = i.codigo_material
                       JOIN korva_ven.composicao co ON co.sequencial_produto = pp.sequencial_produto
                       JOIN korva_ven.produto pc ON pc.sequencial_produto = co.sequencial_produto_compoe
                      WHERE pc.codigo_material = t.codigo_material),
                    (SELECT i.codigo_material FROM itens i WHERE i.codigo_material = t.codigo_material))
      FROM (
        SELECT 'N'::varchar, 'Nota Fiscal'::varchar, i.codigo_material, coalesce(i.quantidade_und, i.quantidade),
               CASE WHEN upper(i.unidade_entrada) = 'KG' THEN i.quantidade ELSE 0 END,
               0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
          FROM korva_mat.item_entrada i
         WHERE i.sequencial_nota_entrada = p_sequencial_nota
        UNION ALL
        SELECT c.tipo, c.origem, c.codigo_material, 0, 0,
               CASE WHEN c.tipo = 'R' THEN c.pecas ELSE 0 END, CASE WHEN c.tipo = 'R' THEN c.peso ELSE 0 END,
               CASE WHEN c.tipo = 'F' THEN c.pecas ELSE 0 END, CASE WHEN c.tipo = 'F' THEN c.peso ELSE 0 END,
               0, 0, 0, 0,
               CASE WHEN c.tipo = 'S' THEN c.pecas ELSE 0 END, CASE WHEN c.tipo = 'S' THEN c.peso ELSE 0 END,
               0, 0, 0, 0
          FROM contados c
        UNION ALL
        -- Return batches of the bulletins: goods received back, as counted.
        SELECT 'L', 'Lote Devolução ' || l.id_lote_devolucao, il.codigo_material, 0, 0, coalesce(il.quantidade, 0),
               CASE WHEN upper(m.codigo_unidade_medida) = 'KG' THEN coalesce(il.peso, 0) ELSE 0 END,
               0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
          FROM boletins b
          JOIN korva_mat.nota_saida ns ON ns.sequencial_pedido = b.sequencial_pedido
          JOIN korva_ven.lote_devolucao l
            ON l.sequencial_nota_saida = ns.sequencial_nota_saida
           AND l.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev
          JOIN korva_ven.item_lote_devolucao il ON il.id_lote_devolucao = l.id_lote_devolucao
          LEFT JOIN korva_mat.material m ON m.codigo_material = il.codigo_material
        UNION ALL
        SELECT 'C', 'NF Compl. ' || c.nota_entrada, i.codigo_material, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
               coalesce(i.quantidade_und, i.quantidade),
               CASE WHEN upper(i.unidade_entrada) = 'KG' THEN i.quantidade ELSE 0 END, 0, 0
          FROM nota n
          JOIN korva_mat.nota_entrada c
            ON c.nota_complemento = n.nota_entrada AND c.serie_complemento = n.serie
           AND c.codigo_fornecedor = n.codigo_fornecedor AND c.situacao = 'F'
           AND c.sequencial_nota_entrada <> n.sequencial_nota_entrada
          JOIN korva_mat.item_entrada i ON i.sequencial_nota_entrada = c.sequencial_nota_entrada
        UNION ALL
        SELECT 'D', 'NF Dev. ' || nd.numero_nota, id.codigo_material, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
               coalesce(id.quantidade, 0),
               CASE WHEN upper(m.codigo_unidade_medida) = 'KG' THEN coalesce(id.peso, 0) ELSE 0 END
          FROM korva_mat.item_nota_devolucao id
          JOIN korva_mat.nota_devolucao nd ON nd.sequencial_nota_devolucao = id.sequencial_nota_devolucao
          JOIN korva_mat.nota_saida ns ON ns.sequencial_nota_saida = nd.sequencial_nota_saida AND ns.situacao = 'I'
          LEFT JOIN korva_mat.material m ON m.codigo_material = id.codigo_material
         WHERE id.sequencial_nota_entrada = p_sequencial_nota
        UNION ALL
        SELECT 'A', 'Ajuste de estoque', a.codigo_material, 0, 0, 0, 0, 0, 0,
               CASE WHEN a.operacao = 'E' AND upper(m.codigo_unidade_medida) <> 'KG' THEN a.quantidade ELSE 0 END,
               CASE WHEN a.operacao = 'E' AND upper(m.codigo_unidade_medida) = 'KG' THEN a.quantidade ELSE 0 END,
               CASE WHEN a.operacao = 'S' AND upper(m.codigo_unidade_medida) <> 'KG' THEN a.quantidade ELSE 0 END,
               CASE WHEN a.operacao = 'S' AND upper(m.codigo_unidade_medida) = 'KG' THEN a.quantidade ELSE 0 END,
               0, 0, 0, 0, 0, 0
          FROM korva_mat.conta_corrente_estoque_ajuste a
          LEFT JOIN korva_mat.material m ON m.codigo_material = a.codigo_material
         WHERE a.sequencial_nota_entrada = p_sequencial_nota
      ) t (tipo_fonte, origem, codigo_material, qtde_nota, peso_nota, qtde_recepcao, peso_recepcao,
           qtde_refaturamento, peso_refaturamento, ajuste_entrada_pc, ajuste_entrada, ajuste_saida_pc, ajuste_saida,
           quantidade_saida, peso_saida, qtde_nf_complemento, peso_nf_complemento, qtde_nf_devolucao,
           peso_nf_devolucao)
$$;
