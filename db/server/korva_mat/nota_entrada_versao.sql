-- A real change of a row of korva_mat.nota_entrada moves its version (korva.versiona_registro).
CREATE OR REPLACE TRIGGER nota_entrada_versao
    BEFORE UPDATE ON korva_mat.nota_entrada
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
