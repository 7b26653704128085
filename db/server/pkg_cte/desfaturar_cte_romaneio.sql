-- Undoes the billing of a CT-e whose trip came from a romaneio's invoices:
-- the CT-e alone (the trip argument is not used).
CREATE OR REPLACE FUNCTION pkg_cte.desfaturar_cte_romaneio(p_id_viagem numeric, p_id_cte numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM pkg_cte.desfatura_titulos_cte(p_id_cte);
END
$$;
