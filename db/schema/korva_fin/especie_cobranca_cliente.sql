-- The collection species of a customer; PADRAO 1 marks the default.
CREATE TABLE korva_fin.especie_cobranca_cliente (
    codigo_cliente       numeric NOT NULL,
    id_especie_cobranca  numeric NOT NULL,
    padrao               numeric(1) DEFAULT 0,
    PRIMARY KEY (codigo_cliente, id_especie_cobranca)
);
