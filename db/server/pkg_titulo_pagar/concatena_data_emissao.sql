-- The issue dates (dd/mm/yyyy, each once) of the titles a receipt covers for a payee.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.concatena_data_emissao(p_beneficiario numeric, p_data date)
RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT string_agg(to_char(d.data_emissao, 'DD/MM/YYYY'), ', ' ORDER BY d.data_emissao)
      FROM (SELECT DISTINCT t.data_emissao
              FROM pkg_titulo_pagar.titulos_recibo(p_beneficiario, p_data) t
             WHERE t.data_emissao IS NOT NULL) d
$$;
