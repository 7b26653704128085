-- Orders.
CREATE TABLE korva_ven.pedido (
    sequencial_pedido  numeric PRIMARY KEY,
    valor_frete_pagar  numeric(15,2),
    id_especie_cobranca  numeric,
    sequencial_categoria_pedido  numeric
);
