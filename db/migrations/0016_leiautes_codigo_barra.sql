-- Bar-code layouts of the banks and their fields.
CREATE TABLE IF NOT EXISTS korva_fin.tipo_codbar (
    id_tipo_codbar       numeric PRIMARY KEY,
    codigo_banco         numeric NOT NULL,
    descricao            varchar(60),
    codigo_barra_padrao  numeric(1) NOT NULL DEFAULT 0
);

CREATE INDEX IF NOT EXISTS tipo_codbar_banco ON korva_fin.tipo_codbar (codigo_banco);
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_tipo_codbar;

CREATE TABLE IF NOT EXISTS korva_fin.config_boleto (
    sequencial_config_boleto  numeric PRIMARY KEY,
    id_tipo_codbar            numeric NOT NULL REFERENCES korva_fin.tipo_codbar (id_tipo_codbar) ON DELETE CASCADE,
    codigo_banco              numeric,
    ordem                     numeric,
    nome_campo                varchar(30),
    descricao                 varchar(60),
    posicao                   numeric,
    tamanho                   numeric,
    tipo                      numeric(1) NOT NULL DEFAULT 0
);

CREATE INDEX IF NOT EXISTS config_boleto_tipo ON korva_fin.config_boleto (id_tipo_codbar, tipo, ordem);
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_config_boleto;
