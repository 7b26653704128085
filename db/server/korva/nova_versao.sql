-- The version stamps of a shared row that changes (see korva.confere_versao):
-- one more than it had, this session and user, and the version this
-- session's run of changes started from, so a session's own later saves
-- pass over its own changes but never over another session's.
CREATE OR REPLACE FUNCTION korva.nova_versao(p_versao bigint, p_sessao varchar, p_base bigint,
                                             OUT versao bigint, OUT sessao varchar, OUT base bigint,
                                             OUT usuario varchar)
LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    sessao := korva.id_sessao();
    versao := coalesce(p_versao, 0) + 1;
    base := CASE WHEN p_sessao IS DISTINCT FROM sessao THEN coalesce(p_versao, 0) ELSE p_base END;
    usuario := korva.usuario();
END
$$;
