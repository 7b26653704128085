-- Export containers: the outgoing invoice they left under and its export invoice.
CREATE TABLE korva_ven.container (
    id_container           numeric PRIMARY KEY,
    sequencial_nota_saida  numeric,
    id_invoice             numeric
);

CREATE INDEX container_nota_saida ON korva_ven.container (sequencial_nota_saida);
