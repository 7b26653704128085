-- The database's login users as the original database listed them: the
-- user name in upper case (as korva.usuario() gives the session user).
CREATE OR REPLACE VIEW public.all_users AS
    SELECT upper(r.rolname)::varchar(128) AS username, r.oid::bigint::numeric AS user_id, NULL::timestamp(0) AS created
      FROM pg_catalog.pg_roles r
     WHERE r.rolcanlogin;

GRANT SELECT ON public.all_users TO korva_user;
