-- An item's assets after a save: one per stock unit, the first coded with
-- the item's initial code. While that code belongs to another item's asset
-- nothing is made here: the caller moves the item to a free code
-- (INCLUIR_BEM).
CREATE OR REPLACE PROCEDURE pkg_item_entrada.gera_item_entrada_bem(p_sequencial_item_entrada numeric,
                                                                  p_quantidade_new numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_codigo numeric;
BEGIN
    PERFORM pkg_item_entrada.proximo_codigo_bem();
    SELECT codigo_bem_inicial INTO v_codigo FROM korva_mat.item_entrada
     WHERE sequencial_item_entrada = p_sequencial_item_entrada;
    IF v_codigo IS NOT NULL AND EXISTS (SELECT 1 FROM korva_fis.bem
                                         WHERE codigo_bem = v_codigo
                                           AND coalesce(sequencial_item_entrada, -1) <> p_sequencial_item_entrada) THEN
        RETURN;
    END IF;
    CALL pkg_item_entrada.grava_bens_item(p_sequencial_item_entrada, p_quantidade_new, v_codigo);
END;
$$;
