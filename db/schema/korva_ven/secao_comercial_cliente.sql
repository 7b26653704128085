-- A customer's commercial sections, each with its own price table.
CREATE TABLE korva_ven.secao_comercial_cliente (
    id_secao_comercial       numeric NOT NULL,
    codigo_cliente           numeric NOT NULL,
    sequencial_tabela_preco  numeric,
    PRIMARY KEY (id_secao_comercial, codigo_cliente)
);
