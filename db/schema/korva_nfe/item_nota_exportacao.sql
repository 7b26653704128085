-- Export data of an NF-e item: drawback, export registration, the NF-e the
-- goods came through and the quantity exported.
CREATE TABLE korva_nfe.item_nota_exportacao (
    id_item_nota     numeric NOT NULL,
    sequencia        numeric(3) NOT NULL,
    numero_drawback  varchar(20),
    numero_re        varchar(12),
    chave_nfe        varchar(44),
    quantidade       numeric(15,4),
    PRIMARY KEY (id_item_nota, sequencia)
);
