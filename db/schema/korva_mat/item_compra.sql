-- Items of purchase orders: the material, the order's year and number, and
-- whether it is applied at once ('A') or stocked ('E').
CREATE TABLE korva_mat.item_compra (
    id_item_compra       numeric PRIMARY KEY,
    ano_ordem_compra     numeric NOT NULL,
    numero_ordem_compra  numeric NOT NULL,
    codigo_material      numeric NOT NULL,
    tipo_aplicacao       varchar(1),
    -- 1: approved; pending while the received quantity is below the ordered one.
    aprovado             numeric(1),
    quantidade           numeric(15,4),
    quantidade_recebida  numeric(15,4) DEFAULT 0,
    valor_unitario       numeric(20,7),
    valor_total          numeric(15,2),
    frete                numeric(15,2),
    valor_icms_st        numeric(15,2),
    valor_ipi            numeric(15,2),
    desconto_valor       numeric(15,2),
    acrescimo_valor      numeric(15,2),
    -- The buyer who placed the item (the materials receipt's "Executor Compra").
    usuario              varchar(60)
);

CREATE INDEX item_compra_ordem ON korva_mat.item_compra (ano_ordem_compra, numero_ordem_compra);
