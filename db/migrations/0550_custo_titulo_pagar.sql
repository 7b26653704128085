-- Origin, observation and accounting history of a title's cost rows, and
-- the species that require a cost distribution.
ALTER TABLE korva_fin.custo_titulo_pagar
    ADD COLUMN origem       varchar(1),
    ADD COLUMN observacao   varchar(500),
    ADD COLUMN id_historico numeric,
    ALTER COLUMN valor TYPE numeric,
    ALTER COLUMN valor SET DEFAULT 0;

ALTER TABLE korva_fin.especie_titulo ADD COLUMN obrigatorio_rateio_custo_pagar numeric(1) DEFAULT 0;
