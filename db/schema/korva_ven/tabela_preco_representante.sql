-- The price tables an agent may sell by.
CREATE TABLE korva_ven.tabela_preco_representante (
    sequencial_tabela_preco  numeric NOT NULL,
    codigo_representante     numeric NOT NULL,
    PRIMARY KEY (sequencial_tabela_preco, codigo_representante)
);
