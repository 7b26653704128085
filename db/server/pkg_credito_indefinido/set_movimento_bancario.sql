-- Stand-in: the list hands the connection the movement data of the credit it
-- is about to save (set_movimento_bancario, after clear_movimento_bancario);
-- the trigger below makes the movement of a new credit from them, or follows
-- them on the movement of a saved one. Nothing set: the movement is left alone.
CREATE OR REPLACE PROCEDURE pkg_credito_indefinido.clear_movimento_bancario()
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('korva.credito_movimento', '', false);
END
$$;

CREATE OR REPLACE PROCEDURE pkg_credito_indefinido.set_movimento_bancario(
    p_sequencial_conta_corrente numeric, p_data date, p_codigo_historico numeric,
    p_codigo_especie_movimento varchar, p_documento varchar, p_codigo_empresa numeric)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('korva.credito_movimento',
                       json_build_object('conta', p_sequencial_conta_corrente, 'data', p_data,
                                         'historico', p_codigo_historico, 'especie', p_codigo_especie_movimento,
                                         'documento', p_documento, 'empresa', p_codigo_empresa)::text,
                       false);
END
$$;

CREATE OR REPLACE FUNCTION pkg_credito_indefinido.segue_movimento() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    v json := nullif(current_setting('korva.credito_movimento', true), '')::json;
BEGIN
    IF v IS NULL THEN
        RETURN NEW;
    END IF;
    IF NEW.sequencial_movimento_bancario IS NULL THEN
        NEW.sequencial_movimento_bancario := nextval('korva_fin.sq_movimento_bancario');
        INSERT INTO korva_fin.movimento_bancario
               (sequencial_movimento_bancario, sequencial_conta_corrente, data, codigo_historico,
                codigo_especie_movimento, documento, valor, codigo_empresa, origem)
        VALUES (NEW.sequencial_movimento_bancario, (v->>'conta')::numeric, (v->>'data')::date,
                (v->>'historico')::numeric, v->>'especie', v->>'documento', NEW.valor,
                (v->>'empresa')::numeric, 'I');
    ELSE
        UPDATE korva_fin.movimento_bancario
           SET sequencial_conta_corrente = (v->>'conta')::numeric, data = (v->>'data')::date,
               codigo_historico = (v->>'historico')::numeric, codigo_especie_movimento = v->>'especie',
               documento = v->>'documento', valor = NEW.valor
         WHERE sequencial_movimento_bancario = NEW.sequencial_movimento_bancario;
    END IF;
    -- Used once: the next save hands its own values.
    PERFORM set_config('korva.credito_movimento', '', false);
    RETURN NEW;
END
$$;

CREATE OR REPLACE TRIGGER credito_indefinido_movimento
    BEFORE INSERT OR UPDATE ON korva_fin.credito_indefinido
    FOR EACH ROW EXECUTE FUNCTION pkg_credito_indefinido.segue_movimento();
