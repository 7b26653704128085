-- The collection species of an agent, with the agent's minimum order in each.
CREATE TABLE korva_fin.especie_cobranca_repres (
    codigo_representante  numeric NOT NULL,
    id_especie_cobranca   numeric NOT NULL,
    pedido_minimo         numeric(15,2),
    PRIMARY KEY (codigo_representante, id_especie_cobranca)
);
