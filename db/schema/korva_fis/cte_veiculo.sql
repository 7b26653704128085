-- Vehicles of a CT-e (the traction unit and its trailers) with their owner.
CREATE TABLE korva_fis.cte_veiculo (
    id_cte_veiculo      numeric PRIMARY KEY,
    id_cte              numeric NOT NULL,
    placa               varchar(8),
    renavam             varchar(11),
    tara                numeric,
    -- capacity in kilograms and cubic metres
    capacidade_kg       numeric,
    capacidade_m3       numeric,
    -- 0 traction unit, 1 trailer
    tipo_veiculo        numeric(1),
    uf_placa            varchar(2),
    proprietario_cpf_cnpj varchar(14),
    proprietario_nome   varchar(100),
    uf_proprietario     varchar(2)
);

CREATE INDEX cte_veiculo_cte ON korva_fis.cte_veiculo (id_cte);
