-- The screen the host opened; its rights are what get_no_* return.
CREATE OR REPLACE PROCEDURE pkg_korva.set_tela(p_tela varchar)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('korva.tela', coalesce(p_tela, ''), false);
END
$$;
