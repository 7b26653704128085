-- The numbering occurrences of orders (written when CONTROLA_NUMERACAO_PEDIDO is 1).
CREATE TABLE korva_ven.ocorrencia_pedido (
    id_ocorrencia_pedido    numeric PRIMARY KEY,
    sequencial_pedido       numeric,
    codigo_empresa          numeric,
    data_ult_alteracao      timestamp(0),
    status_pedido           numeric,
    usuario_ult_alt_pedido  varchar(60),
    status_faturamento      numeric,
    data_pedido             timestamp(0)
);

CREATE SEQUENCE korva_ven.sq_ocorrencia_pedido;
