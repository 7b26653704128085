-- A real change of a row of korva_ven.item_pedido moves its version (korva.versiona_registro).
CREATE OR REPLACE TRIGGER item_pedido_versao
    BEFORE UPDATE ON korva_ven.item_pedido
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
