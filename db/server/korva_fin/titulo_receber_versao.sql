-- A real change of a row of korva_fin.titulo_receber moves its version (korva.versiona_registro).
CREATE OR REPLACE TRIGGER titulo_receber_versao
    BEFORE UPDATE ON korva_fin.titulo_receber
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
