-- 1 while the session's writes are not to be replicated.
CREATE OR REPLACE FUNCTION pkg_rpl.replication_mode() RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(nullif(current_setting('korva.replication_mode', true), '')::numeric, 0)
$$;
