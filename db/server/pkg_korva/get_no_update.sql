-- 1 when the open screen forbids updating.
CREATE OR REPLACE FUNCTION pkg_korva.get_no_update() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT pkg_korva.direito('no_update') $$;
