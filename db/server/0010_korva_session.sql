-- Server clock, national-language settings and session start-up.

-- The server's "now". A test pins it for its own session with
-- SELECT set_config('korva.agora', '2026-01-31 10:00:00', false).
CREATE OR REPLACE FUNCTION korva.agora() RETURNS timestamp(0)
LANGUAGE sql STABLE AS $$
    SELECT coalesce(nullif(current_setting('korva.agora', true), '')::timestamp(0),
                    LOCALTIMESTAMP(0))
$$;

-- Date and number formats the system's SQL relies on: day/month/year dates.
CREATE OR REPLACE PROCEDURE korva.set_nls_parameters()
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('datestyle', 'ISO, DMY', false);
END
$$;

-- Clears what an earlier backend with the same pid left in the scratch tables.
CREATE OR REPLACE PROCEDURE korva.limpa_sessao()
LANGUAGE plpgsql AS $$
BEGIN
    DELETE FROM korva.clausula_in_dados WHERE pid = pg_backend_pid();
    DELETE FROM korva_fis.inconsistencia_contabilizacao_dados WHERE pid = pg_backend_pid();
END
$$;

-- The session's user as the suite names it: upper case, like the original database.
CREATE OR REPLACE FUNCTION korva.usuario() RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT upper(session_user::text)::varchar
$$;
