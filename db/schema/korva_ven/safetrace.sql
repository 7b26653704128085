-- The traceability remittance of a load list: the text last stored, its
-- situation ('E' generated or sent, 'P' pending after a failed send) and who
-- generated and last sent it.
CREATE TABLE korva_ven.safetrace (
    id_safetrace         numeric PRIMARY KEY,
    sequencial_romaneio  numeric NOT NULL,
    xml_remessa          text,
    data_geracao         timestamp(0),
    usuario_geracao      varchar(60),
    situacao             varchar(1),
    enviado_manual       numeric(1) DEFAULT 0,
    data_envio           timestamp(0),
    usuario_envio        varchar(60)
);

CREATE INDEX safetrace_romaneio ON korva_ven.safetrace (sequencial_romaneio);
CREATE SEQUENCE korva_ven.sq_safetrace;
