-- User text for a message raised by a server package; empty when it has none.
CREATE OR REPLACE FUNCTION pkg_erro.mensagem_pkg(p_texto text) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN p_texto ~ 'KORVA-[0-9]+:' THEN trim(substring(p_texto from 'KORVA-[0-9]+:(.*)$'))
                ELSE NULL END
$$;
