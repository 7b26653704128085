-- Removes an item's assets (and their serial and plate rows) when its initial
-- code is held by another item's asset, so that they are made again under a
-- free code.
CREATE OR REPLACE PROCEDURE pkg_item_entrada.excluir_bem(p_sequencial_item_entrada numeric)
LANGUAGE plpgsql AS $$
BEGIN
    IF EXISTS (SELECT 1
                 FROM korva_mat.item_entrada i
                 JOIN korva_fis.bem o ON o.codigo_bem = i.codigo_bem_inicial
                                     AND coalesce(o.sequencial_item_entrada, -1) <> i.sequencial_item_entrada
                WHERE i.sequencial_item_entrada = p_sequencial_item_entrada) THEN
        DELETE FROM korva_mat.item_entrada_bem WHERE sequencial_item_entrada = p_sequencial_item_entrada;
        DELETE FROM korva_fis.bem WHERE sequencial_item_entrada = p_sequencial_item_entrada;
    END IF;
END;
$$;
