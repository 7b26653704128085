-- Expense contracts.
CREATE TABLE korva_fin.contrato (
    id_contrato  numeric PRIMARY KEY,
    descricao    varchar(500)
);
