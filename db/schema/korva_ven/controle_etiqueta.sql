-- Shipped boxes moved from one sales order to another: a row says the box
-- went from the first order to the second; moving it back deletes the row.
CREATE TABLE korva_ven.controle_etiqueta (
    id_controle_etiqueta       numeric PRIMARY KEY,
    numero_caixa               numeric NOT NULL,
    sequencial_pedido_origem   numeric NOT NULL,
    sequencial_pedido_destino  numeric NOT NULL,
    data_transferencia         timestamp(0),
    usuario_transferencia      varchar(60)
);

CREATE INDEX controle_etiqueta_caixa ON korva_ven.controle_etiqueta (numero_caixa);
CREATE SEQUENCE korva_ven.sq_controle_etiqueta;
