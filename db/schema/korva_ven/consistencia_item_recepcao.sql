-- Reception consistency of shipped boxes: which reception item (and from
-- which company) a box of an order was filed against.
CREATE TABLE korva_ven.consistencia_item_recepcao (
    id_consistencia_item_recepcao  numeric PRIMARY KEY,
    numero_caixa                   numeric,
    sequencial_pedido              numeric,
    id_item_recepcao_produto       numeric,
    codigo_empresa_origem          numeric
);

CREATE INDEX consistencia_item_recepcao_caixa ON korva_ven.consistencia_item_recepcao (numero_caixa, sequencial_pedido);
CREATE INDEX consistencia_item_recepcao_item ON korva_ven.consistencia_item_recepcao (id_item_recepcao_produto);
