-- An amount as the windows show it ("##,###,##0.00" with Brazilian
-- separators): 1234.5 as 1.234,50, -0.5 as -0,50. Rounded half away from zero.
CREATE OR REPLACE FUNCTION korva.formata_moeda(p_valor numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
    SELECT translate(to_char(round(coalesce(p_valor, 0), 2), 'FM999,999,999,999,990.00'), ',.', '.,')
$$;
