-- Client types (the layout-"X" monitoring service keeps them as reference groups).
CREATE TABLE korva_fin.tipo_cliente (
    sequencial_tipo_cliente  numeric PRIMARY KEY,
    descricao                varchar(100),
    -- id at the layout-"X" monitoring service
    id_integracao_ravex      varchar(60)
);
