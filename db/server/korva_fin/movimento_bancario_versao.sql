-- A real change of a row of korva_fin.movimento_bancario moves its version (korva.versiona_registro).
CREATE OR REPLACE TRIGGER movimento_bancario_versao
    BEFORE UPDATE ON korva_fin.movimento_bancario
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
