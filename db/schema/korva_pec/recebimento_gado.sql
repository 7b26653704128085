-- Cattle receipts of cattle purchase orders, with the freight paid.
CREATE TABLE korva_pec.recebimento_gado (
    id_recebimento_gado   numeric PRIMARY KEY,
    id_ordem_compra_gado  numeric,
    data_emissao          date,
    valor_frete           numeric(15,2)
);
