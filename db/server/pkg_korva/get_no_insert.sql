-- 1 when the open screen forbids inserting.
CREATE OR REPLACE FUNCTION pkg_korva.get_no_insert() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT pkg_korva.direito('no_insert') $$;
