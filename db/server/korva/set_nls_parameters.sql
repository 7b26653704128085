-- Date and number formats the system's SQL relies on: day/month/year dates.
CREATE OR REPLACE PROCEDURE korva.set_nls_parameters()
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('datestyle', 'ISO, DMY', false);
END
$$;
