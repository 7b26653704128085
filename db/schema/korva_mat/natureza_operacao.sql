-- Natures of operation with their DIEF substitution-operation codes.
CREATE TABLE korva_mat.natureza_operacao (
    codigo_natureza_operacao  numeric PRIMARY KEY,
    tipo_natureza             varchar(2),
    operacao_st_dief          numeric,
    operacao_st_dief_sem      numeric
);
