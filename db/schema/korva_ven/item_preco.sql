-- The prices of a product in a price table.
CREATE TABLE korva_ven.item_preco (
    sequencial_tabela_preco  numeric NOT NULL,
    sequencial_produto       numeric NOT NULL,
    preco_minimo             numeric(15,4),
    preco_liberado           numeric(15,4),
    preco_promocao           numeric(15,4),
    peso_minimo_negociado    numeric(15,4),
    PRIMARY KEY (sequencial_tabela_preco, sequencial_produto)
);
