-- Invoice receipts settled through an exchange contract.
CREATE TABLE korva_fin.movimento_contrato_cambio (
    id_movimento_contrato_cambio  numeric PRIMARY KEY,
    id_contrato_cambio            numeric,
    id_recebimento_fatura         numeric NOT NULL,
    valor                         numeric(15,2),
    taxa_conversao                numeric(18,6)
);

CREATE INDEX movimento_contrato_cambio_recebimento ON korva_fin.movimento_contrato_cambio (id_recebimento_fatura);
