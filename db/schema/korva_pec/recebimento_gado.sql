-- Cattle receipts of cattle purchase orders, with the freight paid.
CREATE TABLE korva_pec.recebimento_gado (
    id_recebimento_gado   numeric PRIMARY KEY,
    id_ordem_compra_gado  numeric,
    data_emissao          date,
    valor_frete           numeric(15,2),
    -- the carrier, plate and weighing of the cattle that came in
    sequencial_transportadora numeric,
    placa_veiculo         varchar(10),
    uf_placa              varchar(2),
    id_pesagem            numeric
);
