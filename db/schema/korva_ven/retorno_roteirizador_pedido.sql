-- The orders a route import bound to its load list, with the planner's
-- loading order.
CREATE TABLE korva_ven.retorno_roteirizador_pedido (
    id_retorno_roteirizador_pedido  numeric PRIMARY KEY,
    id_retorno_roteirizador         numeric NOT NULL REFERENCES korva_ven.retorno_roteirizador,
    codigo_empresa                  numeric,
    placa                           varchar(10),
    ordem_carregamento              numeric,
    sequencial_pedido               numeric
);

CREATE INDEX retorno_roteirizador_pedido_retorno ON korva_ven.retorno_roteirizador_pedido (id_retorno_roteirizador);

CREATE SEQUENCE korva_ven.sq_retorno_roteirizador_pedido;
