-- The constraint a database error text names, or null.
CREATE OR REPLACE FUNCTION pkg_erro.nome_restricao(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(substring(p_texto from 'constraint "([^"]+)"'),
                    substring(p_texto from 'restrição[^"]*"([^"]+)"'))
$$;
