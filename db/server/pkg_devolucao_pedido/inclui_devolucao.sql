-- The return row of a sales order: the invoice it came back on, the reason,
-- the kind and, for a rebate on another sale, that order; its key comes back.
-- An order that does not exist is refused.
CREATE OR REPLACE PROCEDURE pkg_devolucao_pedido.inclui_devolucao(
    p_sequencial_pedido numeric, p_sequencial_nota_saida numeric, p_codigo_motivo_devolucao numeric,
    p_tipo_devolucao varchar, p_sequencial_pedido_abatimento numeric, OUT p_id_devolucao_pedido numeric)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM korva_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido) THEN
        RAISE EXCEPTION 'Pedido % não encontrado.', p_sequencial_pedido;
    END IF;
    p_id_devolucao_pedido := nextval('korva_ven.sq_devolucao_pedido');
    INSERT INTO korva_ven.devolucao_pedido
        (id_devolucao_pedido, sequencial_pedido, sequencial_nota_saida, codigo_motivo_devolucao, tipo_devolucao,
         sequencial_pedido_abatimento, usuario, data_devolucao)
    VALUES (p_id_devolucao_pedido, p_sequencial_pedido, p_sequencial_nota_saida, p_codigo_motivo_devolucao,
            p_tipo_devolucao, p_sequencial_pedido_abatimento, korva.usuario(), korva.agora());
END
$$;
