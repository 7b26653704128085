-- One import of a route from the route planner: the load list it created
-- points back here (romaneio.id_retorno_roteirizador).
CREATE TABLE korva_ven.retorno_roteirizador (
    id_retorno_roteirizador  numeric PRIMARY KEY,
    codigo_empresa           numeric,
    data_importacao          timestamp(0),
    nome_arquivo             varchar(100),
    situacao                 varchar(1)
);

CREATE SEQUENCE korva_ven.sq_retorno_roteirizador;
