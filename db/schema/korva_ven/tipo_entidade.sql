-- Kinds an entity can be related to (codigo_tipo_entidade 5: breeder).
CREATE TABLE korva_ven.tipo_entidade (
    id_tipo_entidade      numeric PRIMARY KEY,
    codigo_tipo_entidade  numeric,
    descricao             varchar(100)
);
