-- A name of this session, made at its first use: pids are reused, so the
-- version stamp of a row needs something no later session takes again.
CREATE OR REPLACE FUNCTION korva.id_sessao() RETURNS varchar
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    v_id varchar := nullif(current_setting('korva.id_sessao', true), '');
BEGIN
    IF v_id IS NULL THEN
        v_id := md5(pg_backend_pid()::text || clock_timestamp()::text || random()::text);
        PERFORM set_config('korva.id_sessao', v_id, false);
    END IF;
    RETURN v_id;
END
$$;
