-- Settings of the e-document manager per company: the manager's host, port,
-- group and login, and the field delimiter of its replies.
CREATE TABLE korva_nfe.parametros (
    codigo_empresa              numeric PRIMARY KEY,
    xml_host                    varchar(100),
    xml_porta                   varchar(10),
    xml_grupo                   varchar(100),
    xml_usuario                 varchar(100),
    xml_senha                   varchar(100),
    edoc_delimitador            varchar(5),
    edoc_serie_scan             varchar(5),
    edoc_motivos_contingencia   varchar(500),
    identificacao_ambiente_nfe  numeric(1),
    fuso_horario                varchar(10)
);
