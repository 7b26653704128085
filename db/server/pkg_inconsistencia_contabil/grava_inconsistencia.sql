-- Writes the inconsistencies recorded by registra into the session's table.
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
