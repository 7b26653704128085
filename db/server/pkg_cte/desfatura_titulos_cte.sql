-- Shared by the two billing undos: the CT-e goes back to typing (open for
-- editing) and its titles receivable are removed with their links.
CREATE OR REPLACE FUNCTION pkg_cte.desfatura_titulos_cte(p_id_cte numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_titulos numeric[];
BEGIN
    SELECT array_agg(sequencial_titulo_receber) INTO v_titulos
      FROM korva_fis.cte_titulo_receber WHERE id_cte = p_id_cte;
    DELETE FROM korva_fis.cte_titulo_receber WHERE id_cte = p_id_cte;
    DELETE FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = ANY (coalesce(v_titulos, '{}'));
    UPDATE korva_fis.cte SET situacao = 'D', fechado = 0 WHERE id_cte = p_id_cte;
END
$$;
