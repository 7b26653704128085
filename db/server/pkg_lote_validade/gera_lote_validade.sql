-- Default lots of an item that has none: one lot, of quantity 0, for each
-- product of the item's material, to be completed by the user. An item that
-- already has lots gets none.
CREATE OR REPLACE PROCEDURE pkg_lote_validade.gera_lote_validade(sequencial_item numeric, codigo_material numeric)
LANGUAGE plpgsql AS $$
BEGIN
    IF EXISTS (SELECT 1 FROM korva_mat.lote_validade l WHERE l.sequencial_item_entrada = gera_lote_validade.sequencial_item) THEN
        RETURN;
    END IF;
    INSERT INTO korva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade)
    SELECT nextval('korva_mat.sq_lote_validade'), gera_lote_validade.sequencial_item, p.sequencial_produto, 0
      FROM korva_ven.produto p
     WHERE p.codigo_material = gera_lote_validade.codigo_material
     ORDER BY p.sequencial_produto;
END;
$$;
