-- One row per active online PDV each time the issue type of a company's PDVs
-- changes; the id comes from korva_pdv.sq_pdv_log_tipo_emissao.
CREATE SEQUENCE korva_pdv.sq_pdv_log_tipo_emissao;

CREATE TABLE korva_pdv.pdv_log_tipo_emissao (
    id_pdv_log_tipo_emissao  numeric PRIMARY KEY,
    sequencial_pdv           numeric NOT NULL,
    data                     timestamp(0) NOT NULL,
    motivo                   varchar(256),
    tipo_emissao             numeric(2),
    usuario                  varchar(30),
    id_usuario               numeric,
    contingencia_forma       varchar(30)
);
