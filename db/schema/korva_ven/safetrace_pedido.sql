-- The traceability text of one sales order, as last stored.
CREATE TABLE korva_ven.safetrace_pedido (
    id_safetrace_pedido  numeric PRIMARY KEY,
    sequencial_pedido    varchar(20) NOT NULL,
    xml_remessa          text,
    data_geracao         timestamp(0),
    usuario_geracao      varchar(60),
    situacao             varchar(1),
    enviado_manual       numeric(1) DEFAULT 0
);

CREATE INDEX safetrace_pedido_pedido ON korva_ven.safetrace_pedido (sequencial_pedido);
CREATE SEQUENCE korva_ven.sq_safetrace_pedido;
