-- BEFORE UPDATE of a versioned shared row: a real change makes the version
-- one more and stamps the session and user that made it. base_versao_sessao
-- is the version this session's run of changes started from, so a session's
-- own later saves pass the check while another session's change in between
-- does not (korva.confere_versao).
CREATE OR REPLACE FUNCTION korva.versiona_registro() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    v_sessao varchar;
BEGIN
    NEW.versao_registro := OLD.versao_registro;
    NEW.sessao_versao := OLD.sessao_versao;
    NEW.base_versao_sessao := OLD.base_versao_sessao;
    NEW.usuario_versao := OLD.usuario_versao;
    IF to_jsonb(NEW) = to_jsonb(OLD) THEN
        RETURN NEW;
    END IF;
    v_sessao := korva.id_sessao();
    NEW.versao_registro := coalesce(OLD.versao_registro, 0) + 1;
    IF OLD.sessao_versao IS DISTINCT FROM v_sessao THEN
        NEW.base_versao_sessao := coalesce(OLD.versao_registro, 0);
    END IF;
    NEW.sessao_versao := v_sessao;
    NEW.usuario_versao := korva.usuario();
    RETURN NEW;
END
$$;
