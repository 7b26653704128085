-- A due date on a weekend moves to the Monday after; holidays are not kept
-- here, so any other day stays. The company is accepted for the callers.
CREATE OR REPLACE FUNCTION pkg_financeiro.vencimento_prorrogado(p_codigo_empresa numeric, p_data date)
RETURNS date
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE extract(isodow FROM p_data)
             WHEN 6 THEN p_data + 2
             WHEN 7 THEN p_data + 1
             ELSE p_data
           END
$$;
