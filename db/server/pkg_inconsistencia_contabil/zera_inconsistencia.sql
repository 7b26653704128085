-- Forgets the inconsistencies recorded by registra.
CREATE OR REPLACE PROCEDURE pkg_inconsistencia_contabil.zera_inconsistencia()
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('korva.ctb_pendencia', '', false);
END
$$;
