-- The ICMS group of a product for an order category (none: invoices without
-- an order) and the recipient's state.
CREATE TABLE korva_fis.grupo_icms_produto (
    id_grupo_icms_produto       numeric PRIMARY KEY,
    sequencial_produto          numeric NOT NULL,
    sequencial_categoria_pedido numeric,
    uf                          varchar(2) NOT NULL,
    id_grupo_icms               numeric NOT NULL
);
CREATE INDEX grupo_icms_produto_produto ON korva_fis.grupo_icms_produto (sequencial_produto);
