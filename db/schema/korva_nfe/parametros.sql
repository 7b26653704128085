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
    fuso_horario                varchar(10),
    -- The manager's printers, separated by ";"; days of notice before the
    -- certificate expires (empty: 50).
    impressoras_edoc            varchar(500),
    versao_cte_modal            varchar(10),
    qtd_dias_notificacao        numeric(4),
    id_csrt_resp_tecnico        numeric,
    envia_hash_resp_tecnico     numeric(1),
    -- The technical responsible the CT-e and MDF-e texts name.
    cnpj_resp_tecnico           varchar(18),
    contato_resp_tecnico        varchar(60),
    email_resp_tecnico          varchar(60),
    fone_resp_tecnico           varchar(20),
    -- 1: pending EPEC documents are counted every controle_epec_intervalo minutes.
    ativa_controle_epec         numeric(1),
    controle_epec_intervalo     numeric(4),
    -- The NF-e layout version ('4.00'); one starting with "3" sends no payment group.
    versao_xml                  varchar(10)
);
