-- Orders handed to an outside service ("E": integrated).
CREATE TABLE korva_ven.pedido_integracao (
    id_pedido_integracao  numeric PRIMARY KEY,
    sequencial_pedido     numeric NOT NULL,
    situacao_pedido       varchar(1),
    situacao_integracao   varchar(1),
    nome_arquivo          varchar(100)
);

CREATE INDEX pedido_integracao_pedido ON korva_ven.pedido_integracao (sequencial_pedido);
CREATE SEQUENCE korva_ven.sq_pedido_integracao;
