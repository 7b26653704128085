-- Warehouses (armazéns) that receive grain, each owned by a supplier; a grain
-- receipt kind of a settlement names the one that received it. The supplier
-- is checked by the grain panel, with no key, as in the other tables naming one.
CREATE TABLE korva_mat.armazem (
    id_armazem                 numeric PRIMARY KEY,
    nome                       varchar(100),
    cidade                     varchar(60),
    capacidade_armazenamento   numeric(15,3),
    unidade_medida             varchar(10),
    codigo_fornecedor          numeric
);
CREATE INDEX armazem_fornecedor ON korva_mat.armazem (codigo_fornecedor);
