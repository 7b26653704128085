-- A real change of a row of korva_fin.caixa_financeira moves its version (korva.versiona_registro).
CREATE OR REPLACE TRIGGER caixa_financeira_versao
    BEFORE UPDATE ON korva_fin.caixa_financeira
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
