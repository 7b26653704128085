-- The NFC-e parameters of a company's points of sale.
CREATE TABLE korva_pdv.parametros (
    codigo_empresa             numeric PRIMARY KEY,
    -- The contingency reasons offered, separated by ";".
    edoc_motivos_contingencia  varchar(2000),
    edoc_usuario              varchar(60),
    edoc_host                 varchar(100),
    edoc_porta                varchar(10),
    edoc_grupo                varchar(60),
    edoc_senha                varchar(60),
    edoc_serie_scan           varchar(10),
    edoc_delimitador          varchar(5),
    versao_xml_nfce           varchar(10),
    versao_xml                varchar(10),
    impressoras_edoc          varchar(2000),
    resp_tecnico_cnpj         varchar(14),
    resp_tecnico_contato      varchar(60),
    resp_tecnico_email        varchar(60),
    resp_tecnico_fone         varchar(14),
    -- Field separator of the CF-e SAT manager's replies.
    sat_delimitador           varchar(5),
    cnpj_software_house       varchar(14)
);
