-- Writes made while the mode is on are not replicated; the mode lives in the session.
CREATE OR REPLACE FUNCTION pkg_rpl.enable_replication_mode() RETURNS void
LANGUAGE sql AS $$
    SELECT set_config('korva.replication_mode', '1', false)
$$;
