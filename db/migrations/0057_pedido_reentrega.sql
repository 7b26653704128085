-- A re-delivery order (1) is counted apart when its load list's invoices are selected.
ALTER TABLE korva_ven.pedido ADD COLUMN reentrega numeric(1);
