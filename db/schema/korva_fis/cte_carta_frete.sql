-- Freight letters: the subcontracted part of a CT-e.
CREATE TABLE korva_fis.cte_carta_frete (
    sequencial_carta_frete  numeric PRIMARY KEY,
    id_cte                  numeric,
    valor_subcontratacao    numeric(15,2)
);
