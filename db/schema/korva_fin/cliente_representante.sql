-- The agents that serve a customer.
CREATE TABLE korva_fin.cliente_representante (
    codigo_cliente        numeric NOT NULL,
    codigo_representante  numeric NOT NULL,
    PRIMARY KEY (codigo_cliente, codigo_representante)
);
