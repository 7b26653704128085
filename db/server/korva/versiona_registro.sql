-- BEFORE UPDATE of a shared table that keeps a row version (versao_registro,
-- sessao_versao, base_versao_sessao, usuario_versao): a real change moves the
-- version (korva.nova_versao), whoever writes it; the version columns are
-- never written by the statement itself. Each such table names this function
-- in a trigger of its own (<table>_versao).
CREATE OR REPLACE FUNCTION korva.versiona_registro() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    NEW.versao_registro := OLD.versao_registro;
    NEW.sessao_versao := OLD.sessao_versao;
    NEW.base_versao_sessao := OLD.base_versao_sessao;
    NEW.usuario_versao := OLD.usuario_versao;
    IF to_jsonb(NEW) <> to_jsonb(OLD) THEN
        SELECT v.versao, v.sessao, v.base, v.usuario
          INTO NEW.versao_registro, NEW.sessao_versao, NEW.base_versao_sessao, NEW.usuario_versao
          FROM korva.nova_versao(OLD.versao_registro, OLD.sessao_versao, OLD.base_versao_sessao) v;
    END IF;
    RETURN NEW;
END
$$;
