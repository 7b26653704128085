-- The fields of a layout, in ORDEM, each with its format mask.
CREATE TABLE korva_ven.layout_exp_rec_campos (
    id_layout_exp_rec_campos   numeric PRIMARY KEY,
    id_layout_arquivo_exp_rec  numeric NOT NULL REFERENCES korva_ven.layout_arquivo_exp_rec,
    campo                      varchar(60) NOT NULL REFERENCES korva_ven.exp_expedicao_campos,
    formato                    varchar(100),
    ordem                      numeric NOT NULL
);
CREATE INDEX layout_exp_rec_campos_layout ON korva_ven.layout_exp_rec_campos (id_layout_arquivo_exp_rec, ordem);
CREATE SEQUENCE korva_ven.sq_layout_exp_rec_campos;
