-- 1 when the open screen forbids deleting.
CREATE OR REPLACE FUNCTION pkg_korva.get_no_delete() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT pkg_korva.direito('no_delete') $$;
