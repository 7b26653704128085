-- The due dates (dd/mm/yyyy, each once) of the titles a receipt covers for a payee.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.concatena_data_vencimento(p_beneficiario numeric, p_data date)
RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT string_agg(to_char(d.data_vencimento, 'DD/MM/YYYY'), ', ' ORDER BY d.data_vencimento)
      FROM (SELECT DISTINCT t.data_vencimento
              FROM pkg_titulo_pagar.titulos_recibo(p_beneficiario, p_data) t
             WHERE t.data_vencimento IS NOT NULL) d
$$;
