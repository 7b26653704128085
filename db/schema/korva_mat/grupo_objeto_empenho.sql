-- The consumption accounts a group without an account of its own may use.
CREATE TABLE korva_mat.grupo_objeto_empenho (
    codigo_familia  numeric NOT NULL,
    codigo_grupo    numeric NOT NULL,
    codigo_empenho  varchar(30) NOT NULL,
    PRIMARY KEY (codigo_familia, codigo_grupo, codigo_empenho)
);
