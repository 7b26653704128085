-- Sets this session's replication mode for a caller on another database
-- (1 on, anything else off); the row is not kept.
CREATE OR REPLACE FUNCTION pkg_rpl.chamada_remota_executa() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.modo = 1 THEN
        PERFORM pkg_rpl.enable_replication_mode();
    ELSE
        PERFORM pkg_rpl.disable_replication_mode();
    END IF;
    RETURN NULL;
END
$$;

CREATE OR REPLACE TRIGGER chamada_remota_executa
    BEFORE INSERT ON pkg_rpl.chamada_remota
    FOR EACH ROW EXECUTE FUNCTION pkg_rpl.chamada_remota_executa();
