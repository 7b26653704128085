CREATE OR REPLACE FUNCTION pkg_rpl.disable_replication_mode() RETURNS void
LANGUAGE sql AS $$
    SELECT set_config('korva.replication_mode', '0', false)
$$;
