-- Accounting inconsistencies of the online posting. A posting routine that
-- fails records what it found here (session state) and raises an error
-- carrying CTB_ONLINE; grava_inconsistencia turns the recorded entries into
-- rows of the session's inconsistency table.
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
