-- Cattle goods of an incoming invoice sent back on a return note (origin DE).
CREATE TABLE korva_pec.item_nota_devolucao (
    id_item_nota_devolucao     numeric PRIMARY KEY,
    sequencial_nota_devolucao  numeric NOT NULL,
    sequencial_nota_entrada    numeric NOT NULL,
    sequencial_produto         numeric,
    unidade                    varchar(6),
    quantidade                 numeric(15,4),
    valor_unitario             numeric(15,6),
    -- The NF-e item it went out as.
    id_item_nota               numeric
);

CREATE INDEX item_nota_devolucao_devolucao ON korva_pec.item_nota_devolucao (sequencial_nota_devolucao, sequencial_nota_entrada);
