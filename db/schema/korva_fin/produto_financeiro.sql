-- Financial products a bank may offer (investments, loans, ...).
CREATE TABLE korva_fin.produto_financeiro (
    id_produto_financeiro  numeric PRIMARY KEY,
    descricao              varchar(100)
);
