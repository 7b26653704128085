-- Route imports of the route planner and the orders they bound; the company's
-- default freight modality.

CREATE TABLE korva_ven.retorno_roteirizador (
    id_retorno_roteirizador  numeric PRIMARY KEY,
    codigo_empresa           numeric,
    data_importacao          timestamp(0),
    nome_arquivo             varchar(100),
    situacao                 varchar(1)
);

CREATE SEQUENCE korva_ven.sq_retorno_roteirizador;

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

ALTER TABLE korva_ven.parametros ADD COLUMN frete_padrao varchar(1);
