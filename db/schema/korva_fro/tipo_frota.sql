-- Fleet (vehicle) types with their load capacities.
CREATE TABLE korva_fro.tipo_frota (
    codigo_tipo          numeric PRIMARY KEY,
    descricao            varchar(100),
    capacidade_m3        numeric(15,4),
    capacidade_kg        numeric(15,4),
    -- id at the layout-"X" monitoring service
    id_integracao_ravex  varchar(60)
);
