-- The companies a category with PERMISSAO_EMPRESA 1 is allowed in.
CREATE TABLE korva_ven.categoria_pedido_empresa (
    sequencial_categoria_pedido  numeric NOT NULL,
    codigo_empresa               numeric NOT NULL,
    PRIMARY KEY (sequencial_categoria_pedido, codigo_empresa)
);
