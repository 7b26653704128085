-- Products of an outgoing invoice.
CREATE TABLE korva_ven.item_saida_produto (
    sequencial_nota_saida  numeric NOT NULL,
    sequencial_produto     numeric NOT NULL,
    quantidade             numeric(15,4),
    -- The NF-e item it went out as.
    id_item_nota           numeric,
    PRIMARY KEY (sequencial_nota_saida, sequencial_produto)
);
