-- Refuelling orders of a trip; sequencial_nota_entrada: the invoice that covers it.
CREATE TABLE korva_fis.cte_viagem_abastecimento (
    id_cte_viagem_abastecimento  numeric PRIMARY KEY,
    codigo_ordem_abastecimento   numeric,
    id_cte_viagem                numeric REFERENCES korva_fis.cte_viagem,
    codigo_fornecedor            numeric,
    data_cancelamento            date,
    sequencial_nota_entrada      numeric
);
CREATE INDEX cte_viagem_abastecimento_nota ON korva_fis.cte_viagem_abastecimento (sequencial_nota_entrada);
