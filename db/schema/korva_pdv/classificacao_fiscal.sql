-- Fiscal classifications: NCM and CEST, with or without dots.
CREATE TABLE korva_pdv.classificacao_fiscal (
    id_classificacao_fiscal   numeric PRIMARY KEY,
    ncm                       varchar(10),
    cest                      varchar(9)
);
