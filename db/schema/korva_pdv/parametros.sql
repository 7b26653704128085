-- Point-of-sale parameters of a company: the layout versions of the texts
-- and the technical responsible named in them.
CREATE TABLE korva_pdv.parametros (
    codigo_empresa          numeric PRIMARY KEY,
    versao_xml_nfce         varchar(4),
    versao_xml              varchar(4),
    resp_tecnico_cnpj       varchar(14),
    resp_tecnico_contato    varchar(60),
    resp_tecnico_email      varchar(60),
    resp_tecnico_fone       varchar(14)
);
