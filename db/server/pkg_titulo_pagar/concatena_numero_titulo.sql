-- The numbers of the titles a receipt covers for a payee, in due-date order.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.concatena_numero_titulo(p_beneficiario numeric, p_data date)
RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT string_agg(t.numero_titulo, ', ' ORDER BY t.data_vencimento, t.numero_titulo)
      FROM pkg_titulo_pagar.titulos_recibo(p_beneficiario, p_data) t
$$;
