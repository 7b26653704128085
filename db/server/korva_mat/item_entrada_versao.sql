-- A real change of a row of korva_mat.item_entrada moves its version (korva.versiona_registro).
CREATE OR REPLACE TRIGGER item_entrada_versao
    BEFORE UPDATE ON korva_mat.item_entrada
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
