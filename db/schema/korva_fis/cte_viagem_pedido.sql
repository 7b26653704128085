-- The outgoing invoices a CT-e trip carries.
CREATE TABLE korva_fis.cte_viagem_pedido (
    id_cte_viagem_pedido   numeric PRIMARY KEY,
    id_cte_viagem          numeric NOT NULL,
    sequencial_nota_saida  numeric NOT NULL,
    -- The CT-e issued for this order and who issued the previous documents
    -- of its carrier chain (0 sender … 4 taker).
    id_cte                       numeric,
    emissor_doc_anterior_papel   numeric(1)
);

CREATE INDEX cte_viagem_pedido_nota ON korva_fis.cte_viagem_pedido (sequencial_nota_saida);
CREATE INDEX cte_viagem_pedido_cte ON korva_fis.cte_viagem_pedido (id_cte);
