-- A real change of a row of korva_fin.saldo_conta moves its version (korva.versiona_registro).
CREATE OR REPLACE TRIGGER saldo_conta_versao
    BEFORE UPDATE ON korva_fin.saldo_conta
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
