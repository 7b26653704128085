-- The fields of a bar-code layout: which column of the modality row takes
-- which digits of the bar code (tipo 0) or of the typeable line (tipo 1).
CREATE TABLE korva_fin.config_boleto (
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

CREATE INDEX config_boleto_tipo ON korva_fin.config_boleto (id_tipo_codbar, tipo, ordem);
CREATE SEQUENCE korva_fin.sq_config_boleto;
