-- The receipts a promissory note settles: the note's title and each receipt
-- line of the titles it replaced.
CREATE TABLE korva_fin.link_recebimento_nota (
    sequencial_titulo_receber      numeric NOT NULL,
    sequencial_recebimento_titulo  numeric NOT NULL,
    PRIMARY KEY (sequencial_titulo_receber, sequencial_recebimento_titulo)
);
