-- Items of a loose outgoing invoice (origin A).
CREATE TABLE korva_mat.item_nota_servico (
    sequencial_item_nota_servico  numeric PRIMARY KEY,
    sequencial_nota_saida         numeric NOT NULL,
    codigo_produto                numeric,
    descricao                     varchar(200),
    unidade                       varchar(6),
    quantidade                    numeric(15,4),
    valor_unitario                numeric(15,6),
    -- The NF-e item it went out as.
    id_item_nota                  numeric,
    -- The item's weight (transit guides and certificates).
    peso                          numeric(15,4)
);

CREATE INDEX item_nota_servico_nota ON korva_mat.item_nota_servico (sequencial_nota_saida);
