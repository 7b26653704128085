-- Cost rows of an imported freight document: the category's account, cost
-- object and whether the referenced invoice's stock accounts are taken; the
-- stock account of a material family's group; the cost rows of a direct
-- purchase-order item.
ALTER TABLE korva_mat.categoria_nota_entrada
    ADD COLUMN IF NOT EXISTS obter_conta_doc_referenciado numeric(1),
    ADD COLUMN IF NOT EXISTS empenho_frete                numeric,
    ADD COLUMN IF NOT EXISTS objeto_custo_frete           numeric;
ALTER TABLE korva_mat.grupo_conta_contabil
    ADD COLUMN IF NOT EXISTS codigo_familia numeric,
    ADD COLUMN IF NOT EXISTS conta_estoque  numeric;
CREATE TABLE korva_mat.item_compra_custo (
    id_item_compra_custo  numeric PRIMARY KEY,
    id_item_compra        numeric NOT NULL,
    codigo_empenho        varchar(30),
    codigo_objeto_custo   numeric,
    valor                 numeric(15,2)
);
CREATE INDEX item_compra_custo_item ON korva_mat.item_compra_custo (id_item_compra);
