-- The outgoing invoices a customer return gives goods back from.
CREATE TABLE korva_ven.devolucao_cliente_nota (
    id_devolucao_cliente_nota  numeric PRIMARY KEY,
    id_devolucao_cliente       numeric NOT NULL,
    sequencial_nota_saida      numeric
);

CREATE INDEX devolucao_cliente_nota_devolucao ON korva_ven.devolucao_cliente_nota (id_devolucao_cliente);
