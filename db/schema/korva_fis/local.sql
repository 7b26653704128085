-- Places where fixed assets stand; CODIGO_OBJETO_CUSTO null: a place open
-- to any cost object.
CREATE TABLE korva_fis.local (
    id_local             numeric PRIMARY KEY,
    descricao            varchar(100),
    codigo_objeto_custo  numeric
);
