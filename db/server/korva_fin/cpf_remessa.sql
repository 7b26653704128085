-- Tax numbers without '-', '.', '/': all but the last two digits
-- right-padded with '0' to 13, then the last two digits.
CREATE OR REPLACE FUNCTION korva_fin.cpf_remessa(p_numero varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
    SELECT (rpad(left(translate(p_numero, '-./', ''), greatest(length(translate(p_numero, '-./', '')) - 2, 0)), 13, '0')
            || right(translate(p_numero, '-./', ''), 2))::varchar
$$;
