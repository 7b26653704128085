-- Owners of fleet vehicles (the carrier, for the monitoring services).
CREATE TABLE korva_fro.proprietario (
    codigo_proprietario  numeric PRIMARY KEY,
    descricao            varchar(150),
    cnpj_cpf             varchar(20),
    -- id at the layout-"X" monitoring service (its carrier)
    id_integracao_ravex  varchar(60)
);
