-- A real change of a row of korva_fin.titulo_pagar moves its version (korva.versiona_registro).
CREATE OR REPLACE TRIGGER titulo_pagar_versao
    BEFORE UPDATE ON korva_fin.titulo_pagar
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
