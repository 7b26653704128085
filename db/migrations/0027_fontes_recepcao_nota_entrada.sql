-- Product items of receptions, re-invoicing orders of bulletins and shipped
-- boxes of sales-order items: the reception comparison reads them.
CREATE TABLE IF NOT EXISTS korva_ven.item_recepcao_produto_venda (
    id_item_recepcao_produto_venda  numeric PRIMARY KEY,
    id_recepcao_produto             numeric NOT NULL,
    sequencial_produto              numeric NOT NULL,
    numero_caixa                    numeric,
    quantidade                      numeric(15,4),
    peso                            numeric(15,4)
);

CREATE INDEX IF NOT EXISTS item_recepcao_produto_venda_recepcao ON korva_ven.item_recepcao_produto_venda (id_recepcao_produto);

CREATE TABLE IF NOT EXISTS korva_ven.boletim_pedido_refaturado (
    id_boletim_pedido_refaturado  numeric PRIMARY KEY,
    id_boletim_ocorrencia_dev     numeric NOT NULL,
    sequencial_pedido             numeric NOT NULL
);

CREATE INDEX IF NOT EXISTS boletim_pedido_refaturado_boletim ON korva_ven.boletim_pedido_refaturado (id_boletim_ocorrencia_dev);

CREATE TABLE IF NOT EXISTS korva_ven.item_pedido_lote (
    id_item_pedido_lote     numeric PRIMARY KEY,
    sequencial_item_pedido  numeric NOT NULL,
    sequencial_produto      numeric,
    numero_caixa            numeric,
    data_producao           date,
    quantidade              numeric(15,4),
    peso                    numeric(15,4)
);

CREATE INDEX IF NOT EXISTS item_pedido_lote_item ON korva_ven.item_pedido_lote (sequencial_item_pedido);

