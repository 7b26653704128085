-- An item's shipped figures from the boxes it holds now: quantity and weight
-- shipped are the sums of its boxes (0 without boxes).
CREATE OR REPLACE FUNCTION pkg_item_pedido_lote.atualiza_item_pedido(p_sequencial_item_pedido numeric)
RETURNS void
LANGUAGE sql AS $$
    UPDATE korva_ven.item_pedido ip
       SET quantidade_expedido = coalesce((SELECT sum(l.quantidade) FROM korva_ven.item_pedido_lote l
                                            WHERE l.sequencial_item_pedido = ip.sequencial_item_pedido), 0),
           quantidade_peso = coalesce((SELECT sum(l.peso) FROM korva_ven.item_pedido_lote l
                                        WHERE l.sequencial_item_pedido = ip.sequencial_item_pedido), 0)
     WHERE ip.sequencial_item_pedido = p_sequencial_item_pedido
$$;
