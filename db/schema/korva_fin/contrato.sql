-- Expense contracts.
CREATE TABLE korva_fin.contrato (
    id_contrato  numeric PRIMARY KEY,
    descricao    varchar(500),
    -- The supplier of the contract; null: any supplier.
    codigo_fornecedor  numeric,
    id_tipo_contrato   numeric
);
