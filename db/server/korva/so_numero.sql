-- The digits of a text, in order.
CREATE OR REPLACE FUNCTION korva.so_numero(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
    SELECT nullif(regexp_replace(coalesce(p_texto, ''), '[^0-9]', '', 'g'), '')::varchar
$$;
