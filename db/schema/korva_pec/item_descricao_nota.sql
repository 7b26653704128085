-- Described lines of an incoming cattle-purchase invoice (origins FE, FEM).
CREATE TABLE korva_pec.item_descricao_nota (
    id_item_descricao_nota   numeric PRIMARY KEY,
    sequencial_nota_entrada  numeric NOT NULL,
    descricao                varchar(200),
    sequencial_produto       numeric,
    unidade                  varchar(6),
    quantidade               numeric(15,4),
    valor_unitario           numeric(15,6),
    -- The NF-e item it went in as.
    id_item_nota             numeric
);

CREATE INDEX item_descricao_nota_nota ON korva_pec.item_descricao_nota (sequencial_nota_entrada);
