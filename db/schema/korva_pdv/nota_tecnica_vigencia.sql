-- From when a technical note's version applies (company empty: all).
CREATE TABLE korva_pdv.nota_tecnica_vigencia (
    codigo_tecnico    varchar(10) NOT NULL,
    versao            numeric(5,2) NOT NULL,
    modelo_documento  varchar(2) NOT NULL,
    ambiente          varchar(1) NOT NULL,
    codigo_empresa    numeric,
    data_vigencia     timestamp(0) NOT NULL
);
