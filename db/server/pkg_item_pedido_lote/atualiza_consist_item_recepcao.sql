-- Re-files a box's reception consistency on the order it hangs on now: when
-- that order's category keeps consistency (GERA_CONSISTENCIA_ENTRADA 1) and
-- the box has no row there yet, one is written; otherwise nothing changes.
CREATE OR REPLACE FUNCTION pkg_item_pedido_lote.atualiza_consist_item_recepcao(p_id_item_pedido_lote numeric)
RETURNS void
LANGUAGE sql AS $$
    INSERT INTO korva_ven.consistencia_item_recepcao
           (id_consistencia_item_recepcao, numero_caixa, sequencial_pedido, id_item_pedido_lote, data_consistencia)
    SELECT nextval('korva_ven.sq_consistencia_item_recepcao'), l.numero_caixa, p.sequencial_pedido,
           l.id_item_pedido_lote, korva.agora()
      FROM korva_ven.item_pedido_lote l
      JOIN korva_ven.item_pedido ip ON ip.sequencial_item_pedido = l.sequencial_item_pedido
      JOIN korva_ven.pedido p ON p.sequencial_pedido = ip.sequencial_pedido
      JOIN korva_ven.categoria_pedido c ON c.sequencial_categoria_pedido = p.sequencial_categoria_pedido
     WHERE l.id_item_pedido_lote = p_id_item_pedido_lote
       AND l.numero_caixa IS NOT NULL
       AND coalesce(c.gera_consistencia_entrada, 0) = 1
       AND NOT EXISTS (SELECT 1 FROM korva_ven.consistencia_item_recepcao r
                        WHERE r.numero_caixa = l.numero_caixa AND r.sequencial_pedido = p.sequencial_pedido)
$$;
