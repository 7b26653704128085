-- Reception consistency of a shipped box on the order it is on, kept when the
-- order's category asks for it (GERA_CONSISTENCIA_ENTRADA 1): which reception
-- item (and from which company) the box was filed against.
CREATE TABLE korva_ven.consistencia_item_recepcao (
    id_consistencia_item_recepcao  numeric PRIMARY KEY,
    numero_caixa                   numeric NOT NULL,
    sequencial_pedido              numeric NOT NULL,
    id_item_pedido_lote            numeric,
    data_consistencia              timestamp(0),
    id_item_recepcao_produto       numeric,
    codigo_empresa_origem          numeric
);

CREATE INDEX consistencia_item_recepcao_caixa ON korva_ven.consistencia_item_recepcao (numero_caixa, sequencial_pedido);
CREATE INDEX consistencia_item_recepcao_item ON korva_ven.consistencia_item_recepcao (id_item_recepcao_produto);
CREATE SEQUENCE korva_ven.sq_consistencia_item_recepcao;
