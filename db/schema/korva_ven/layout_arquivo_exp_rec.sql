-- A customer's expedition (or reception) file layout: active flag, kind and
-- output form (T, P, F, I, E or J).
CREATE TABLE korva_ven.layout_arquivo_exp_rec (
    id_layout_arquivo_exp_rec  numeric PRIMARY KEY,
    descricao                  varchar(100),
    ativo                      numeric(1) DEFAULT 1,
    expedicao                  numeric(1) DEFAULT 1,
    formato                    varchar(1)
);
CREATE SEQUENCE korva_ven.sq_layout_arquivo_exp_rec;
