-- Cost distribution of a title payable: its value spread over commitments
-- and cost objects, one set of rows per title.
CREATE TABLE korva_fin.custo_titulo_pagar (
    id_custo_titulo_pagar    numeric PRIMARY KEY,
    sequencial_titulo_pagar  numeric NOT NULL,
    codigo_empenho           numeric NOT NULL,
    codigo_objeto_custo      numeric,
    valor                    numeric NOT NULL DEFAULT 0,
    -- 'A': the row keeps its commitment and cost object.
    origem                   varchar(1),
    observacao               varchar(500),
    id_historico             numeric
);

CREATE SEQUENCE korva_fin.sq_custo_titulo_pagar;
CREATE INDEX custo_titulo_pagar_titulo ON korva_fin.custo_titulo_pagar (sequencial_titulo_pagar);
