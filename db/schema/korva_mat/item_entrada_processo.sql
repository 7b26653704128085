-- Amounts of an item's social-security withholding not withheld because of a
-- suspension of an administrative or judicial process; TIPO 'P' principal,
-- 'A' additional withholding.
CREATE TABLE korva_mat.item_entrada_processo (
    id_item_entrada_processo     numeric PRIMARY KEY,
    sequencial_item_entrada      numeric NOT NULL,
    tipo                         varchar(1) NOT NULL,
    id_reinf_processo_suspensao  numeric,
    valor                        numeric(15,2)
);

CREATE INDEX item_entrada_processo_item ON korva_mat.item_entrada_processo (sequencial_item_entrada, tipo);

CREATE SEQUENCE korva_mat.sq_item_entrada_processo;
