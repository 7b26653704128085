-- The incoming invoice of each freight letter of a CT-e: the subcontracted
-- carrier's bill for its part of the transport (number = the letter, value =
-- the subcontracted value, dated as the CT-e, entered today, open). A letter
-- that already has its invoice gets no second one: the CT-e's letters are
-- held first, so a second clerk waits and then finds the invoice made.
CREATE OR REPLACE FUNCTION pkg_cte.gerar_nota_entrada_carta_frete(p_id_cte numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM korva_fis.cte WHERE id_cte = p_id_cte) THEN
        RAISE EXCEPTION 'CTe % não encontrado.', p_id_cte;
    END IF;
    PERFORM 1 FROM korva_fis.cte_carta_frete WHERE id_cte = p_id_cte ORDER BY sequencial_carta_frete FOR UPDATE;
    INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
                                        data_emissao, data_entrada, total_produtos, valor_servico, valor_total,
                                        origem, situacao, sequencial_carta_frete)
    SELECT nextval('korva_mat.sq_nota_entrada'), c.codigo_empresa, f.sequencial_carta_frete, '1', 'CF',
           c.data_emissao, korva.agora()::date, 0, f.valor_subcontratacao, f.valor_subcontratacao,
           'M', 'A', f.sequencial_carta_frete
      FROM korva_fis.cte_carta_frete f
      JOIN korva_fis.cte c ON c.id_cte = f.id_cte
     WHERE f.id_cte = p_id_cte
       AND NOT EXISTS (SELECT 1 FROM korva_mat.nota_entrada n
                        WHERE n.sequencial_carta_frete = f.sequencial_carta_frete)
     ORDER BY f.sequencial_carta_frete;
END
$$;
