-- Vehicles of a CT-e (road transport) and, when not the carrier's own, their owner.
CREATE TABLE korva_fis.cte_veiculo (
    id_cte_veiculo          numeric PRIMARY KEY,
    id_cte                  numeric NOT NULL,
    codigo_interno          varchar(10),
    renavam                 varchar(11),
    placa                   varchar(7),
    tara                    numeric(6),
    capacidade_kg           numeric(10),
    capacidade_m3           numeric(10),
    -- 'P' the carrier's own, 'T' a third party's
    tipo_proprietario       varchar(1),
    -- 0 tractor, 1 trailer
    tipo_veiculo            numeric(1),
    tipo_rodado             varchar(2),
    tipo_carroceria         varchar(2),
    uf                      varchar(2),
    proprietario_cpf        varchar(11),
    proprietario_cnpj       varchar(14),
    proprietario_rntrc      varchar(8),
    proprietario_nome       varchar(100),
    proprietario_ie         varchar(14),
    proprietario_uf         varchar(2),
    proprietario_tipo       numeric(1)
);

CREATE INDEX cte_veiculo_cte ON korva_fis.cte_veiculo (id_cte);
