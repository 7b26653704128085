-- A value as the manager's texts write it: p_decimais places after a point,
-- no thousands separator, a zero before the point; null stays null.
CREATE OR REPLACE FUNCTION korva_pdv.format_valor_nfce(p_valor numeric, p_decimais numeric)
RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_valor IS NULL THEN NULL
                WHEN coalesce(p_decimais, 0) <= 0 THEN round(p_valor)::text
                ELSE to_char(round(p_valor, p_decimais::int),
                             'FM999999999999990.' || repeat('0', p_decimais::int)) END
$$;
