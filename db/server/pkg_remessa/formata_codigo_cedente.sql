-- The payee code of a bank as its files and boletos carry it; in this
-- stand-in the code with its blanks removed, for every bank.
CREATE OR REPLACE FUNCTION pkg_remessa.formata_codigo_cedente(p_codigo_banco numeric, p_codigo varchar)
RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
    SELECT replace(p_codigo, ' ', '')::varchar
$$;
