-- Accounting inconsistencies of the online posting. The posting routines
-- record what failed in korva.ctb_pendencia (session state); grava_inconsistencia
-- turns it into rows of the inconsistency table, zera_inconsistencia clears the state.

CREATE OR REPLACE PROCEDURE pkg_inconsistencia_contabil.registra(p_origem varchar, p_documento varchar, p_mensagem varchar)
LANGUAGE plpgsql AS $$
DECLARE
    v_atual jsonb := coalesce(nullif(current_setting('korva.ctb_pendencia', true), '')::jsonb, '[]'::jsonb);
BEGIN
    v_atual := v_atual || jsonb_build_array(jsonb_build_object('origem', p_origem, 'documento', p_documento, 'mensagem', p_mensagem));
    PERFORM set_config('korva.ctb_pendencia', v_atual::text, false);
END
$$;

CREATE OR REPLACE PROCEDURE pkg_inconsistencia_contabil.grava_inconsistencia()
LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO korva_fis.inconsistencia_contabilizacao (origem, documento, mensagem)
    SELECT e->>'origem', e->>'documento', e->>'mensagem'
      FROM jsonb_array_elements(coalesce(nullif(current_setting('korva.ctb_pendencia', true), '')::jsonb, '[]'::jsonb)) AS e;
END
$$;

CREATE OR REPLACE PROCEDURE pkg_inconsistencia_contabil.zera_inconsistencia()
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('korva.ctb_pendencia', '', false);
END
$$;

-- Only the session's own inconsistency rows are visible.
CREATE OR REPLACE VIEW korva_fis.v_inconsistencia_contabilizacao AS
    SELECT id_inconsistencia, data, origem, documento, mensagem
      FROM korva_fis.inconsistencia_contabilizacao
     WHERE pid = pg_backend_pid();
