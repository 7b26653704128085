-- Products of an outgoing invoice.
CREATE SEQUENCE korva_ven.sq_item_saida_produto;
CREATE TABLE korva_ven.item_saida_produto (
    sequencial_nota_saida  numeric NOT NULL,
    sequencial_produto     numeric NOT NULL,
    quantidade             numeric(15,4),
    -- The NF-e item it went out as.
    id_item_nota           numeric,
    -- What a monitored trip carries of the item.
    valor_unitario         numeric(15,6),
    peso                   numeric(15,4),
    codigo_unidade_medida  varchar(6),
    -- The item's own id (the NF-e's regeneration walks the items by it).
    id_item_saida_produto  numeric DEFAULT nextval('korva_ven.sq_item_saida_produto'),
    PRIMARY KEY (sequencial_nota_saida, sequencial_produto)
);
