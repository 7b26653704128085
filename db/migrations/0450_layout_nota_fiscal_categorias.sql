-- The pre-printed layout an invoice category prints on: sales categories for
-- outgoing invoices, incoming-invoice categories for incoming ones.
ALTER TABLE korva_ven.categoria_pedido ADD COLUMN id_layout_nota_fiscal numeric;
ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN id_layout_nota_fiscal numeric;
