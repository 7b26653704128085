-- Cost distribution of titles payable, and the species that require it.
CREATE TABLE korva_fin.custo_titulo_pagar (
    id_custo_titulo_pagar    numeric PRIMARY KEY,
    sequencial_titulo_pagar  numeric NOT NULL,
    codigo_empenho           numeric NOT NULL,
    codigo_objeto_custo      numeric,
    valor                    numeric NOT NULL DEFAULT 0,
    origem                   varchar(1),
    observacao               varchar(500),
    id_historico             numeric
);

CREATE SEQUENCE korva_fin.sq_custo_titulo_pagar;
CREATE INDEX custo_titulo_pagar_titulo ON korva_fin.custo_titulo_pagar (sequencial_titulo_pagar);

ALTER TABLE korva_fin.especie_titulo ADD COLUMN obrigatorio_rateio_custo_pagar numeric(1) DEFAULT 0;
