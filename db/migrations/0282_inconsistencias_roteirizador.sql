-- What the route planner's return could not take, for the integration console.

CREATE TABLE korva_ven.retorno_roteirizador_inconsis (
    id_inconsistencia         numeric PRIMARY KEY,
    sequencial_romaneio       numeric,
    descricao_inconsistencia  varchar(500),
    codigo_empresa            numeric,
    data_importacao           timestamp(0),
    sequencial_pedido         numeric,
    placa                     varchar(10)
);

CREATE SEQUENCE korva_ven.sq_retorno_roteirizador_incon;
