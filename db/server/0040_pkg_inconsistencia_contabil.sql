-- Accounting inconsistencies of the online posting. A posting routine that
-- fails records what it found with registra (session state) and raises an
-- error carrying CTB_ONLINE; grava_inconsistencia turns the recorded entries
-- into rows of the session's inconsistency table, zera_inconsistencia clears
-- the state.

CREATE OR REPLACE PROCEDURE pkg_inconsistencia_contabil.registra(
    p_especie varchar, p_chave numeric, p_documento varchar, p_descricao varchar)
LANGUAGE plpgsql AS $$
DECLARE
    v_atual jsonb := coalesce(nullif(current_setting('korva.ctb_pendencia', true), '')::jsonb, '[]'::jsonb);
BEGIN
    v_atual := v_atual || jsonb_build_array(jsonb_build_object(
        'especie', p_especie, 'chave', p_chave, 'documento', p_documento, 'descricao', p_descricao,
        'data', korva.agora()));
    PERFORM set_config('korva.ctb_pendencia', v_atual::text, false);
END
$$;

CREATE OR REPLACE PROCEDURE pkg_inconsistencia_contabil.grava_inconsistencia()
LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO korva_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, documento, descricao_erro)
    SELECT pkg_korva.get_empresa(), (e->>'data')::timestamp(0), (e->>'chave')::numeric,
           e->>'especie', e->>'documento', e->>'descricao'
      FROM jsonb_array_elements(coalesce(nullif(current_setting('korva.ctb_pendencia', true), '')::jsonb,
                                         '[]'::jsonb)) AS e;
END
$$;

CREATE OR REPLACE PROCEDURE pkg_inconsistencia_contabil.zera_inconsistencia()
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('korva.ctb_pendencia', '', false);
END
$$;
