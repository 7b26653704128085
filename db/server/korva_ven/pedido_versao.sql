-- A real change of a row of korva_ven.pedido moves its version (korva.versiona_registro).
CREATE OR REPLACE TRIGGER pedido_versao
    BEFORE UPDATE ON korva_ven.pedido
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
