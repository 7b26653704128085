-- The server's "now". A test pins it for its own session with
-- SELECT set_config('korva.agora', '2026-01-31 10:00:00', false).
CREATE OR REPLACE FUNCTION korva.agora() RETURNS timestamp(0)
LANGUAGE sql STABLE AS $$
    SELECT coalesce(nullif(current_setting('korva.agora', true), '')::timestamp(0),
                    LOCALTIMESTAMP(0))
$$;
