-- The titles receivable a CT-e billed.
CREATE TABLE korva_fis.cte_titulo_receber (
    id_cte                     numeric NOT NULL,
    sequencial_titulo_receber  numeric NOT NULL,
    PRIMARY KEY (id_cte, sequencial_titulo_receber)
);
