-- A resolution of an invoice's purchase divergences in the divergence console:
-- 'P' pending, 'A' awaiting approval, 'R' resolved.
CREATE TABLE korva_mat.nota_entrada_ocorrencia (
    id_nota_entrada_ocorrencia  numeric PRIMARY KEY,
    situacao                    varchar(1)
);
