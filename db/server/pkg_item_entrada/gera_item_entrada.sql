-- Items of an incoming invoice from one of its purchase orders: one item per
-- approved order item still to receive, for the quantity not yet received,
-- at the order's unit value. Order items the invoice already has an item for
-- are skipped, so running it twice adds nothing. The rules are in
-- docs/ORDENS_COMPRA_ENTRADA.md.
CREATE OR REPLACE PROCEDURE pkg_item_entrada.gera_item_entrada(p_sequencial_nota_entrada numeric,
                                                              p_ano_ordem_compra numeric,
                                                              p_numero_ordem_compra numeric)
LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO korva_mat.item_entrada
        (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
         codigo_unidade_medida, unidade_entrada, quantidade, quantidade_conversao, quantidade_und,
         valor_unitario_item, valor_unitario, valor_mercadoria, valor_total, aplicacao_direta, id_item_compra)
    SELECT nextval('korva_mat.sq_item_entrada'), p_sequencial_nota_entrada, i.codigo_material, m.codigo_almoxarifado,
           m.codigo_unidade_medida, m.codigo_unidade_medida, p.pendente, p.pendente, p.pendente,
           i.valor_unitario, i.valor_unitario, round(p.pendente * i.valor_unitario, 2),
           round(p.pendente * i.valor_unitario, 2), CASE WHEN i.tipo_aplicacao = 'A' THEN 1 ELSE 0 END,
           i.id_item_compra
      FROM korva_mat.item_compra i
      JOIN korva_mat.material m ON m.codigo_material = i.codigo_material
     CROSS JOIN LATERAL (SELECT i.quantidade - coalesce(i.quantidade_recebida, 0) AS pendente) p
     WHERE i.ano_ordem_compra = p_ano_ordem_compra
       AND i.numero_ordem_compra = p_numero_ordem_compra
       AND i.aprovado = 1
       AND p.pendente > 0
       AND NOT EXISTS (SELECT 1
                         FROM korva_mat.item_entrada e
                        WHERE e.sequencial_nota_entrada = p_sequencial_nota_entrada
                          AND e.id_item_compra = i.id_item_compra)
     ORDER BY i.id_item_compra;
END
$$;

-- The invoice's items from every purchase order delivered with it, order by
-- order; like the routine above it adds no order item twice.
CREATE OR REPLACE PROCEDURE pkg_item_entrada.gera_item_entrada(p_sequencial_nota_entrada numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_ordem record;
BEGIN
    FOR v_ordem IN
        SELECT e.ano_ordem_compra, e.numero_ordem_compra
          FROM korva_mat.ordem_compra_entregue e
         WHERE e.sequencial_nota_entrada = p_sequencial_nota_entrada
           AND e.ano_ordem_compra IS NOT NULL
         ORDER BY e.ano_ordem_compra, e.numero_ordem_compra
    LOOP
        CALL pkg_item_entrada.gera_item_entrada(p_sequencial_nota_entrada, v_ordem.ano_ordem_compra,
                                                v_ordem.numero_ordem_compra);
    END LOOP;
END
$$;
