-- A real change of a row of korva_fin.titulo_pagar_modalidade moves its version (korva.versiona_registro).
CREATE OR REPLACE TRIGGER titulo_pagar_modalidade_versao
    BEFORE UPDATE ON korva_fin.titulo_pagar_modalidade
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
