-- Expense contracts.
CREATE TABLE korva_fin.contrato (
    id_contrato  numeric PRIMARY KEY,
    descricao    varchar(500),
    -- The supplier of the contract; null: any supplier.
    codigo_fornecedor  numeric,
    id_tipo_contrato   numeric,
    codigo_empresa     numeric,
    data_emissao       date,
    data_vencimento    date,
    valor              numeric(15,2)
);
