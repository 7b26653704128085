-- The export data of an NF-e item read through its outgoing invoice's order.
ALTER TABLE korva_ven.item_saida_produto ADD COLUMN id_item_nota numeric;
ALTER TABLE korva_ven.container_produto ADD COLUMN drawback varchar(20);
ALTER TABLE korva_ven.container_produto ADD COLUMN numero_re varchar(12);
ALTER TABLE korva_ven.item_pedido ADD COLUMN sequencial_produto_faturamento numeric;

CREATE TABLE korva_ven.item_pedido_exportacao (
    sequencial_item_pedido  numeric NOT NULL,
    sequencia               numeric(3) NOT NULL,
    numero_re               varchar(12),
    chave_nfe               varchar(44),
    quantidade              numeric(15,4),
    numero_drawback         varchar(20),
    PRIMARY KEY (sequencial_item_pedido, sequencia)
);

CREATE TABLE korva_ven.container_export_indireta (
    id_container_export_indireta  numeric PRIMARY KEY,
    sequencial_item_pedido        numeric NOT NULL,
    numero_container              varchar(20),
    numero_re                     varchar(12),
    chave_nfe                     varchar(44)
);

CREATE INDEX container_export_indireta_item ON korva_ven.container_export_indireta (sequencial_item_pedido);

CREATE INDEX nota_saida_nota_fiscal ON korva_mat.nota_saida (id_nota_fiscal);
