-- Blocking history of a customer: the latest row (greatest DATA) rules; TIPO 'B' blocked.
CREATE TABLE korva_fin.historico_bloqueio_cliente (
    id_historico_bloqueio_cliente  numeric PRIMARY KEY,
    codigo_cliente                 numeric NOT NULL,
    data                           timestamp(0) NOT NULL,
    tipo                           varchar(1)
);

CREATE INDEX historico_bloqueio_cliente_cliente ON korva_fin.historico_bloqueio_cliente (codigo_cliente, data);
