-- States and the tax authority's code of each.
CREATE TABLE korva_mat.estado (
    uf                  varchar(2) PRIMARY KEY,
    nome                varchar(60),
    codigo_orgao_sefaz  numeric,
    -- The state's offset from UTC, "-03:00".
    fuso_horario        varchar(10)
);
