-- Cattle purchase orders an incoming invoice pays.
-- orders of trips, freight links between invoices, the freight letter of a
-- CT-e, export invoices, expense contracts and commission closings.
CREATE TABLE korva_mat.nota_entrada_ordem_compra_gado (
    id_nota_entrada_ord_comp_gado  numeric PRIMARY KEY,
    sequencial_nota_entrada        numeric NOT NULL,
    id_ordem_compra_gado           numeric NOT NULL
);
CREATE INDEX nota_entrada_ordem_compra_gado_nota ON korva_mat.nota_entrada_ordem_compra_gado (sequencial_nota_entrada);
CREATE SEQUENCE korva_mat.sq_nota_entrada_ord_comp_gado;
