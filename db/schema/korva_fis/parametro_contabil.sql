-- Named accounting parameters.
CREATE TABLE korva_fis.parametro_contabil (
    nome     varchar(60) PRIMARY KEY,
    valor_n  numeric,
    valor_c  varchar(250)
);
