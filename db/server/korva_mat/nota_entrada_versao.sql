-- BEFORE UPDATE of korva_mat.nota_entrada: a real change moves the row version
-- (korva.nova_versao), whoever writes it; the version columns are never
-- written by the statement itself.
CREATE OR REPLACE FUNCTION korva_mat.nota_entrada_versao() RETURNS trigger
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

CREATE OR REPLACE TRIGGER nota_entrada_versao
    BEFORE UPDATE ON korva_mat.nota_entrada
    FOR EACH ROW EXECUTE FUNCTION korva_mat.nota_entrada_versao();
