-- A real change of a row of korva_fin.instrucao_titulo moves its version (korva.versiona_registro).
CREATE OR REPLACE TRIGGER instrucao_titulo_versao
    BEFORE UPDATE ON korva_fin.instrucao_titulo
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
