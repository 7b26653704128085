-- A real change of a row of korva_mat.nota_entrada_documentos moves its version (korva.versiona_registro).
CREATE OR REPLACE TRIGGER nota_entrada_documentos_versao
    BEFORE UPDATE ON korva_mat.nota_entrada_documentos
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
