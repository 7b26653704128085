-- The CIAP instalments of an item, 1 to p_numero_parcelas, made again: each
-- p_valor_parcela (credit / n to 3 places when not given), the last one the
-- rest of the credit, so that they add up to the credit.
CREATE OR REPLACE PROCEDURE pkg_item_entrada_bem_ciap.gerar_parcela_item_entrada(p_sequencial_item_entrada numeric,
                                                                                p_numero_parcelas numeric,
                                                                                p_valor_credito numeric,
                                                                                p_valor_parcela numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_parcela numeric;
BEGIN
    DELETE FROM korva_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = p_sequencial_item_entrada;
    IF coalesce(p_numero_parcelas, 0) < 1 THEN
        RETURN;
    END IF;
    v_parcela := CASE WHEN coalesce(p_valor_parcela, 0) > 0 THEN round(p_valor_parcela, 3)
                      ELSE round(coalesce(p_valor_credito, 0) / p_numero_parcelas, 3) END;
    INSERT INTO korva_mat.item_entrada_bem_ciap (id_item_entrada_bem_ciap, sequencial_item_entrada, numero_parcela, valor)
    SELECT nextval('korva_mat.sq_item_entrada_bem_ciap'), p_sequencial_item_entrada, n,
           CASE WHEN n < p_numero_parcelas THEN v_parcela
                ELSE coalesce(p_valor_credito, 0) - v_parcela * (p_numero_parcelas - 1) END
      FROM generate_series(1, p_numero_parcelas::integer) n;
END;
$$;
