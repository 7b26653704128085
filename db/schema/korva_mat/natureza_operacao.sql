-- Natures of operation (CFOP): name, entry or exit, kind ('DE' within the
-- state, 'FE' outside it, 'EI' export or import) and the DIEF
-- substitution-operation codes.
CREATE TABLE korva_mat.natureza_operacao (
    codigo_natureza_operacao  numeric PRIMARY KEY,
    nome                      varchar(100),
    operacao                  varchar(1),
    tipo_natureza             varchar(2),
    operacao_st_dief          numeric,
    operacao_st_dief_sem      numeric
);
