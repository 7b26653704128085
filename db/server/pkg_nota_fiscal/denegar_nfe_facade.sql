-- An NF-e the tax authority denied.
CREATE OR REPLACE FUNCTION pkg_nota_fiscal.denegar_nfe_facade(p_id_nota numeric) RETURNS void
LANGUAGE sql AS $$
    UPDATE korva_nfe.nota_fiscal SET situacao = 'G' WHERE id_nota_fiscal = p_id_nota
$$;
