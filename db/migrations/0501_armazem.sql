-- Warehouses that receive grain, named by a settlement's grain receipt kind.
CREATE TABLE korva_mat.armazem (
    id_armazem                 numeric PRIMARY KEY,
    nome                       varchar(100),
    cidade                     varchar(60),
    capacidade_armazenamento   numeric(15,3),
    unidade_medida             varchar(10),
    codigo_fornecedor          numeric
);
CREATE INDEX armazem_fornecedor ON korva_mat.armazem (codigo_fornecedor);
