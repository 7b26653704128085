-- EFD adjustment codes of an entry category per state and purpose ('ID': relieved ICMS).
CREATE TABLE korva_mat.categoria_ajustes_efd (
    id_categoria_ajustes_efd      numeric PRIMARY KEY,
    uf                            varchar(2) NOT NULL,
    finalidade                    varchar(2) NOT NULL,
    sequencial_categoria_entrada  numeric NOT NULL,
    codigo_ajuste                 varchar(10),
    id_historico_icms             numeric
);
