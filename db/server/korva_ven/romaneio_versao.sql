-- A real change of a row of korva_ven.romaneio moves its version (korva.versiona_registro).
CREATE OR REPLACE TRIGGER romaneio_versao
    BEFORE UPDATE ON korva_ven.romaneio
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
