-- The amount a card pre-authorisation of the order asks: its items' value
-- (unit value times the weight shipped, or the quantity) raised by the
-- order's margin, to the cent; null for an order without items.
CREATE OR REPLACE FUNCTION pkg_pedido.busca_valor_pre_autorizacao(p_sequencial_pedido numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT round(sum(coalesce(i.valor_unitario, 0)
                     * CASE WHEN i.expedido = 1 AND coalesce(i.quantidade_peso, 0) <> 0 THEN i.quantidade_peso
                            ELSE coalesce(i.quantidade, 0) END)
                 * (1 + coalesce(max(p.perc_pre_autorizacao), 0) / 100), 2)
      FROM korva_ven.item_pedido i
      JOIN korva_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido
     WHERE i.sequencial_pedido = p_sequencial_pedido
$$;
