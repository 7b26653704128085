-- One line of a bank statement.
CREATE TABLE korva_fin.extrato_bancario_item (
    id_extrato_bancario_item  numeric PRIMARY KEY,
    id_extrato_bancario       numeric NOT NULL REFERENCES korva_fin.extrato_bancario,
    codigo_historico          numeric,
    valor                     numeric(15,2),
    documento                 varchar(30)
);
CREATE INDEX extrato_bancario_item_extrato ON korva_fin.extrato_bancario_item (id_extrato_bancario);
CREATE SEQUENCE korva_fin.sq_extrato_bancario_item;
