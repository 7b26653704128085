-- How a customer's credit is analysed: FORMA_ANALISE_CREDITO 2 by the credit
-- service, which with SUPPLIER_ENVIO_NFE_FSDA 1 also takes FS-DA invoices
-- still in processing.
CREATE TABLE korva_fin.tipo_analise_credito (
    id_tipo_analise_credito  numeric PRIMARY KEY,
    descricao                varchar(100),
    forma_analise_credito    numeric(1),
    supplier_envio_nfe_fsda  numeric(1) DEFAULT 0
);
