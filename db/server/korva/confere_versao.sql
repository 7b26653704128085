-- The check of a save against the row version it read (p_lida; none is 0, a
-- row inserted by the saving window): true when nobody else changed the row
-- since, else the refusal, naming who changed it when known. A row this
-- session changed after the read, with no other session in between, passes.
CREATE OR REPLACE FUNCTION korva.confere_versao(p_versao bigint, p_sessao varchar, p_base bigint,
                                                p_usuario varchar, p_lida bigint) RETURNS boolean
LANGUAGE plpgsql VOLATILE COST 10000 AS $$
DECLARE
    v_lida bigint := coalesce(p_lida, 0);
BEGIN
    IF coalesce(p_versao, 0) = v_lida THEN
        RETURN true;
    END IF;
    IF p_sessao = korva.id_sessao() AND coalesce(p_base, 0) <= v_lida AND coalesce(p_versao, 0) > v_lida THEN
        RETURN true;
    END IF;
    RAISE EXCEPTION USING
        ERRCODE = '40001',
        MESSAGE = 'O registro foi alterado por outro usuário. Feche e abra novamente.'
                  || CASE WHEN p_usuario IS NOT NULL THEN ' Alterado por: ' || p_usuario || '.' ELSE '' END;
END
$$;
