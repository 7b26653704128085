-- Catalogue of the occurrences that resolve a purchase divergence.
CREATE TABLE korva_mat.ocorrencias_compras (
    id_ocorrencias_compras   numeric PRIMARY KEY,
    descricao                varchar(200),
    necessita_justificativa  numeric(1),
    necessita_aprovacao      numeric(1),
    operacao                 varchar(1)
);
