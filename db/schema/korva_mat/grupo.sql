-- Groups of materials within a family, with the consumption account their
-- purchases go to (or any consumption account when PERMITE_TODAS_CONTAS_CONSUMO is 1).
CREATE TABLE korva_mat.grupo (
    codigo_familia                numeric NOT NULL,
    codigo_grupo                  numeric NOT NULL,
    descricao                     varchar(100),
    codigo_empenho                varchar(30),
    permite_todas_contas_consumo  numeric(1) DEFAULT 0,
    PRIMARY KEY (codigo_familia, codigo_grupo)
);
