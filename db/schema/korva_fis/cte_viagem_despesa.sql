-- Expenses of a CT-e trip charged by a supplier, on a ledger account, a
-- vehicle and a cost object; ID_OBJETO_CUSTO_ITEM_ENTRADA: the incoming
-- item's cost row the expense was turned into (null while unassigned).
CREATE TABLE korva_fis.cte_viagem_despesa (
    id_cte_viagem_despesa         numeric PRIMARY KEY,
    id_cte_viagem                 numeric NOT NULL,
    codigo_fornecedor             numeric,
    codigo_conta_contabil         numeric,
    id_bem                        numeric,
    codigo_objeto_custo           numeric,
    quantidade                    numeric(15,2),
    despesa_valor                 numeric(15,2),
    id_objeto_custo_item_entrada  numeric
);

CREATE INDEX cte_viagem_despesa_fornecedor ON korva_fis.cte_viagem_despesa (codigo_fornecedor);
