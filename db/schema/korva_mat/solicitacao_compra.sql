-- Purchase requests behind the items of purchase orders: TIPO 2 is a request
-- for direct application; the warehouse the goods go to.
CREATE TABLE korva_mat.solicitacao_compra (
    id_solicitacao_compra  numeric PRIMARY KEY,
    id_item_compra         numeric,
    tipo                   numeric(1),
    codigo_almoxarifado    numeric,
    -- Account and cost object the requested goods are charged to.
    codigo_empenho         varchar(30),
    codigo_objeto_custo    numeric,
    -- The purchase process that took the request, and the maintenance
    -- service order it was made for.
    ano_processo           numeric,
    numero_processo        numeric,
    sequencial_ordem_servico numeric
);

CREATE INDEX solicitacao_compra_item ON korva_mat.solicitacao_compra (id_item_compra);
