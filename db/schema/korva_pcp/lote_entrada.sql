-- Batches taken in by an item of a production table.
CREATE TABLE korva_pcp.lote_entrada (
    id_lote_entrada      numeric PRIMARY KEY,
    id_item_tabela_pcp   numeric NOT NULL,
    sequencial_produto   numeric,
    peso                 numeric(15,4),
    codigo_almoxarifado  numeric,
    -- The shipped box the batch went into, its pallet, production and slaughter
    -- dates and inspection number; a batch taken in by a reception names it.
    id_item_pedido_lote  numeric,
    numero_caixa         numeric,
    id_pallet_expedicao  numeric,
    data_producao        timestamp(0),
    data_abate           date,
    codigo_sif           varchar(20),
    id_item_recepcao_produto  numeric,
    data_validade        date
);

CREATE INDEX lote_entrada_item ON korva_pcp.lote_entrada (id_item_tabela_pcp);
CREATE INDEX lote_entrada_item_pedido_lote ON korva_pcp.lote_entrada (id_item_pedido_lote);
