-- The session's user as the suite names it: upper case, like the original database.
CREATE OR REPLACE FUNCTION korva.usuario() RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT upper(session_user::text)::varchar
$$;
