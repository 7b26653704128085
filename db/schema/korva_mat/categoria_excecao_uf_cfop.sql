-- States where a category that carries interstate freight may take any entry
-- CFOP for a CT-e within the state.
CREATE TABLE korva_mat.categoria_excecao_uf_cfop (
    sequencial_categoria_entrada  numeric NOT NULL,
    uf                            varchar(2) NOT NULL,
    PRIMARY KEY (sequencial_categoria_entrada, uf)
);
