-- Where the fixed assets of an incoming item stand.
CREATE TABLE korva_fis.localizacao_bem (
    id_localizacao_bem  numeric PRIMARY KEY,
    sequencial_item_entrada  numeric NOT NULL,
    codigo_objeto_custo            numeric,
    quantidade                     numeric(15,4)
);

CREATE INDEX localizacao_bem_item ON korva_fis.localizacao_bem (sequencial_item_entrada);

CREATE SEQUENCE korva_fis.sq_localizacao_bem;
