-- One row per recorded printing of a freight letter (first print or real second copy).
CREATE TABLE korva_fis.cte_carta_frete_emissao (
    id_cte_carta_frete_emissao  numeric PRIMARY KEY,
    id_cte_carta_frete          numeric NOT NULL REFERENCES korva_fis.cte_carta_frete,
    usuario                     varchar(30) NOT NULL,
    data                        timestamp NOT NULL
);
CREATE INDEX cte_carta_frete_emissao_carta ON korva_fis.cte_carta_frete_emissao (id_cte_carta_frete);
CREATE SEQUENCE korva_fis.sq_cte_carta_frete_emissao;
