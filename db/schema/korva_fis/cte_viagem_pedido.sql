-- The outgoing invoices a CT-e trip carries.
CREATE TABLE korva_fis.cte_viagem_pedido (
    id_cte_viagem_pedido   numeric PRIMARY KEY,
    id_cte_viagem          numeric NOT NULL,
    sequencial_nota_saida  numeric NOT NULL
);

CREATE INDEX cte_viagem_pedido_nota ON korva_fis.cte_viagem_pedido (sequencial_nota_saida);
