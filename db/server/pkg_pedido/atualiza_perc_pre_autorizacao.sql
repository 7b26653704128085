-- Takes the pre-authorisation margin of the order's company into the order
-- (an order that has one keeps it when the company has none).
CREATE OR REPLACE PROCEDURE pkg_pedido.atualiza_perc_pre_autorizacao(p_sequencial_pedido numeric)
LANGUAGE sql AS $$
    UPDATE korva_ven.pedido p
       SET perc_pre_autorizacao = coalesce((SELECT pa.perc_pre_autorizacao FROM korva_ven.parametros pa
                                             WHERE pa.codigo_empresa = p.codigo_empresa), p.perc_pre_autorizacao)
     WHERE p.sequencial_pedido = p_sequencial_pedido
$$;
