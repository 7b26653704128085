-- ICMS benefits a company holds, by CST (a relief needs one when the company demands it).
CREATE TABLE korva_fis.empresa_beneficio_icms (
    codigo_empresa              numeric NOT NULL,
    codigo_situacao_tributaria  varchar(3) NOT NULL,
    codigo_beneficio            varchar(10) NOT NULL,
    PRIMARY KEY (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio)
);
