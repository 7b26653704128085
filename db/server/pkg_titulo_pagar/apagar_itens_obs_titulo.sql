-- Takes the items written by concatena_itens_obs_titulo out of the observation
-- of the invoice's titles payable.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.apagar_itens_obs_titulo(p_sequencial_nota numeric) RETURNS void
LANGUAGE sql AS $$
    UPDATE korva_fin.titulo_pagar t
       SET observacao = nullif(regexp_replace(t.observacao, '\s*\[Itens: .*\]$', ''), '')
     WHERE (t.sequencial_titulo_pagar IN (SELECT v.sequencial_titulo_pagar
                                            FROM korva_mat.vencimentos_nota v
                                           WHERE v.sequencial_nota_entrada = p_sequencial_nota)
            OR t.sequencial_nota_entrada = p_sequencial_nota)
       AND t.observacao LIKE '%[Itens: %'
$$;
