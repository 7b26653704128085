-- The number of instalment p_parcela of a title: the prefix, the separator
-- ("/" when none is given) and the instalment in the given format (two digits
-- when none is given).
CREATE OR REPLACE FUNCTION pkg_titulo_receber.formatanumerotituloreceber(
    p_codigo_empresa numeric, p_numero_titulo varchar, p_parcela numeric,
    p_separador varchar, p_formato varchar) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT (rtrim(coalesce(p_numero_titulo, '')) || coalesce(p_separador, '/')
            || trim(to_char(p_parcela, coalesce(p_formato, 'FM00'))))::varchar
$$;
