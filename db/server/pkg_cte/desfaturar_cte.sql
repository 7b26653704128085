-- Undoes the billing of CT-e: the one given (a loose CT-e has no trip), or
-- every CT-e of the trip when p_id_cte is 0 or null.
CREATE OR REPLACE FUNCTION pkg_cte.desfaturar_cte(p_id_viagem numeric, p_id_cte numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_id numeric;
BEGIN
    IF coalesce(p_id_cte, 0) <> 0 THEN
        PERFORM pkg_cte.desfatura_titulos_cte(p_id_cte);
        RETURN;
    END IF;
    FOR v_id IN SELECT DISTINCT v.id_cte FROM korva_fis.cte_viagem v
                 WHERE v.id_cte_viagem = p_id_viagem AND v.id_cte IS NOT NULL
    LOOP
        PERFORM pkg_cte.desfatura_titulos_cte(v_id);
    END LOOP;
END
$$;
