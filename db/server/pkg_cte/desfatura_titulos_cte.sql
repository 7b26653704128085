-- Shared by the two billing undos: the CT-e goes back to typing (open for
-- editing) and its titles receivable are removed with their links. The CT-e
-- is re-checked under its row's lock: one another clerk sent meanwhile (no
-- longer in typing) keeps its titles, and the undo is refused.
CREATE OR REPLACE FUNCTION pkg_cte.desfatura_titulos_cte(p_id_cte numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_titulos numeric[];
    v_situacao varchar;
    v_numero numeric;
BEGIN
    SELECT situacao, numero_documento INTO v_situacao, v_numero
      FROM korva_fis.cte WHERE id_cte = p_id_cte FOR UPDATE;
    IF FOUND AND coalesce(v_situacao, 'D') <> 'D' THEN
        RAISE EXCEPTION 'Atenção! O CTe % não está mais em digitação: outro usuário o alterou. O faturamento não foi desfeito.',
            coalesce(v_numero, p_id_cte);
    END IF;
    SELECT array_agg(sequencial_titulo_receber) INTO v_titulos
      FROM korva_fis.cte_titulo_receber WHERE id_cte = p_id_cte;
    DELETE FROM korva_fis.cte_titulo_receber WHERE id_cte = p_id_cte;
    DELETE FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = ANY (coalesce(v_titulos, '{}'));
    UPDATE korva_fis.cte SET situacao = 'D', fechado = 0 WHERE id_cte = p_id_cte;
END
$$;
