-- The number sequence of each company's invoices (one row per series),
-- shared by its outgoing invoices and the incoming invoices it numbers at
-- their first print: SEQUENCIA_NOTA is the last number given.
CREATE TABLE korva_mat.nota_saida_sequencia (
    codigo_empresa  numeric NOT NULL,
    serie           varchar(5) NOT NULL,
    sequencia_nota  numeric NOT NULL DEFAULT 0,
    PRIMARY KEY (codigo_empresa, serie)
);
