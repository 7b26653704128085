-- What the route planner's return could not take (an order refused, a plate
-- without vehicle), for the integration console; written on a connection of
-- its own so it stays when the route is undone.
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
