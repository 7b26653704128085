-- Links a collection instruction to the goods return that gave it.
CREATE OR REPLACE PROCEDURE pkg_devolucao_pedido.relaciona_instrucao(p_id_devolucao_pedido numeric,
                                                                     p_sequencial_instrucao_receber numeric)
LANGUAGE plpgsql AS $$
BEGIN
    IF p_id_devolucao_pedido IS NULL OR p_sequencial_instrucao_receber IS NULL THEN
        RAISE EXCEPTION 'Devolução e instrução são obrigatórias para relacionar a instrução à devolução.';
    END IF;
    INSERT INTO korva_ven.devolucao_pedido_instrucao (id_devolucao_pedido, sequencial_instrucao_receber)
         VALUES (p_id_devolucao_pedido, p_sequencial_instrucao_receber)
    ON CONFLICT DO NOTHING;
END;
$$;
