-- Vehicles of a manifest: SEQUENCIA 1 the traction vehicle, 2 to 4 the
-- trailers. OUTRO_PROPRIETARIO 1: the owner fields apply (PROPRIETARIO_TIPO
-- 'F' person, 'J' company).
CREATE TABLE korva_fis.mdfe_veiculo (
    id_mdfe_veiculo        numeric PRIMARY KEY,
    id_mdfe                numeric NOT NULL,
    sequencia              numeric(1) NOT NULL CHECK (sequencia BETWEEN 1 AND 4),
    codigo                 varchar(10),
    placa                  varchar(7),
    tara                   numeric(6),
    capacidade_kg          numeric(6),
    capacidade_m3          numeric(3),
    rntrc                  varchar(8),
    outro_proprietario     numeric(1) DEFAULT 0,
    proprietario_tipo      varchar(1),
    proprietario_cpf_cnpj  varchar(18),
    proprietario_rntrc     varchar(8),
    proprietario_nome      varchar(60),
    proprietario_ie        varchar(18),
    proprietario_uf        varchar(2),
    tipo_rodado            varchar(2),
    tipo_carroceria        varchar(2),
    uf                     varchar(2),
    UNIQUE (id_mdfe, sequencia)
);
