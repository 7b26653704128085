-- Writes the invoice's items into the observation of its titles payable, as a
-- trailing "[Itens: ...]" that apagar_itens_obs_titulo takes out again. The
-- list is cut to what the column (1024 characters) leaves after the title's
-- own text, keeping its closing bracket so that it can still be taken out.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.concatena_itens_obs_titulo(p_sequencial_nota numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_itens text;
BEGIN
    PERFORM pkg_titulo_pagar.apagar_itens_obs_titulo(p_sequencial_nota);
    SELECT string_agg(coalesce(m.nome, i.codigo_material::text), ', ' ORDER BY i.sequencial_item_entrada)
      INTO v_itens
      FROM korva_mat.item_entrada i
      LEFT JOIN korva_mat.material m ON m.codigo_material = i.codigo_material
     WHERE i.sequencial_nota_entrada = p_sequencial_nota;
    IF v_itens IS NULL THEN
        RETURN;
    END IF;
    UPDATE korva_fin.titulo_pagar t
       SET observacao = CASE WHEN length(coalesce(t.observacao, '')) + 10 < 1024 THEN
                             ltrim(coalesce(t.observacao, '') || ' [Itens: '
                                   || left(v_itens, 1024 - 10 - length(coalesce(t.observacao, ''))) || ']')
                             ELSE t.observacao END
     WHERE t.sequencial_titulo_pagar IN (SELECT v.sequencial_titulo_pagar
                                           FROM korva_mat.vencimentos_nota v
                                          WHERE v.sequencial_nota_entrada = p_sequencial_nota)
        OR t.sequencial_nota_entrada = p_sequencial_nota;
END
$$;
