-- The text without any blank.
CREATE OR REPLACE FUNCTION korva.retira_espacos(p_texto varchar)
RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
    SELECT replace(p_texto, ' ', '')::varchar
$$;
