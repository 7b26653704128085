-- Keys of the previous documents of the carrier chain, of a CT-e or of
-- the trip order (cte_viagem_pedido) it was issued for.
CREATE TABLE korva_fis.cte_documento_anterior (
    id_cte_documento_anterior  numeric PRIMARY KEY,
    id_cte                     numeric,
    id_cte_viagem_pedido       numeric,
    chave_acesso               varchar(44)
);

CREATE INDEX cte_documento_anterior_cte ON korva_fis.cte_documento_anterior (id_cte);
CREATE INDEX cte_documento_anterior_pedido ON korva_fis.cte_documento_anterior (id_cte_viagem_pedido);
