-- Goods a customer returns, per returned invoice (origin DS).
CREATE TABLE korva_ven.devolucao_cliente_item (
    id_devolucao_cliente_item  numeric PRIMARY KEY,
    id_devolucao_cliente_nota  numeric NOT NULL,
    sequencial_produto         numeric,
    codigo_unidade_medida      varchar(6),
    quantidade                 numeric(15,4),
    valor_unitario             numeric(15,6),
    -- The NF-e item it came back as.
    id_item_nota               numeric
);

CREATE INDEX devolucao_cliente_item_nota ON korva_ven.devolucao_cliente_item (id_devolucao_cliente_nota);
