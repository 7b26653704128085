-- The next key of korva_ven.sq_item_pedido_lote, taken by reading the view:
-- another database takes this database's keys through its foreign server.
CREATE OR REPLACE VIEW korva_ven.proximo_item_pedido_lote AS
    SELECT nextval('korva_ven.sq_item_pedido_lote') AS valor;
GRANT SELECT ON korva_ven.proximo_item_pedido_lote TO korva_user;
