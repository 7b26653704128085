-- A real change of a row of korva_ven.item_pedido_lote moves its version (korva.versiona_registro).
CREATE OR REPLACE TRIGGER item_pedido_lote_versao
    BEFORE UPDATE ON korva_ven.item_pedido_lote
    FOR EACH ROW EXECUTE FUNCTION korva.versiona_registro();
