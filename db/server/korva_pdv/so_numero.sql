-- The digits of a text (a CNPJ, a phone), nothing else; null stays null.
CREATE OR REPLACE FUNCTION korva_pdv.so_numero(p_texto varchar)
RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
    SELECT regexp_replace(p_texto, '[^0-9]', '', 'g')::varchar
$$;
