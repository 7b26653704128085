-- One returned product on the returned order's items: the returned quantity
-- is added to what earlier returns took back, the discount, reason and kind
-- are the return's. The return row must exist and the order must carry the
-- product; otherwise nothing is written and the call fails.
CREATE OR REPLACE PROCEDURE pkg_devolucao_pedido.atualiza_pedido(
    p_id_devolucao_pedido numeric, p_sequencial_pedido numeric, p_codigo_motivo_devolucao numeric,
    p_sequencial_produto numeric, p_tipo_devolucao varchar, p_desconto numeric, p_quantidade_devolvida numeric,
    p_sequencial_pedido_abatimento numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_itens integer;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM korva_ven.devolucao_pedido
                    WHERE id_devolucao_pedido = p_id_devolucao_pedido
                      AND sequencial_pedido = p_sequencial_pedido) THEN
        RAISE EXCEPTION 'Devolução % do pedido % não encontrada.', p_id_devolucao_pedido, p_sequencial_pedido;
    END IF;
    UPDATE korva_ven.item_pedido
       SET quantidade_devolvida = coalesce(quantidade_devolvida, 0) + coalesce(p_quantidade_devolvida, 0),
           desconto = p_desconto,
           codigo_motivo_devolucao = p_codigo_motivo_devolucao,
           tipo_devolucao = p_tipo_devolucao
     WHERE sequencial_pedido = p_sequencial_pedido
       AND sequencial_produto = p_sequencial_produto;
    GET DIAGNOSTICS v_itens = ROW_COUNT;
    IF v_itens = 0 THEN
        RAISE EXCEPTION 'Produto % não pertence ao pedido %.', p_sequencial_produto, p_sequencial_pedido;
    END IF;
END
$$;
