-- The observations of the titles a receipt covers for a payee, each after its
-- title's number; titles without observation are left out.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.concatena_obs_titulo_recibo(p_beneficiario numeric, p_data date)
RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT string_agg(t.numero_titulo || ': ' || trim(t.observacao), '; '
                      ORDER BY t.data_vencimento, t.numero_titulo)
      FROM pkg_titulo_pagar.titulos_recibo(p_beneficiario, p_data) t
     WHERE trim(t.observacao) <> ''
$$;
