-- Origins of a fuel product: imported or not, the state, its share.
CREATE TABLE korva_ven.produto_origem_combustivel (
    sequencial_produto     numeric NOT NULL,
    sequencia              numeric(3) NOT NULL,
    indicador_exportacao   numeric(1),
    codigo_uf_origem       varchar(2),
    percentual_origem_uf   numeric(7,4),
    PRIMARY KEY (sequencial_produto, sequencia)
);
