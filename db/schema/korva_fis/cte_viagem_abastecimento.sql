-- Refuelling orders of a trip; sequencial_nota_entrada: the invoice that covers it.
CREATE TABLE korva_fis.cte_viagem_abastecimento (
    id_cte_viagem_abastecimento  numeric PRIMARY KEY,
    codigo_ordem_abastecimento   numeric,
    id_cte_viagem                numeric REFERENCES korva_fis.cte_viagem,
    codigo_fornecedor            numeric,
    data_cancelamento            date,
    sequencial_nota_entrada      numeric,
    -- What the printed order asks: litres or a full tank (completar_tanque 1),
    -- the fuel (a material), the CT-e's vehicle and driver, the manager who
    -- authorised it.
    quantidade                   numeric(15,3),
    completar_tanque             numeric(1) DEFAULT 0,
    codigo_material              numeric,
    id_cte_veiculo               numeric,
    id_cte_motorista             numeric,
    gerente                      varchar(60)
);
CREATE INDEX cte_viagem_abastecimento_nota ON korva_fis.cte_viagem_abastecimento (sequencial_nota_entrada);
